/*
 * Drives a city from one repeating tick: while a loading screen exists, each tick performs one
 * numbered step of the load, and afterwards the tick goes to the map. Loads begin in
 * changeCityScene, which drops the old map, puts up a new loading screen and sets the step counter
 * to 0, so a change of city during a load starts over. The map pointer is null from the release
 * until the map step, and stays null when no map could be made, so later steps and listeners test
 * it. The last step removes the loading screen and posts what the main layer and the missions wait
 * for.
 */
#include "screens/city/GameWorld.h"

#include "app/Notify.h"
#include "app/sdk/ThirdPartySdk.h"
#include "app/util/Sound.h"
#include "data/player/GamePlayNetController.h"
#include "data/tables/KnownIds.h"
#include "engine/base/Log.h"
#include "features/battle/BattleController.h"
#include "features/city/missions/MissionController.h"
#include "features/hub/NetHub.h"
#include "features/login/GameNetCommController.h"
#include "protocol/community/AccountMessages.h"
#include "screens/city/LoadingScreen.h"
#include "screens/city/MainLayer.h"
#include "screens/city/map/MainMap.h"
#include "ui/GlobalUIController.h"
#include "ui/Panel.h"

namespace game {

namespace {

// Steps 0 to 31 of a load take 32 ticks, so a load lasts about 1.6 seconds at the least.
constexpr float kTickSeconds = 0.05f;
// The main layer is shown midway through a load, and must not cover the loading screen.
constexpr int kMainLayerZ = 10000, kLoadingScreenZ = kMainLayerZ + 1;
/// Stands in for an id that names no city.
constexpr int kFirstCity = 4;

/// The ticks of a load that do something. No frame does all of the work.
enum LoadingStep {
    kLoadMusic = 0,
    kEndLogon = 3,
    kShowMainLayer = 6,
    kLoadMap = 9,
    kLoadPlayer = 12,
    kAskForPersons = 15,
    kAddNpcs = 18,
    // Has no case in loadingStep: it is the divisor of the percentage, one step before the end, so
    // that the full bar is seen for a tick.
    kBarFull = 30,
    kLoadEnd = 31,
};

void reportPlayer() {
    accountFlow().reportPlayer(playerState().getMainPlayerLevel());
}

// The exchange clears the lock, so a later change of city finds it false and does not ask the SDK
// again.
void endLogon() {
    if (std::exchange(accountFlow().requestLocked, false) && ChannelSdk::getInstance().isNewRole())
        reportPlayer();
}

void askForPersons() {
    NetHub::PlayerEnterRoom_OnRequest();
}

/// Starts the walk that a mission asked for in another city.
void resumeWay() {
    MissionController::Way& way = missionController().way;
    // Assigned in both cases, so a walk left from before is dropped when no mission asked for one.
    // The exchange uses the request up, and the next load does not repeat it.
    way.walkToNpc = std::exchange(way.npcAfterCityChange, false);
    if (way.walkToNpc)
        post(notify::kAutoMoveToNpc, IntPayload(way.npcId));
    if (std::exchange(way.chapterMapAfterCityChange, false))
        post(notify::kAutoMoveToSandTable);
}

// Posts one greeting at most: the arrival story goes before a running sweep, and that before the
// login bonus. In the boss city the bonus is left out.
void greetPlayer() {
    if (std::exchange(accountFlow().newCharacter, false))
        post(notify::kShowStory, IntPayload(stories::kArrival));
    else if (battleController().sweep.running)
        post(notify::kOpenSweep);
    else if (!battleController().isInBossCity())
        post(notify::kShowLoginBonus);
}

void followSdkLogout() {
    if (ThirdPartySdk::getInstance().takeLoggedOut())
        accountFlow().leaveToFirstScene();
}

} // namespace

Ptr<Scene> GameWorld::scene(int cityId) {
    const auto world = make<GameWorld>();
    world->changeCityScene(cityId);
    return ui::sceneOf(world, kSceneTag, kLayerTag);
}

GameWorld::GameWorld() : m_mainLayer(addChild(make<MainLayer>(), kMainLayerZ)) {
    schedule("tick", kTickSeconds, [this](float) { tick(); });
    listenToScreens();
    // A walk can be announced while a load has no map yet, and is then dropped.
    listenOnStage(notify::kPersonWalk, [this](const PersonWalk& walk) {
        if (m_sceneMap)
            m_sceneMap->setPersonMove(walk.dbId, walk.path);
    });
}

// Defined here because the header only declares the classes behind its Ptr members, and they are
// complete in this place.
GameWorld::~GameWorld() = default;

void GameWorld::changeCityScene(int sceneId) {
    // An id above kLastCity becomes 4, also in the battle controller, so that kMapLoadingFinish
    // later names the city that was loaded. A negative id passes through and is stopped in
    // loadMap.
    m_mapId = battleController().currentSceneId = sceneId > kLastCity ? kFirstCity : sceneId;
    releaseWorld();
    setLoading();
}

void GameWorld::listenToScreens() {
    // Wraps an action so that it is skipped while there is no map, which lets the actions below
    // use m_sceneMap without a test.
    const auto onMap = [this](std::string_view name, auto act) {
        listen(name, [this, act] {
            if (m_sceneMap)
                act();
        });
    };
    listen(notify::kChangeCity, [this](const IntPayload& city) { changeCityScene(city.value); });
    onMap(notify::kShowMainScene, [this] {
        m_sceneMap->setVisible(true);
        showOthers();
    });
    onMap(notify::kHideMainScene, [this] {
        m_sceneMap->setVisible(false);
        clearOthers();
    });
    onMap(notify::kUpdateBossPlayerPoint, [this] { m_sceneMap->updateBossPlayerPoint(); });
}

// Puts back what clearOthers removed; the z order is updated last, when players and NPCs are both
// on the map.
void GameWorld::showOthers() {
    m_sceneMap->crowd().ReloadAllPlayer();
    m_sceneMap->landmarks().addNPCtoMap();
    m_sceneMap->updateZorder();
}

void GameWorld::clearOthers() {
    m_sceneMap->crowd().CleanAllPlayer();
    m_sceneMap->landmarks().removeAllNpc();
}

void GameWorld::tick() {
    if (isLoading())
        loadingStep();
    else if (const Ptr<MainMap> map = m_sceneMap) // Held, since what it posts may change the city.
        map->tick();
    followSdkLogout();
}

void GameWorld::releaseWorld() {
    playerState().cityMap.loaded = false;
    playerState().persons.clear();
    // The member is null before the node leaves the scene, so whatever runs during the removal
    // finds no map.
    if (const auto old = std::exchange(m_sceneMap, nullptr))
        old->removeFromParent();
}

void GameWorld::setLoading() {
    m_mainLayer->setVisible(false);
    m_step = 0;
    // The new screen is added before the old one goes, so a load that starts over does not uncover
    // the city. A pointer that is set here is also what makes isLoading true.
    if (const auto old = std::exchange(m_loadingScreen, addChild(make<LoadingScreen>(), kLoadingScreenZ)))
        old->removeFromParent();
}

void GameWorld::loadingStep() {
    m_loadingScreen->setPercent(100 * m_step / kBarFull);
    // The counter moves on before the step does its work, so a city change caused by that work can
    // set it to 0 and keep it there. Steps without a case only move the bar.
    switch (m_step++) {
    case kLoadMusic: Sound::stopMusic(); return Sound::getInstance().loadMusic(Music::City);
    case kEndLogon: return endLogon();
    case kShowMainLayer: return m_mainLayer->setVisible(true);
    case kLoadMap: return loadMap();
    case kLoadPlayer: return loadPlayer();
    case kAskForPersons: return askForPersons();
    case kAddNpcs:
        if (m_sceneMap)
            m_sceneMap->landmarks().addNPCtoMap();
        return;
    case kLoadEnd: reportPlayer(); return loadEnd();
    }
}

void GameWorld::loadMap() {
    // The load goes on without a map: the later steps skip their work, and the loading screen is
    // still taken away at the end.
    if (m_mapId < 0)
        return logLine("Bad Map Id !!!");
    m_sceneMap = addChild(MainMap::create(m_mapId));
    if (!m_sceneMap)
        return;
    // Kept hidden while the hero and the NPCs are added; loadEnd shows it.
    m_sceneMap->setVisible(false);
    const TmxFile& file = m_sceneMap->tileMap().file();
    playerState().cityMap = {.mapSize = {file.columns, file.rows}, .tileSize = file.tileSize, .loaded = true};
}

void GameWorld::loadPlayer() {
    if (!m_sceneMap)
        return logLine("GameWorld::loadPlayer() m_pSceneMap == NULL");
    const GameCharacterPlayer* character = playerState().getCharacterPlayer();
    const auto hero = character ? Player::create(character->attrib.occupation, character->attrib.sex) : nullptr;
    if (!hero)
        return;
    hero->dbId = character->getDBID();
    hero->setHeadName(character->getNickName(), true);
    hero->setVIPSymbol();
    hero->setEntry({character->attrib.x, character->attrib.y}, m_sceneMap->getMapContentSize());
    m_sceneMap->setMainPlayer(hero);
}

void GameWorld::loadEnd() {
    // This ends the load: isLoading is false before the posts below reach their listeners.
    std::exchange(m_loadingScreen, nullptr)->removeFromParent();
    battleController().requestLock = false;
    if (!battleController().isInBossCity())
        post(notify::kUpdateBossClearCdTime);
    // MainLayer::mapLoaded answers this by resetting the HUD, so it comes before the walk and the
    // greeting, which may open something there.
    post(notify::kMapLoadingFinish, IntPayload(battleController().currentSceneId));
    if (m_sceneMap) {
        m_sceneMap->updateZorder();
        m_sceneMap->setVisible(true);
    }
    resumeWay();
    if (accountFlow().loggedInElsewhere)
        accountFlow().gameLogonRespond(protocol::UserLogOnReply::kLoggedInElsewhere);
    Sound::getInstance().playerMusic();
    greetPlayer();
    globalUi().getGlobalSitDialogNode().setVisible(true);
    playerState().idle.cityEntered = true;
}

} // namespace game
