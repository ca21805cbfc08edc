/*
 * Reads a TMX map into plain data and answers lookups on it. A Reader takes the map's size first,
 * then the tilesets, sorted by first id, and then walks the groups, because layers check their
 * tiles against the tilesets and objects need the map's height to turn y upwards. Input that
 * breaks a limit or the format ends the reading with an exception, which load() turns into an
 * empty result. Nested groups are flattened, their look folded into the layers within.
 */
#include "engine/tilemap/TmxFile.h"

#include "engine/io/Image.h"
#include "engine/io/ImageFormats.h"
#include "engine/io/Xml.h"

#include <sodium.h>

#include <algorithm>

namespace engine {

namespace {

constexpr size_t kMaxFileSize = 16 << 20;
// Two full sides would make 16,777,216 cells, twice kMaxCells, so the total needs its own limit.
constexpr int kMaxCellsPerSide = 4096;
// Over all layers: a small file can inflate to any number of them.
constexpr size_t kMaxCells = 8 << 20;
constexpr size_t kMaxTilesets = 256;
// Up to here a float holds every whole number exactly, and the later casts to int stay in range.
constexpr float kMaxCoordinate = 1 << 24;

int sizeAttribute(const XmlElement& element, std::string_view key, int least, int most) {
    // An absent attribute counts as 0 and an unreadable one as -1. Where `least` is 0, as for
    // margin and spacing, the attribute may thus be left out but not be garbage.
    const int value = element.intAttribute(key, element.attribute(key) ? -1 : 0);
    if (value < least || value > most)
        throw BadInput("the " + std::string(key) + " of a " + element.name + " is missing or absurd");
    return value;
}

float coordinate(const XmlElement& element, std::string_view key) {
    const float value = element.floatAttribute(key);
    // A NaN fails this comparison too.
    require(std::abs(value) <= kMaxCoordinate, "a coordinate is absurd");
    return value;
}

Size tileSizeOf(const XmlElement& element) {
    return {sizeAttribute(element, "tilewidth", 1, Image::kMaxSide),
            sizeAttribute(element, "tileheight", 1, Image::kMaxSide)};
}

// A property without a value attribute takes the element's text. A name that is already present is
// overwritten.
void addProperties(const XmlElement& owner, TmxProperties& properties) {
    if (const XmlElement* list = owner.child("properties")) {
        for (const XmlElement& property : list->children)
            properties.values[property.stringAttribute("name")] = property.stringAttribute("value", property.text);
    }
}

TmxTileset describedTileset(const XmlElement& element, const std::filesystem::path& folder) {
    const XmlElement* image = element.child("image");
    require(image && image->attribute("source"), "a tileset has no picture");
    // The picture's path is relative to the file that describes the tileset, which for an external
    // tileset is not the map.
    TmxTileset tileset{.image = (folder / *image->attribute("source")).lexically_normal(),
                       .tileSize = tileSizeOf(element),
                       .margin = sizeAttribute(element, "margin", 0, Image::kMaxSide),
                       .spacing = sizeAttribute(element, "spacing", 0, Image::kMaxSide)};
    // TMX counts y downwards and the engine upwards, hence the minus.
    if (const XmlElement* offset = element.child("tileoffset"))
        tileset.offset = {coordinate(*offset, "x"), -coordinate(*offset, "y")};
    return tileset;
}

TmxTileset externalTileset(const std::filesystem::path& path) {
    return naming(path,
                  [&] { return describedTileset(requireXml(requireFile(path, kMaxFileSize)), path.parent_path()); });
}

std::vector<TmxTile> tilesFromCsv(std::string_view text) {
    std::vector<TmxTile> tiles;
    for (size_t at = 0; at != text.npos;) {
        // Each turn reads one number and moves behind the next comma. Empty text, or a comma with
        // nothing after it, leaves no number to read and is refused.
        const auto bits = leadingNumber<uint32_t>(text.substr(at));
        require(bits.has_value(), "a layer's data is damaged");
        tiles.push_back({*bits});
        at = text.find(',', at);
        // Adding 1 to npos would wrap to 0 and read the text all over again.
        at += at != text.npos;
    }
    return tiles;
}

std::vector<TmxTile> tilesFromBase64(const XmlElement& data, size_t count) {
    // Decoded bytes are fewer than the characters they come from, so the text's length is room
    // enough.
    std::string bytes(data.text.size(), '\0');
    size_t size = 0;
    // Blanks and line breaks are skipped. With no end pointer given, sodium also fails when text
    // is left over after the data.
    require(sodium_base642bin(reinterpret_cast<uint8_t*>(bytes.data()), bytes.size(), data.text.data(),
                              data.text.size(), " \t\r\n", &size, nullptr, sodium_base64_VARIANT_ORIGINAL) == 0,
            "a layer's data is damaged");
    bytes.resize(size);
    if (const std::string compression = data.stringAttribute("compression"); !compression.empty()) {
        require(compression == "zlib" || compression == "gzip", "a layer's compression is not supported");
        // A cell takes 4 bytes, so the expected size is known before anything is inflated.
        bytes = inflateExactly(bytes, count * 4);
    }
    std::vector<TmxTile> tiles(bytes.size() / 4);
    for (size_t i = 0; i < tiles.size(); ++i)
        tiles[i].bits = numberAt(bytes, i * 4, 4);
    return tiles;
}

class Reader {
public:
    explicit Reader(const std::filesystem::path& path) : m_map{path} {}

