/*
 * Pixels are premultiplied and uploaded to GL, and textures are shared by key. The lookup map
 * holds plain pointers and keeps nothing alive; a texture takes itself out of it when destroyed.
 * RecentTextures holds real references to those touched last, so they survive their last user
 * until the byte budget or a clear pushes them out. load() ties these together: it looks in the
 * map, decodes on a miss, registers the result and touches it.
 */
#include "engine/render/Texture.h"

#include "engine/base/Log.h"
#include "engine/io/Image.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {

// Never destroyed: static objects may hold textures.
auto& cachedTextures() {
    static auto& textures = *new std::unordered_map<std::string, Texture*>;
    return textures;
}

// Never destroyed either: the director's purge empties it while there is still a GL context.
RecentTextures& recentTextures() {
    static auto& recent = *new RecentTextures(TextureCache::kRecentBudget);
    return recent;
}

// Adding 127 rounds to nearest: channel 3 at alpha 128 gives 511 / 255 = 2, where plain division
// would give 1.
uint8_t scaled(uint8_t channel, uint8_t alpha) {
    return static_cast<uint8_t>((channel * alpha + 127) / 255);
}

/// Fills the zeroed `rgba`, and tells whether every pixel is opaque. Premultiplied, filtering does not bleed the colour
/// of transparent pixels into edges.
bool premultiply(const uint8_t* from, size_t stride, std::vector<uint8_t>& rgba) {
    bool opaque = true;
    for (uint8_t *to = rgba.data(), *end = to + rgba.size(); to != end; to += 4, from += stride) {
        const uint8_t alpha = stride == 4 ? from[3] : 255;
        opaque &= alpha == 255;
        if (alpha == 0)
            continue;
        for (int channel = 0; channel < 3; ++channel)
            to[channel] = alpha == 255 ? from[channel] : scaled(from[channel], alpha);
        to[3] = alpha;
    }
    return opaque;
}

} // namespace

Ptr<Texture> Texture::create(const Image& image) {
    return create(image.pixels, PixelFormat::Rgba8888, image.width, image.height, {image.width, image.height});
}

Ptr<Texture> Texture::create(std::span<const uint8_t> pixels, PixelFormat format, int width, int height,
                             Size contentSize) {
    GLint maxSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
    const size_t stride = format == PixelFormat::Rgba8888 ? 4 : 3;
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    // The sign tests come first: a negative side would wrap to a huge `count`, which is then never
    // compared.
    if (width <= 0 || height <= 0 || width > maxSide || height > maxSide || pixels.size() < count * stride) {
        logLine("Cannot make a texture of %d x %d from %zu bytes", width, height, pixels.size());
        return nullptr;
    }

    // A band at a time, so that a large sheet is not held a third time while it loads.
    constexpr int kBandRows = 64;
    // Making the texture also leaves it bound, which the uploads below need. It starts as opaque,
    // and any band with a see-through pixel clears that.
    auto texture = make<Texture>(nullptr, width, height, contentSize, true);
    std::vector<uint8_t> band;
    for (int top = 0; top < height; top += kBandRows) {
        // A height of 150 goes up as bands of 64, 64 and 22 rows.
        const int rows = std::min(kBandRows, height - top);
        // Zeroed for every band, since premultiply() skips fully transparent pixels and would
        // leave the last band's there.
        band.assign(static_cast<size_t>(width) * rows * 4, 0);
        texture->m_opaque &= premultiply(&pixels[static_cast<size_t>(width) * top * stride], stride, band);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, band.data());
    }
    return texture;
}

Ptr<Texture> Texture::load(const std::string& path) {
    if (auto cached = TextureCache::find(path)) {
        TextureCache::touch(cached);
        return cached;
    }
    // A failure is not remembered, so the next call tries the file again.
    const auto image = loadImage(path);
    auto texture = image ? create(*image) : nullptr;
    if (texture) {
        TextureCache::add(path, *texture);
        TextureCache::touch(texture);
    }
    return texture;
}

Texture::Texture(const uint8_t* premultiplied, int width, int height, Size contentSize, bool opaque)
    : m_width(width), m_height(height), m_contentSize(contentSize), m_opaque(opaque) {
    ++s_liveCount;
    glGenTextures(1, &m_glName);
    glBindTexture(GL_TEXTURE_2D, m_glName);
    // GL's default minifying filter wants mipmaps, and without them the texture would sample as
    // black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // OpenGL ES 2 requires clamping for sizes that are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, premultiplied);
}

Texture::~Texture() {
    --s_liveCount;
    glDeleteTextures(1, &m_glName);
    // The key may have passed to a newer texture through add(), whose entry must stay.
    if (const auto entry = cachedTextures().find(m_name); entry != cachedTextures().end() && entry->second == this)
        cachedTextures().erase(entry);
}

Ptr<Texture> TextureCache::find(const std::string& key) {
    const auto entry = cachedTextures().find(key);
    return entry != cachedTextures().end() ? entry->second : nullptr;
}

void TextureCache::add(const std::string& key, Texture& texture) {
    // A texture has one key at a time, so its old entry goes before m_name is overwritten; the
    // destructor could not find it afterwards.
    if (find(texture.m_name) == &texture)
        cachedTextures().erase(texture.m_name);
    texture.m_name = key;
    // Another texture under this key is displaced: it lives on with its users but is no longer
    // found.
    cachedTextures()[key] = &texture;
}

void TextureCache::touch(const Ptr<Texture>& texture) {
    recentTextures().keep(texture);
}

void TextureCache::clearRecent() {
    recentTextures().clear();
}

void RecentTextures::keep(const Ptr<Texture>& texture) {
    if (const auto held = std::ranges::find(m_textures, texture); held != m_textures.end()) {
        // Splicing moves the node itself, so m_bytes stays right and no reference is dropped.
        m_textures.splice(m_textures.begin(), m_textures, held);
        return;
    }
    // Without this, an oversized texture would push out all the others and then itself.
    if (texture->bytes() > m_budget)
        return;
    m_textures.push_front(texture);
    m_bytes += texture->bytes();
    // Ends at the latest when only the new texture is left, as that fits by itself. With a budget
    // of 12 MiB, three textures of 1024 x 1024 fit at 4 MiB each, and a fourth evicts the oldest.
    while (m_bytes > m_budget) {
        // The size is read before the pop, which may destroy the texture.
        m_bytes -= m_textures.back()->bytes();
        m_textures.pop_back();
    }
}

void RecentTextures::clear() {
    m_textures.clear();
    m_bytes = 0;
}

} // namespace engine
