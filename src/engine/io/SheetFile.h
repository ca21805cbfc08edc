// What a sprite sheet's property list says: its texture and the frames in it.
#pragma once

#include "engine/base/Geometry.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct SheetFile {
    struct Frame {
        std::string name;
        /// In texture pixels from the top-left; the width and height are those of the unrotated picture.
        Rect rect;
        /// Turned 90 degrees clockwise in the texture.
        bool rotated = false;
        /// The trimmed picture's centre from the untrimmed one's, y up.
        Vec2 offset;
        Size sourceSize;
    };

    /// Relative to the list's folder; empty when the list names none.
    std::string textureName;
    std::vector<Frame> frames;

    /// A list with any malformed frame gives nothing and one log line.
    static std::optional<SheetFile> parse(std::string_view bytes, std::string_view nameForLog);
    static std::optional<SheetFile> load(const std::filesystem::path& path);

    /// The first frame that does not lie within a texture of this size, or null.
    const Frame* frameOutside(Size textureSize) const;
};

} // namespace engine
