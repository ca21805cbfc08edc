/*
 * Turns wishes to walk into paths and moves the city one step per tick. Touches and notices that
 * move the hero only store a goal in map points; the next tick plans it into cells, gives the hero
 * their centres as waypoints and sends the same cells to the server. After that the crowd steps,
 * and the camera and drawing order follow the new positions. Once the hero stands still, arriving
 * on the portal or at a mission's NPC posts the notice that opens the next window.
 */
#include "screens/city/map/MainMap.h"

#include "app/Notify.h"
#include "app/text/Format.h"
#include "data/player/GamePlayNetController.h"
#include "features/battle/BattleController.h"
#include "features/city/guide/GuideFunctionController.h"
#include "features/city/missions/MissionController.h"
#include "features/city/path/WalkPlan.h"
#include "ui/TouchPriorities.h"
#include "ui/figure/SkeletalFigure.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

/// A walk no longer than this gets no marker at its end.
constexpr int kShortWalk = 16;
/// Nearer than this each way, the hero is at the portal already.
constexpr float kPortalReach = 20;
/// Where in the window the camera keeps the hero, as fractions of its size.
constexpr Vec2 kHeroInView{0.5, 0.125};

/// While the world boss cannot be attacked by hand, everyone keeps to the left of its city.
bool isBossOffLimits() {
    const WorldBossState& boss = battleController().worldBoss;
    return boss.reviveCooldown > 0 || boss.openCountdown > WorldBossState::kOpen || boss.autoBattle;
}

} // namespace

// The map is loaded first because the constructor dereferences it at once.
Ptr<MainMap> MainMap::create(int cityId) {
    auto tileMap = TMXAloneMap::create(format("gamemap/city/city_%d/map_city_%d.tmx", cityId, cityId));
    return tileMap ? make<MainMap>(cityId, std::move(tileMap)) : nullptr;
}

// Members are initialised in the order the class declares them, so m_tileMap must stay ahead of
// m_persons, m_crowd, m_landmarks and m_touchMarker, which are built from it.
MainMap::MainMap(int cityId, Ptr<TMXAloneMap> tileMap)
    : m_cityId(cityId), m_tileMap(addChild(std::move(tileMap))),
      m_persons(m_tileMap->getChildByOrder(TMXAloneMap::kPersons)), m_crowd(m_persons, m_tileMap->contentSize().width),
      m_landmarks(*m_tileMap),
      m_touchMarker(m_tileMap->getChildByOrder(TMXAloneMap::kTouchMarker).addChild(make<Node>())) {
    // Without barriers there is no path finder, and cellsTowards() then finds no way anywhere.
    if (const TmxLayer* barriers = m_tileMap->getPhysicalLayer())
        m_pathFinder.emplace(gridOf(*barriers), m_tileMap->tileSize());
    if (const auto figure = m_touchMarker->addChild(ImageResource::createSpriteX("gamemap/touch_point")))
        figure->start();
    m_touchMarker->setVisible(false);

    takeTouches(TouchPriority::kCityMap, Claims::Own);
    for (const std::string_view name : {notify::kAutoMoveToNpc, notify::kUpdateNpcState})
        listen(name, [this](const IntPayload& npc) { moveToNpc(npc.value); });
    listen(notify::kAutoMoveToSandTable, [this] { moveToSandtable(); });
    listen(notify::kPetFollowToMove,
           [this](const PetWalk& walk) { walk.pet.setPath(centresOf(cellsTowards(walk.goal, walk.pet))); });
}

void MainMap::setMainPlayer(Ptr<Player> player) {
    m_crowd.setMainPlayer(std::move(player));
    updateCamera();
}

void MainMap::updateBossPlayerPoint() {
    if (Player* hero = m_crowd.mainPlayer())
        hero->setEntry(battleController().worldBoss.standPosition, getMapContentSize());
}

void MainMap::setPersonMove(int dbId, std::span<const Vec2> cells) {
    if (Player* player = m_crowd.GetPlayer(dbId))
        player->setPath(centresOf(cells));
}

void MainMap::tick() {
    Player* hero = m_crowd.mainPlayer();
    // While a guide shows, a stored goal is not planned, but everyone already walking still steps.
    if (hero && !GuideFunctionController::getInstance().isShowing())
        updatePlayerMoveState(*hero);
    m_crowd.updatePlayerPosition();
    updateCamera();
    updateZorder();
}

bool MainMap::onTouchBegan(const Touch& touch) {
    // The parallax node carries the camera's offset, so its local space gives map points however
    // far the view has scrolled.
    manualMove(m_tileMap->parallaxNode().toLocal(touch.location));
    post(notify::kCloseOpenBox);
    return true;
}

void MainMap::onTouchEnded(const Touch&) {
    m_goal.reset();
}

void MainMap::manualMove(Vec2 goal) {
    const Player* hero = m_crowd.mainPlayer();
    if (!hero)
        return;
    post(kPlayerInput);
    missionController().cancelWay();
    m_goal = goal;
    m_crowd.PetFollowMove(hero->dbId, goal);
}

void MainMap::moveToNpc(int npcId) {
    const Player* hero = m_crowd.mainPlayer();
    const NPC* npc = m_landmarks.npc(npcId);
    if (!hero || !npc)
        return;
    // A hero already beside the NPC gets no goal; if walkToNpc is set, the next idle tick goes
    // straight on to the dialog. Otherwise the goal is one tile below the NPC.
    if (!npc->viewRect().contains(hero->position()))
        m_goal = npc->position() - Vec2(0, m_tileMap->tileSize().height);
    if (std::exchange(missionController().npcTouched, false))
        missionController().way.walkToNpc = true;
}

