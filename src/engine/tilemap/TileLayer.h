// One tile layer of a map, as a node that draws the tiles in view.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/tilemap/TmxFile.h"

namespace engine {

class Texture;

/// Anchored at its bottom-left corner and as large as its cells. Row 0 is the top row.
class TileLayer : public Node {
public:
    /// Null, with a log line, when a tileset's picture cannot be read or lacks one of the layer's tiles.
    static Ptr<TileLayer> create(const TmxFile& map, const TmxLayer& layer);

    /// Holds the grid and draws nothing, so it needs no pictures.
    TileLayer(TmxLayer layer, Size tileSize);

    const std::string& name() const { return m_layer.name; }
    int columns() const { return m_layer.columns; }
    int rows() const { return m_layer.rows; }
    Size tileSize() const { return m_tileSize; }
    /// 0 for an empty cell, and outside the layer.
    uint32_t tileIdAt(int column, int row) const { return m_layer.tileAt(column, row).id(); }
    /// The cell's bottom-left corner, also outside the layer.
    Vec2 positionAt(int column, int row) const;

protected:
    void draw(Renderer& renderer, const Transform& world) override;

private:
    /// A tileset as it lies in its texture.
    struct Atlas {
        TmxTileset tileset;
        Ptr<Texture> texture;
    };

    /// A tile's picture as it is drawn in its cell, worked out once for every cell that shows it.
    struct Face {
        Ptr<Texture> texture;
        /// From the cell's bottom-left corner, with the texture's coordinates.
        Renderer::Quad corners;
    };

    void loadAtlases(const TmxFile& map);
    const Atlas* atlasOf(uint32_t id) const;
    Face faceOf(TmxTile tile) const;

    TmxLayer m_layer;
    Size m_tileSize;
    /// By first id.
    std::map<uint32_t, Atlas> m_atlases;
    /// How far a tile's picture can reach out of its cell.
    float m_overhang = 0;
    std::vector<Face> m_faces;
    /// Row by row from the top: each cell's face, or kNoFace.
    std::vector<uint32_t> m_faceOfCell;
    static constexpr uint32_t kNoFace = UINT32_MAX;
};

} // namespace engine
