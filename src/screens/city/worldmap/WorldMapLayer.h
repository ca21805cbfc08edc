// The world map: dragged sideways, with a button for each opened city and the hero standing at the present one.
#pragma once

#include "app/files/SheetHandle.h"
#include "engine/widgets/Menu.h"
#include "features/city/WorldMapController.h"

namespace engine {
struct TmxProperties;
}

namespace game {

class Player;
class TMXAloneMap;

/// It enters itself in the world map controller, and pops its scene when it closes.
class WorldMapLayer final : public WorldMapView {
public:
    WorldMapLayer();

    void setMove(bool locked) override;
    void playerMove(int city) override;

private:
    void onTouchMoved(const Touch& touch) override;

    void loadMap();
    void addCity(Node& ground, const TmxProperties& city);
    void scrollTo(float x);
    void centreOnHero();
    void clickCityItem(int city);
    void arriveAt(int city);

    SheetHandle m_sheet{"worldmap/worldmap.plist"};
    /// Null when its file cannot be read.
    Ptr<TMXAloneMap> m_map;
    /// Its buttons are tagged with their cities.
    Ptr<Menu> m_cities = make<Menu>();
    /// Null in the world boss's city.
    Ptr<Player> m_hero;
    bool m_locked = false;
};

} // namespace game