void MainMap::moveToSandtable() {
    const Player* hero = m_crowd.mainPlayer();
    const TransferPoint* portal = m_landmarks.portal();
    if (!hero || !portal || portal->targetMapId() == kNoId)
        return;
    // Both axes must be near: 15 across and 25 up is still a walk.
    const Vec2 way = portal->position() - hero->position();
    if (std::abs(way.x) < kPortalReach && std::abs(way.y) < kPortalReach)
        post(notify::kOpenSandTable);
    else
        m_goal = portal->position();
}

void MainMap::updatePlayerMoveState(Player& hero) {
    if (const auto goal = std::exchange(m_goal, std::nullopt)) {
        setPlayerMove(hero, *goal);
        // A new goal that leads nowhere must not wipe out the pending arrival of an earlier walk.
        m_awaitsArrival |= hero.isWalking();
    }
    if (!hero.isWalking())
        standStill(hero);
}

void MainMap::setPlayerMove(Player& hero, Vec2 goal) {
    const std::vector<Vec2> cells = cellsTowards(goal, hero);
    std::vector<Vec2> waypoints = centresOf(cells);
    // The distance is cut to whole points, so 16.9 shows no marker and 17 does.
    if (!waypoints.empty() && static_cast<int>(distance(hero.position(), waypoints.back())) > kShortWalk) {
        m_touchMarker->setPosition(waypoints.back());
        m_touchMarker->setVisible(true);
    }
    hero.setPath(std::move(waypoints));
    playerState().gamePersonMoveRequest(cells);
}

void MainMap::standStill(const Player& hero) {
    m_touchMarker->setVisible(false);
    const TransferPoint* portal = m_landmarks.portal();
    // The exchange comes first so that the flag is cleared at every stop; otherwise a walk that
    // ended elsewhere could open the portal later.
    if (std::exchange(m_awaitsArrival, false) && portal && portal->viewRect().contains(hero.position()) &&
        battleController().currentSceneId <= kLastCity)
        post(notify::kOpenSandTable);

    MissionController::Way& way = missionController().way;
    if (!way.walkToNpc)
        return;
    if (m_landmarks.hasNpcObject(way.npcId))
        post(notify::kShowMissionDialog, IntPayload(way.npcId));
    // Cleared even when the map lacks the NPC. This method runs on every idle tick, and a flag
    // left set would post the dialog each time.
    way.walkToNpc = false;
}

std::vector<Vec2> MainMap::cellsTowards(Vec2 goal, const Walker& walker) const {
    if (m_cityId == kWorldBossCity && isBossOffLimits())
        goal.x = std::min(goal.x, kDesignSize.width / 2);
    std::vector<Vec2> cells;
    if (m_pathFinder)
        for (const Cell cell : planWalk(*m_pathFinder, m_tileMap->tileSize(), walker.position(), goal))
            cells.emplace_back(cell.col, cell.row);
    return cells;
}

// Rows count down from the top while map points count up from the bottom: with 32-point tiles on a
// map 640 high, cell (2, 3) has its centre at (80, 528).
std::vector<Vec2> MainMap::centresOf(std::span<const Vec2> cells) const {
    const Size map = getMapContentSize(), tile = m_tileMap->tileSize();
    std::vector<Vec2> centres;
    // A server may name a cell outside the map.
    for (const Vec2 cell : cells)
        centres.emplace_back(std::clamp((cell.x + 0.5f) * tile.width, 0.f, map.width),
                             std::clamp(map.height - (cell.y + 0.5f) * tile.height, 0.f, map.height));
    return centres;
}

void MainMap::updateCamera() {
    const Player* hero = m_crowd.mainPlayer();
    if (!hero)
        return;
    const Size map = getMapContentSize();
    const Vec2 wanted = hero->position() - kDesignSize.at(kHeroInView);
    // The inner max keeps the upper bound from falling below 0 on a map smaller than the window,
    // as std::clamp requires.
    const Vec2 camera{std::clamp(wanted.x, 0.f, std::max(0.f, map.width - kDesignSize.width)),
                      std::clamp(wanted.y, 0.f, std::max(0.f, map.height - kDesignSize.height))};
    m_tileMap->parallaxNode().setPosition(-camera);
    for (const auto& child : m_persons.children()) {
        // The cast holds only while the persons layer has nothing but Person figures.
        const auto& person = static_cast<const Person&>(*child);
        const float x = person.position().x - camera.x, margin = static_cast<float>(person.figureWidth());
        child->setVisible(x >= -margin && x <= kDesignSize.width + margin);
    }
}

void MainMap::updateZorder() {
    m_persons.reorderChildren([](const Node& person) {
        // Beyond any map, where a hostile server may place someone, all stand at one depth.
        constexpr float kFarthest = 1e9f;
        // Converting a float beyond int's range is undefined, hence the clamp, and NaN would pass
        // through it.
        const float y = person.position().y;
        return static_cast<int>(kDesignSize.height) -
               static_cast<int>(std::isnan(y) ? 0 : std::clamp(y, -kFarthest, kFarthest));
    });
}

} // namespace game
