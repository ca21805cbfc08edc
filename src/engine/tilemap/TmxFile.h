// An orthogonal TMX map as read from its file: tilesets, tile layers and object groups, without any nodes.
#pragma once

#include "engine/base/Geometry.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TmxProperties {
    std::map<std::string, std::string, std::less<>> values;

    /// Empty when absent.
    std::string_view text(std::string_view key) const;
    /// The whole number that the text starts with, else 0.
    int number(std::string_view key) const;
};

/// One cell of a layer: a tile id, 0 for none, under three flip flags.
struct TmxTile {
    uint32_t bits = 0;

    uint32_t id() const { return bits & 0x0FFF'FFFF; }
    bool flippedX() const { return bits & 0x8000'0000; }
    bool flippedY() const { return bits & 0x4000'0000; }
    /// Its axes are swapped, before the other two flips.
    bool transposed() const { return bits & 0x2000'0000; }
};

struct TmxTileset {
    uint32_t firstId = 1;
    std::filesystem::path image;
    Size tileSize;
    int margin = 0, spacing = 0;
    /// Where its tiles are drawn from their cells, y up.
    Vec2 offset;

    /// How many columns and rows of tiles a picture of that size holds.
    std::pair<int, int> gridIn(Size imageSize) const;
    /// In pixels from the picture's top-left; nothing when the picture has no such tile.
    std::optional<Rect> rectOf(uint32_t id, Size imageSize) const;
};

struct TmxLayer {
    std::string name;
    int columns = 0, rows = 0;
    bool visible = true;
    uint8_t opacity = 255;
    /// In pixels, y up.
    Vec2 offset;
    /// Row by row from the top.
    std::vector<TmxTile> tiles;

    /// Row 0 is the top row. Empty outside the layer.
    TmxTile tileAt(int column, int row) const;
};

struct TmxObjectGroup {
    std::string name;
    /// Each object's attributes and properties together. Its "x" and "y" are its bottom-left corner, y up.
    std::vector<TmxProperties> objects;
};

struct TmxFile {
    std::filesystem::path path;
    int columns = 0, rows = 0;
    Size tileSize;
    TmxProperties properties;
    /// By rising first id.
    std::vector<TmxTileset> tilesets;
    /// Both in the order of the file, taken out of any layer groups.
    std::vector<TmxLayer> layers;
    std::vector<TmxObjectGroup> objectGroups;

    /// A failure is one log line. Whether a tile lies within its picture is checked when the layer is made.
    static std::optional<TmxFile> load(const std::filesystem::path& path);

    Size pixelSize() const { return {columns * tileSize.width, rows * tileSize.height}; }
    /// Each is null when there is none.
    const TmxTileset* tilesetOf(uint32_t id) const;
    const TmxLayer* layer(std::string_view name) const;
    const TmxObjectGroup* objectGroup(std::string_view name) const;
};

} // namespace engine
