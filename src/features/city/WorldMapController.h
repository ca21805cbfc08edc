// The highest city that the player may travel to, and the handle of the open world map.
#pragma once

#include "app/Prelude.h"
#include "engine/scene/Layer.h"

namespace game {

/// What the controller needs of the world map.
class WorldMapView : public Layer {
public:
    /// A locked map cannot be dragged or closed. Unlocking it must make its cities answer again.
    virtual void setMove(bool locked) = 0;
    virtual void playerMove(int city) = 0;
};

class WorldMapController {
public:
    static WorldMapController& getInstance();

    void clear() { *this = {}; }

    int openedCity = 0;
    /// The world map enters itself here.
    Weak<WorldMapView> layer;

    /// Also pops the map's scene.
    void closeWorldMap(Cleanup cleanup);
    void setMove(bool locked);
    /// Walks the figure to a city that the server has granted. False when no world map is open.
    bool playerMove(int city);
};

} // namespace game
