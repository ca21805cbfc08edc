/*
 * Sorts the visible layers into parallax planes by name and adds one more plane of containers at
 * depth 4, between the main layers at 3 and the fore layers at 5. The constructor builds the
 * containers whatever the file holds, so getChildByOrder() can dereference its result.
 */
#include "screens/city/map/TMXAloneMap.h"

#include "app/files/FileHelper.h"
#include "engine/base/Missing.h"

namespace game {

namespace {

/// The layers of a plane are named by its prefix and a number from 0.
struct Plane {
    std::string_view prefix;
    int layers;
    int zOrder;
    Vec2 ratio;

    // Exactly one digit may follow the prefix: main_4 belongs to the main plane, main_5 and
    // main_10 to none.
    bool holds(std::string_view name) const {
        return name.size() == prefix.size() + 1 && name.starts_with(prefix) && name.back() >= '0' &&
               name.back() < '0' + layers;
    }
};

constexpr Plane kPlanes[] = {
    {"far_", 3, 1, {0.5, 0.8}},
    {"near_", 2, 2, {0.6, 0.9}},
    {"main_", 5, 3, {1, 1}},
    {"fore_", 3, 5, {1, 1}},
};
constexpr int kContainersZ = 4;

} // namespace

Ptr<TMXAloneMap> TMXAloneMap::create(std::string_view file) {
    const auto path = FileHelper::getInstance().getFullPathInResource(file);
    if (!path) {
        reportMissing("map", file);
        return nullptr;
    }
    auto tmx = TmxFile::load(*path);
    return tmx ? make<TMXAloneMap>(std::move(*tmx)) : nullptr;
}

TMXAloneMap::TMXAloneMap(TmxFile tmx)
    : TileMap(std::move(tmx)), m_parallax(addChild(make<ParallaxNode>())), m_containers(make<Node>()) {
    // Reads file() because tmx has already been moved into the base.
    for (const TmxLayer& layer : file().layers)
        if (layer.visible)
            addLayer(layer);
    m_parallax->addPlane(m_containers, kContainersZ, {1, 1});
    // The order serves both as depth and as the tag that getChildByOrder() looks for.
    for (const Order order : {kPortals, kPersons, kTouchMarker})
        m_containers->addChild(make<Node>(), order, order);
}

void TMXAloneMap::addLayer(const TmxLayer& layer) {
    if (layer.name == "physical")
        m_physical = &layer;
    for (const Plane& plane : kPlanes) {
        if (!plane.holds(layer.name))
            continue;
        if (const auto tiles = TileLayer::create(file(), layer))
            m_parallax->addPlane(tiles, plane.zOrder, plane.ratio);
    }
}

} // namespace game
