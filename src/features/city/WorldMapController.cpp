/*
 * Passes calls on to the open world map through a weak handle, and does nothing once the map is
 * gone.
 */
#include "features/city/WorldMapController.h"

#include "engine/scene/Director.h"

namespace game {

WorldMapController& WorldMapController::getInstance() {
    static WorldMapController instance;
    return instance;
}

void WorldMapController::closeWorldMap(Cleanup cleanup) {
    // The handle is emptied first, so a second close finds no map and pops no further scene.
    const auto map = std::exchange(layer, nullptr).lock();
    if (!map)
        return;
    map->removeFromParent(cleanup);
    Director::instance().SafePopScene();
}

void WorldMapController::setMove(bool locked) {
    if (const auto map = layer.lock())
        map->setMove(locked);
}

bool WorldMapController::playerMove(int city) {
    const auto map = layer.lock();
    if (!map)
        return false;
    map->playerMove(city);
    return true;
}

} // namespace game
