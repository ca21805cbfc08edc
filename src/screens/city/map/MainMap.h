// The walkable city: its tile map and figures, the camera, and the walks that touches and missions ask for.
#pragma once

#include "engine/scene/Layer.h"
#include "features/city/path/FindPath.h"
#include "screens/city/map/Crowd.h"
#include "screens/city/map/Landmarks.h"

namespace game {

/// City ids above this one name no city.
inline constexpr int kLastCity = 10013;

/// It never schedules itself: its owner calls tick().
class MainMap final : public Layer {
public:
    /// Null when the city's map is missing or cannot be read.
    static Ptr<MainMap> create(int cityId);

    MainMap(int cityId, Ptr<TMXAloneMap> tileMap);

    const TMXAloneMap& tileMap() const { return *m_tileMap; }
    Size getMapContentSize() const { return m_tileMap->contentSize(); }
    Crowd& crowd() { return m_crowd; }
    Landmarks& landmarks() { return m_landmarks; }

    void setMainPlayer(Ptr<Player> player);
    /// Puts the hero back where the fighters of the world boss wait.
    void updateBossPlayerPoint();
    /// Another player's walk, in columns and rows.
    void setPersonMove(int dbId, std::span<const Vec2> cells);

    /// Plans the walk that was asked for, moves everyone one step, and follows the hero with the camera.
    void tick();
    /// Puts lower figures in front of higher ones. Every tick does it; this is for figures that were just added.
    void updateZorder();

private:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    void manualMove(Vec2 goal);
    void moveToNpc(int npcId);
    void moveToSandtable();

    void updatePlayerMoveState(Player& hero);
    void setPlayerMove(Player& hero, Vec2 goal);
    void standStill(const Player& hero);
    /// In columns and rows; empty when there is no way.
    std::vector<Vec2> cellsTowards(Vec2 goal, const Walker& walker) const;
    std::vector<Vec2> centresOf(std::span<const Vec2> cells) const;

    void updateCamera();

    int m_cityId;
    Ptr<TMXAloneMap> m_tileMap;
    Node& m_persons;
    Crowd m_crowd;
    Landmarks m_landmarks;
    std::optional<FindPath> m_pathFinder;
    Ptr<Node> m_touchMarker;

    /// In map points; the next tick plans the walk there.
    std::optional<Vec2> m_goal;
    /// A planned walk is under way, and may end on the portal.
    bool m_awaitsArrival = false;
};

} // namespace game
