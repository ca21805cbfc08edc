// A tile map whose layers are sorted by name into parallax planes, with room between them for what lives on the map.
#pragma once

#include "app/Prelude.h"
#include "engine/tilemap/ParallaxNode.h"
#include "engine/tilemap/TileMap.h"

namespace game {

class TMXAloneMap final : public TileMap {
public:
    /// Drawn in this order, over the main layers and under the fore layers.
    enum Order { kPortals = 20, kPersons, kTouchMarker };

    /// `file` is a resource path. Null when it is missing or cannot be read.
    static Ptr<TMXAloneMap> create(std::string_view file);

    explicit TMXAloneMap(TmxFile tmx);

    /// What a camera moves.
    Node& parallaxNode() const { return *m_parallax; }
    Node& getChildByOrder(Order order) const { return *m_containers->childByTag(order); }
    /// Its tiles are barriers, and are not drawn. Null when the map has none.
    const TmxLayer* getPhysicalLayer() const { return m_physical; }

private:
    void addLayer(const TmxLayer& layer);

    Ptr<ParallaxNode> m_parallax;
    Ptr<Node> m_containers;
    const TmxLayer* m_physical = nullptr;
};

} // namespace game
