/*
 * Builds a map node with a child for each visible layer, and gives up the whole map when one of
 * them fails.
 */
#include "engine/tilemap/TileMap.h"

namespace engine {

Ptr<TileMap> TileMap::create(const std::filesystem::path& path) {
    auto file = TmxFile::load(path);
    if (!file)
        return nullptr;
    auto map = make<TileMap>(std::move(*file));
    // The layers are read from the node, since `file` has been moved from.
    for (const TmxLayer& layer : map->file().layers) {
        if (layer.visible && !map->addChild(TileLayer::create(map->file(), layer)))
            return nullptr;
    }
    return map;
}

TileMap::TileMap(TmxFile file) : m_file(std::move(file)) {
    setContentSize(m_file.pixelSize());
}

} // namespace engine