    // Moves the map out at the end, so a Reader serves for one call.
    TmxFile read() {
        const XmlElement root = requireXml(requireFile(m_map.path, kMaxFileSize));
        require(root.name == "map" && root.stringAttribute("orientation") == "orthogonal" &&
                    !root.intAttribute("infinite"),
                "not a finite orthogonal map");
        m_map.columns = sizeAttribute(root, "width", 1, kMaxCellsPerSide);
        m_map.rows = sizeAttribute(root, "height", 1, kMaxCellsPerSide);
        m_map.tileSize = tileSizeOf(root);
        addProperties(root, m_map.properties);
        for (const XmlElement& element : root.childrenNamed("tileset"))
            readTileset(element);
        // tilesetOf() searches by halves and needs this order, which must be in place before
        // readGroup() checks the first tile.
        std::ranges::stable_sort(m_map.tilesets, {}, &TmxTileset::firstId);
        readGroup(root, {});
        return std::move(m_map);
    }

private:
    /// What a layer has of its own and takes over from the groups around it.
    struct Look {
        bool visible = true;
        float opacity = 1;
        Vec2 offset;

        // One hidden group hides all within it, opacities multiply and offsets add up. A layer at
        // 0.5 in a group at 0.5 has 0.25, which readLayer() stores as 64 of 255.
        Look with(const XmlElement& element) const {
            return {visible && element.intAttribute("visible", 1),
                    opacity * std::clamp(element.floatAttribute("opacity", 1), 0.f, 1.f),
                    offset + Vec2(coordinate(element, "offsetx"), -coordinate(element, "offsety"))};
        }
    };

    void readTileset(const XmlElement& element) {
        require(m_map.tilesets.size() < kMaxTilesets, "the map has too many tilesets");
        const std::filesystem::path folder = m_map.path.parent_path();
        const std::string* source = element.attribute("source");
        m_map.tilesets.push_back(source ? externalTileset(folder / *source) : describedTileset(element, folder));
        // The first id stands in the map even when the tileset is external, since each map numbers
        // its tiles itself. The upper limit is the largest number that id() can give.
        m_map.tilesets.back().firstId = sizeAttribute(element, "firstgid", 1, TmxTile{~0u}.id());
    }

    // Elements are taken in file order and groups entered on the way, so m_map.layers keeps the
    // order in which the layers appear.
    void readGroup(const XmlElement& group, const Look& look) {
        for (const XmlElement& element : group.children) {
            if (element.name == "layer")
                readLayer(element, look.with(element));
            else if (element.name == "objectgroup")
                readObjects(element, look.with(element).offset);
            else if (element.name == "group")
                readGroup(element, look.with(element));
        }
    }

    void readLayer(const XmlElement& element, const Look& look) {
        TmxLayer layer{element.stringAttribute("name"),
                       sizeAttribute(element, "width", 1, kMaxCellsPerSide),
                       sizeAttribute(element, "height", 1, kMaxCellsPerSide),
                       look.visible,
                       static_cast<uint8_t>(std::lround(look.opacity * 255)),
                       look.offset};
        const size_t count = static_cast<size_t>(layer.columns) * layer.rows;
        // Counted over all layers, hidden ones too, and checked before the data is decoded,
        // because `count` sets how much may be inflated.
        m_cellCount += count;
        require(m_cellCount <= kMaxCells, "the map's size is absurd");

        const XmlElement* data = element.child("data");
        // A layer with no data element, or with no encoding named, gets an empty string and fails
        // the next check.
        const std::string encoding = data ? data->stringAttribute("encoding") : "";
        require(encoding == "csv" || encoding == "base64", "a layer's data is neither CSV nor base64");
        layer.tiles = encoding == "csv" ? tilesFromCsv(data->text) : tilesFromBase64(*data, count);
        // tileAt() and the drawing index by row * columns + column, and rely on this size.
        require(layer.tiles.size() == count, "a layer's data does not match its size");
        // This refuses ids below the first tileset. An id past a tileset's last tile shows only
        // once the picture's size is known, in TileLayer.
        for (const TmxTile tile : layer.tiles)
            require(tile.id() == 0 || m_map.tilesetOf(tile.id()), "a tile id lies outside its tileset");
        m_map.layers.push_back(std::move(layer));
    }

