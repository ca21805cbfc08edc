/*
 * Sends the campaign's requests over the lobby, instance and community connections, and moves
 * between the two map screens. sendEnterRoom stores the chapter and map that createBattleMap later
 * hands to the stage map, and sendEnterBattle stores the enemy's kind and id for createBattle and
 * changeHeroState. The storing call therefore has to come first in both cases.
 */
#include "features/battle/CampaignState.h"

#include "app/Notify.h"
#include "data/player/GamePlayNetController.h"
#include "engine/base/Log.h"
#include "features/battle/ActivitySupport.h"
#include "features/battle/BattleController.h"
#include "features/city/missions/MissionController.h"
#include "protocol/battle/LobbyMessages.h"

namespace game {

namespace {

CNetWorkGloble& net() {
    return CNetWorkGloble::sharedNetWork();
}

} // namespace

void CampaignState::connectToBRL() {
    if (!net().lobby.BuildAndConnect(playerState().getMainPlayerDBID(), battleController().currentSceneId))
        post(notify::kChangeSandTableLock, IntPayload(1));
}

void CampaignState::sendEnterRoom(int chapter, int map) {
    chapterId = chapter;
    mapId = map;
    const int scene = battleController().currentSceneId;
    const int player = playerState().getMainPlayerDBID();
    // Only the request uses kHeroMap; mapId keeps kHeroMapId for the stage map.
    const int room = map == kHeroMapId ? protocol::LobbyCreateRoomRequest::kHeroMap : map;
    logLine("sendEnterRoom:sceneid=%d;dbid=%d;mapId=%d;", scene, player, room);
    // A refusal releases the lobby, yet leaves the chapter map open for another try.
    if (!net().lobby.IsConnecting())
        connectToBRL();
    net().lobby.Msg_CTOS_CreateRoom(player, scene, room);
}

void CampaignState::sendPassedAward(int chapter, int map) {
    net().community.Msg_CTOS_Passed_Award(static_cast<uint16_t>(chapter), static_cast<uint16_t>(map));
}

void CampaignState::removeSandtable() {
    // The link is emptied before the screen closes, so code that runs during close already finds
    // no chapter map here.
    std::exchange(chapterMap, {}).call(&ChapterMapView::close);
    activity::uncoverCity();
    closeBRLServer();
}

void CampaignState::closeBRLServer() {
    net().lobby.Release();
}

void CampaignState::sendEnterBattle(protocol::EnemyKind kind, int enemyId) {
    m_heroBattle = kind == protocol::EnemyKind::Hero;
    m_foughtEnemyId = enemyId;
    missionController().missionBattle = false;
    post(notify::kFindWayLow);
    net().instance.Msg_CTOS_MakeBattleInfo(kind, enemyId);
}

void CampaignState::sendResetHero() {
    net().instance.Msg_CTOS_ResetHero();
}

void CampaignState::removeBattleMap() {
    std::exchange(stageMap, {}).call(&StageMapView::close);
    activity::uncoverCity();
}

void CampaignState::closeInstantServer() {
    net().instance.Msg_CTOS_ExitInstantServer(0);
}

void CampaignState::createBattleMap(int current) {
    // Goes through the chapter map's link, so without that screen nothing happens.
    std::exchange(chapterMap, {}).call(&ChapterMapView::replaceWithStageMap, chapterId, mapId, current);
}

void CampaignState::createBattle() {
    stageMap.call(&StageMapView::startReplay, m_heroBattle);
}

void CampaignState::changeHeroState() {
    if (!m_heroBattle)
        return;
    for (protocol::HeroEnemy& hero : heroEnemies)
        if (hero.enemyId == m_foughtEnemyId)
            hero.killed = 1;
    // Forgets the fought hero, so a repeated call no longer looks for it, even though m_heroBattle
    // stays set.
    m_foughtEnemyId = protocol::StageEnemy::kNone;
}

} // namespace game
