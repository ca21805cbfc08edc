// A picture in GL memory, and the cache that shares those loaded from files.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

#include <cstddef>
#include <cstdint>
#include <list>
#include <span>
#include <string>

namespace engine {

struct Image;

enum class PixelFormat { Rgba8888, Rgb888 };

class Texture : public Object {
public:
    /// Null, with a log line, for a size that GL cannot hold.
    static Ptr<Texture> create(const Image& image);
    /// `pixels` holds width x height pixels, top row first, with straight alpha. The content is their top-left part.
    static Ptr<Texture> create(std::span<const uint8_t> pixels, PixelFormat format, int width, int height,
                               Size contentSize);
    /// From the cache, or else from an image file; null when that is missing or damaged.
    static Ptr<Texture> load(const std::string& path);

    /// `premultiplied` is RGBA8888, or null for a texture that will be drawn into.
    Texture(const uint8_t* premultiplied, int width, int height, Size contentSize, bool opaque);
    ~Texture() override;

    int width() const { return m_width; }
    int height() const { return m_height; }
    /// What it takes in GL memory.
    size_t bytes() const { return static_cast<size_t>(m_width) * static_cast<size_t>(m_height) * 4; }
    Size contentSize() const { return m_contentSize; }
    bool isOpaque() const { return m_opaque; }
    unsigned glName() const { return m_glName; }
    /// The key under which it is cached; empty when made outside the cache.
    const std::string& name() const { return m_name; }

    /// How many are alive. A texture outlives its GL context only through something that still holds it, and its name
    /// may by then belong to another picture of the next context.
    static size_t liveCount() { return s_liveCount; }

private:
    friend struct TextureCache;

    unsigned m_glName = 0;
    int m_width, m_height;
    Size m_contentSize;
    bool m_opaque;
    std::string m_name;
    static inline size_t s_liveCount = 0;
};

/// Holds the textures used last, most recent first, up to a number of bytes; one larger than that is not held.
class RecentTextures {
public:
    explicit RecentTextures(size_t budget) : m_budget(budget) {}

    /// Puts it first, and lets go of the least recent ones beyond the budget.
    void keep(const Ptr<Texture>& texture);
    void clear();
    size_t bytes() const { return m_bytes; }

private:
    size_t m_budget;
    size_t m_bytes = 0;
    std::list<Ptr<Texture>> m_textures;
};

/// Knows a texture for as long as something uses it, and keeps those loaded from files or sheets last for a while after
/// their last user lets go, so that a screen opened again does not decode its pictures again. The director's purge
/// empties it, and so does the end of a data update, whose files would otherwise stay hidden behind what was kept.
struct TextureCache {
    /// What a round through every screen may add to the peak of memory without passing its bound.
    static constexpr size_t kRecentBudget = 12 << 20;

    static Ptr<Texture> find(const std::string& key);
    static void add(const std::string& key, Texture& texture);
    /// Marks a texture loaded from a file, or a sheet's, as just used.
    static void touch(const Ptr<Texture>& texture);
    /// Lets go of the textures held only because they were used lately.
    static void clearRecent();
};

} // namespace engine