    void readObjects(const XmlElement& group, Vec2 offset) {
        auto& objects = m_map.objectGroups.emplace_back(TmxObjectGroup{group.stringAttribute("name")}).objects;
        for (const XmlElement& element : group.childrenNamed("object")) {
            // The order of writing decides: raw attributes first, then the converted x and y over
            // them, and the object's own properties last, which replace any value of the same
            // name.
            auto& values = objects.emplace_back().values;
            for (const auto& [name, value] : element.attributes)
                values[name] = value;
            // One release of the editor wrote the type under this name.
            if (const std::string* type = element.attribute("class"))
                values.try_emplace("type", *type);
            // The file gives a tile object's bottom edge, and any other's top edge.
            const float bottom =
                coordinate(element, "y") + (element.attribute("gid") ? 0 : coordinate(element, "height"));
            values["x"] = std::to_string(static_cast<int>(coordinate(element, "x") + offset.x));
            // In a map 320 high, an object at y = 32 with height 16 has its bottom at 48 and gets
            // y = 272. The cast drops the fraction.
            values["y"] = std::to_string(static_cast<int>(m_map.pixelSize().height - bottom + offset.y));
            addProperties(element, objects.back());
        }
    }

    TmxFile m_map;
    size_t m_cellCount = 0;
};

template <class T>
const T* named(const std::vector<T>& items, std::string_view name) {
    // Of several items with one name, the first in the file is found.
    const auto found = std::ranges::find(items, name, &T::name);
    return found == items.end() ? nullptr : &*found;
}

} // namespace

// The view points into `values`, so it is good only while that entry stays unchanged. An unknown
// key gives an empty view.
std::string_view TmxProperties::text(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? std::string_view() : found->second;
}

// 0 stands for an absent key and for text that does not start with a number.
int TmxProperties::number(std::string_view key) const {
    return leadingNumber<int>(text(key)).value_or(0);
}

std::pair<int, int> TmxTileset::gridIn(Size imageSize) const {
    const auto fitting = [this](float room, float side) {
        // The last tile needs no spacing after it, so one spacing is added to the room. With
        // margin 1, side 16 and spacing 2, a width of 53 gives 54 / 18 = 3. A margin larger than
        // the picture gives 0, not a negative count.
        return std::max(0, static_cast<int>((room - margin + spacing) / (side + spacing)));
    };
    return {fitting(imageSize.width, tileSize.width), fitting(imageSize.height, tileSize.height)};
}

std::optional<Rect> TmxTileset::rectOf(uint32_t id, Size imageSize) const {
    const auto [columns, rows] = gridIn(imageSize);
    // An id below firstId wraps to a huge number, so the one comparison refuses both ends. An
    // empty grid refuses every index, which keeps the division by `columns` from meeting 0.
    const uint32_t index = id - firstId;
    if (index >= static_cast<uint32_t>(columns * rows))
        return std::nullopt;
    const Vec2 step(tileSize.width + spacing, tileSize.height + spacing);
    // With 3 columns, index 4 is column 1 of row 1; a margin of 1 and steps of 18 put it at (19,
    // 19).
    return Rect(Vec2(margin, margin) + Vec2(index % columns, index / columns) * step, tileSize);
}

TmxTile TmxLayer::tileAt(int column, int row) const {
    const bool inside = column >= 0 && column < columns && row >= 0 && row < rows;
    return inside ? tiles[row * columns + column] : TmxTile();
}

std::optional<TmxFile> TmxFile::load(const std::filesystem::path& path) {
    return readOrReport(path.native(), [&] { return Reader(path).read(); });
}

const TmxTileset* TmxFile::tilesetOf(uint32_t id) const {
    // Finds the last tileset that starts at or before the id. With first ids 1 and 101, id 100
    // belongs to the first, 101 to the second, and 0 to none. How many tiles a tileset has is not
    // considered; rectOf() settles that.
    const auto next = std::ranges::upper_bound(tilesets, id, {}, &TmxTileset::firstId);
    return next == tilesets.begin() ? nullptr : &next[-1];
}

const TmxLayer* TmxFile::layer(std::string_view name) const {
    return named(layers, name);
}

const TmxObjectGroup* TmxFile::objectGroup(std::string_view name) const {
    return named(objectGroups, name);
}

} // namespace engine
