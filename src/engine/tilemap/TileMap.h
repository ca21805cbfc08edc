// A whole TMX map as a node.
#pragma once

#include "engine/tilemap/TileLayer.h"

namespace engine {

/// Anchored at its bottom-left corner and as large as the map. A map that arranges its layers in its own way derives
/// from this and makes them with TileLayer::create().
class TileMap : public Node {
public:
    /// With the visible layers as children, in the order of the file. A failure is null and one log line.
    static Ptr<TileMap> create(const std::filesystem::path& path);

    /// Without any children.
    explicit TileMap(TmxFile file);

    const TmxFile& file() const { return m_file; }
    Size tileSize() const { return m_file.tileSize; }
    /// Null when there is none.
    const TmxObjectGroup* objectGroup(std::string_view name) const { return m_file.objectGroup(name); }

private:
    TmxFile m_file;
};

} // namespace engine
