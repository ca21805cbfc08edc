/*
 * Turns a layer's tile numbers into textured quads and draws those near the view. Loading goes
 * once over the cells: each tileset in use gets a texture with bordered tiles, each distinct tile
 * value gets one Face, and each cell keeps just an index into the faces. Drawing then needs no
 * tileset lookup, only that index and the cell's position. Textures are shared between layers
 * through the cache.
 */
#include "engine/tilemap/TileLayer.h"

#include "engine/io/Files.h"
#include "engine/io/Image.h"
#include "engine/io/Parsing.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"

#include <unordered_map>

namespace engine {

namespace {

constexpr int kBorder = 1;
// A border on each side makes an 8-pixel tile 10 wide, which is 5/4. A picture of the greatest
// side therefore still fits when its tiles measure 8 pixels or more.
constexpr int kMaxAtlasSide = Image::kMaxSide * 5 / 4;

/// Copies the tiles apart, each within a border that repeats its edge. Smooth scaling would otherwise mix in the
/// tile's neighbours in the tileset and draw a grid over the map.
Image withBorders(const Image& source, const TmxTileset& tileset) {
    const auto width = static_cast<int>(tileset.tileSize.width), height = static_cast<int>(tileset.tileSize.height);
    const auto [columns, rows] = tileset.gridIn({source.width, source.height});
    Image atlas{columns * (width + 2 * kBorder), rows * (height + 2 * kBorder)};
    // At least one whole tile must fit, or the lookups below would read outside the source.
    require(columns > 0 && rows > 0 && std::max(atlas.width, atlas.height) <= kMaxAtlasSide,
            "a tileset's tile size does not suit its picture");

    // Maps an atlas column or row to the source. With side 16, margin 1 and spacing 2 a step is
    // 18: 17 is the first tile's right border and gives 16, its last pixel; 18 is the second
    // tile's left border and gives 19, its first.
    const auto sourceOf = [&](int at, int side) {
        const int step = side + 2 * kBorder;
        return tileset.margin + at / step * (side + tileset.spacing) + std::clamp(at % step - kBorder, 0, side - 1);
    };
    // The columns are the same for every row, so they are worked out once.
    std::vector<int> sourceColumns(atlas.width);
    for (int x = 0; x < atlas.width; ++x)
        sourceColumns[x] = sourceOf(x, width);

    atlas.pixels.resize(size_t{4} * atlas.width * atlas.height);
    uint8_t* out = atlas.pixels.data();
    for (int y = 0; y < atlas.height; ++y) {
        const uint8_t* row = &source.pixels[size_t{4} * source.width * sourceOf(y, height)];
        for (const int x : sourceColumns)
            out = std::copy_n(row + 4 * x, 4, out);
    }
    return atlas;
}

Ptr<Texture> atlasTexture(const TmxTileset& tileset) {
    // The cutting is part of the key, since one picture cut in two ways makes two different
    // atlases.
    std::string key = tileset.image;
    for (const int number :
         {int(tileset.tileSize.width), int(tileset.tileSize.height), tileset.margin, tileset.spacing})
        key += '#' + std::to_string(number);
    if (auto cached = TextureCache::find(key))
        return cached;

    auto texture = Texture::create(withBorders(requireImage(requireFile(tileset.image, Files::kMaxFileSize)), tileset));
    require(texture.get(), "a tileset is too large for this device");
    TextureCache::add(key, *texture);
    return texture;
}

/// From a tile's picture to its place in the cell.
Transform orientation(TmxTile tile, Size size) {
    Transform turn;
    if (tile.transposed()) {
        // Mirrors across the diagonal from top left to bottom right. A tile 16 wide and 32 high
        // becomes 32 wide and 16 high: its top-left corner (0, 32) goes to (0, 16), and (16, 0)
        // goes to (32, 0).
        turn = {0, -1, -1, 0, size.height, size.width};
        // The flips below must mirror within the turned box, so its sides are exchanged too.
        size = {size.height, size.width};
    }
    const Vec2 flip(tile.flippedX(), tile.flippedY());
    // The right-hand transform applies first: a tile is transposed, then flipped.
    return Transform{1 - 2 * flip.x, 0, 0, 1 - 2 * flip.y, size.width * flip.x, size.height * flip.y} * turn;
}

} // namespace

Ptr<TileLayer> TileLayer::create(const TmxFile& map, const TmxLayer& layer) {
    const auto build = [&] {
        auto node = make<TileLayer>(layer, map.tileSize);
        node->loadAtlases(map);
        return node;
    };
    return readOrReport(map.path.native(), build).value_or(nullptr);
}

TileLayer::TileLayer(TmxLayer layer, Size tileSize) : m_layer(std::move(layer)), m_tileSize(tileSize) {
    setContentSize({columns() * tileSize.width, rows() * tileSize.height});
    setOpacity(m_layer.opacity);
    setVisible(m_layer.visible);
}

// Fills m_atlases, m_faces and m_faceOfCell together. A tileset that no cell uses is never opened,
// so its picture may be absent.
void TileLayer::loadAtlases(const TmxFile& map) {
    std::unordered_map<uint32_t, uint32_t> faceOfBits;
    m_faceOfCell.reserve(m_layer.tiles.size());
    for (const TmxTile tile : m_layer.tiles) {
        const TmxTileset* tileset = map.tilesetOf(tile.id());
        if (!tileset) {
            m_faceOfCell.push_back(kNoFace);
            continue;
        }
        // A new entry has a null texture, which marks the tileset's first use.
        auto& [layout, texture] = m_atlases[tileset->firstId];
        if (!texture) {
            texture = naming(tileset->image, [&] { return atlasTexture(*tileset); });
            // Describes the atlas rather than the source picture: with 16-pixel tiles the first
            // starts at 1 and the next at 19.
            layout = {tileset->firstId, {}, tileset->tileSize, kBorder, 2 * kBorder, tileset->offset + m_layer.offset};
            // The longer side counts in both directions because a transposed tile exchanges its
            // sides. A 16 by 32 tile with offset (3, 4) reaches 32 + 5 = 37.
            m_overhang =
                std::max(m_overhang, std::max(layout.tileSize.width, layout.tileSize.height) + layout.offset.length());
        }
        // faceOf() dereferences this same rectangle without asking, so the check must come first.
        require(layout.rectOf(tile.id(), texture->contentSize()).has_value(), "a tile id lies outside its tileset");
        // Keyed by all the bits, so a flipped tile has a face of its own. The index is the size
        // before the push, which is where the new face lands.
        const auto [face, added] = faceOfBits.try_emplace(tile.bits, static_cast<uint32_t>(m_faces.size()));
        if (added)
            m_faces.push_back(faceOf(tile));
        m_faceOfCell.push_back(face->second);
    }
}

// The tile's atlas must already be in m_atlases.
TileLayer::Face TileLayer::faceOf(TmxTile tile) const {
    const auto& [tileset, texture] = *atlasOf(tile.id());
    const SpriteFrame frame{
        .texture = texture, .rect = *tileset.rectOf(tile.id(), texture->contentSize()), .size = tileset.tileSize};
    // The offset is applied last, so flips do not mirror it.
    const Transform placed =
        Transform{.tx = tileset.offset.x, .ty = tileset.offset.y} * orientation(tile, tileset.tileSize);
    Renderer::Quad corners = Renderer::cornersOf(frame);
    for (Renderer::Vertex& corner : corners)
        corner.position = placed.apply(corner.position);
    return {texture, corners};
}

const TileLayer::Atlas* TileLayer::atlasOf(uint32_t id) const {
    const auto next = m_atlases.upper_bound(id);
    return next == m_atlases.begin() ? nullptr : &std::prev(next)->second;
}

// Rows count down while y counts up: of 10 rows 16 high, row 0 lies at y = 144 and row 9 at 0.
Vec2 TileLayer::positionAt(int column, int row) const {
    return {column * m_tileSize.width, (rows() - 1.f - row) * m_tileSize.height};
}

void TileLayer::draw(Renderer& renderer, const Transform& world) {
    // The clip is brought into the layer's own coordinates, where cells form a plain grid.
    const Rect view = world.inverse().apply(renderer.clip());
    const auto cellAt = [](float point, float side, int count) {
        // Clamping happens before the cast, since a float beyond the range of int must not be
        // converted. A view beside the layer yields its nearest edge cells.
        return static_cast<int>(std::fmax(0, std::fmin(point / side, count - 1)));
    };
    const int left = cellAt(view.x - m_overhang, m_tileSize.width, columns());
    const int right = cellAt(view.right() + m_overhang, m_tileSize.width, columns());
    // With 10 rows 16 high, an overhang of 16 and a view from y = 0 to 40, the upper edge falls in
    // cell 56 / 16 = 3 from the bottom, so rows 6 to 9 are drawn.
    const int top = rows() - 1 - cellAt(view.top() + m_overhang, m_tileSize.height, rows());
    const int bottom = rows() - 1 - cellAt(view.y - m_overhang, m_tileSize.height, rows());
    const Rgba color = tint();
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            const uint32_t face = m_faceOfCell[row * columns() + column];
            if (face == kNoFace)
                continue;
            const auto& [texture, corners] = m_faces[face];
            renderer.drawQuad(texture, corners, world * Transform::of(positionAt(column, row)), color);
        }
    }
}

} // namespace engine
