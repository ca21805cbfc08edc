// A picture within a texture, and the cache that knows the frames of the loaded sheets by name.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

#include <string>
#include <string_view>

namespace engine {

class Texture;
struct SheetFile;

struct SpriteFrame {
    Ptr<Texture> texture;
    /// In pixels from the texture's top-left corner, with the width and height that the picture has upright.
    Rect rect;
    /// Stored turned a quarter clockwise.
    bool rotated = false;
    /// From the centre of the untrimmed picture to the centre of `rect`.
    Vec2 offset;
    /// The size before trimming, which is a sprite's size.
    Size size;
    /// The frame's name in its sheet, or else the texture's.
    std::string name;

    /// The whole content of a texture; an empty frame for null.
    static SpriteFrame of(Ptr<Texture> texture);
    static SpriteFrame of(Ptr<Texture> texture, const Rect& rect);

    explicit operator bool() const { return static_cast<bool>(texture); }
    /// Where the stored pixels lie within the untrimmed picture.
    Rect trimmedArea() const { return Rect::centredOn(size.centre() + offset, rect.size()); }
};

/// Frame names are global. Sheets are not counted: one removal undoes any number of additions.
struct SpriteFrameCache {
    /// Refuses, with a log line, a sheet that has a frame outside its texture.
    static bool addSheet(const std::string& key, const SheetFile& sheet, const Ptr<Texture>& texture);
    static bool hasSheet(const std::string& key);
    static void removeSheet(const std::string& key);
    static void clear();

    /// Null when no loaded sheet has the frame; valid until its sheet is removed.
    static const SpriteFrame* find(std::string_view name);
    /// An empty frame, reported as missing, when no loaded sheet has it.
    static SpriteFrame get(std::string_view name);
};

} // namespace engine
