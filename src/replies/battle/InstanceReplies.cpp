// The instance server's replies: the handshake, a dungeon's enemies and its battles.
#include "app/Notify.h"
#include "features/battle/BattleController.h"
#include "net/NetWorkGloble.h"
#include "replies/Refusals.h"
#include "replies/ReplyTable.h"

#include <algorithm>

namespace game {
namespace {

using namespace protocol;

// The connection that the lobby sets up with BuildAndConnect; the handlers here send their next
// step through it and release it at the end.
CNetTransForInstantServer& server() {
    return CNetWorkGloble::sharedNetWork().instance;
}

// First step of the handshake. The reply's content isn't looked at: its arrival is enough to send
// the request to enter. The room notice is answered with Msg_CTOS_PlayerEnterRoom, and a list of
// enemies then builds the map.
void Msg_STOC_AddConnectReturn(const InstanceConnectReply&) {
    server().Msg_CTOS_EnterInstantServer();
}

/// The chapter map locked its dungeons for the entry, and opens them again for another try.
void refuseEntry(TextKey reason) {
    NetHubMsgToast::showFailure(reason);
    post(notify::kChangeSandTableLock, IntPayload(1));
    // The instance connection is given up along with the entry. Another try gets a new one from
    // the lobby's enter-room reply.
    server().Release();
}

void Msg_STOC_EnterInstantEnterRoom(const InstanceEnterRoomNotice& notice) {
    if (notice.result != kSuccess)
        return refuseEntry(kUnknownRefusal);
    server().Msg_CTOS_PlayerEnterRoom();
}

void Msg_STOC_LeaveRoomResult(const InstanceLeaveRoomReply&) {
    server().Release();
}

void Msg_STOC_BattleExitInstantServerResult(const InstanceExitReply&) {
    server().Release();
}

void Msg_STOC_CreateEnemy(const StageEnemiesNotice& notice) {
    // Only a closed map stops the entry here; other results go on with the enemies they brought.
    if (notice.result == StageEnemiesNotice::kMapClosed)
        return refuseEntry("battleMapIsClose"_key);
    CampaignState& campaign = battleController().campaign;
    // The list ends at the first entry whose id is kNone. Ids 11, 12, kNone, 13 leave 11 and 12;
    // without a kNone the whole list is taken.
    campaign.stageEnemies.assign(notice.enemies.begin(),
                                 std::ranges::find(notice.enemies, StageEnemy::kNone, &StageEnemy::enemyId));
    // A map has either stage enemies or hero enemies, so each of the two handlers empties the
    // other's list before the map is built.
    campaign.heroEnemies.clear();
    // The position comes from the server and is forced into range, with both ends allowed: -2
    // becomes 0, and anything above kMaxMapEnemies becomes kMaxMapEnemies.
    campaign.createBattleMap(std::clamp(notice.current, 0, static_cast<int>(kMaxMapEnemies)));
    campaign.closeBRLServer();
}

void Msg_STOC_CreateHeroEnemy(const HeroEnemiesNotice& notice) {
    CampaignState& campaign = battleController().campaign;
    campaign.stageEnemies.clear();
    campaign.heroEnemies = notice.enemies;
    campaign.heroResetCount = notice.resetCount;
    // A hero map has no current position to pass on. The clamp for stage maps can't yield -1, so
    // the two calls stay distinct.
    campaign.createBattleMap(-1);
    campaign.closeBRLServer();
}

void Msg_STOC_ResetHero(const ResetHeroReply& reply) {
    if (reply.result != kSuccess)
        return showRefusal(reply.result, {{ResetHeroReply::kNotEnoughGold, "Cmn_NotEnough_Gold"_key}},
                           "battleResetHeroFail"_key);
    CampaignState& campaign = battleController().campaign;
    campaign.heroResetCount = reply.resetCount;
    // Flags and enemies are matched by position, and the shorter list sets the limit. Five flags
    // for three enemies use the first three; two flags leave the third enemy as it was.
    for (size_t i = 0; i < std::min(reply.killed.size(), campaign.heroEnemies.size()); ++i)
        campaign.heroEnemies[i].killed = reply.killed[i];
    post(notify::kBattleMapResetHero);
}

// This message brings refusals only; a battle that goes ahead is reported by
// Msg_STOC_BattleResult. The fallback gives a toast to codes without a text of their own, and the
// map is unlocked whatever the code.
void Msg_STOC_MakeBattleInfo(const StageBattleRefusal& refusal) {
    showRefusal(refusal.code,
                {{StageBattleRefusal::kNotEnoughVim, "battleVimUnEnoughMoney"_key},
                 {StageBattleRefusal::kMonsterLocked, "battleMonsterLock"_key},
                 {StageBattleRefusal::kHeroKilled, "battleHeroKilled"_key}},
                kUnknownRefusal);
    post(notify::kChangeBattleMapLock, IntPayload(1));
}

void Msg_STOC_BattleResult(const StageBattleResultNotice& notice) {
    BattleController& battle = battleController();
    const BattleHeader& header = notice.result.header;
    battle.script.begin(header.outcome);
    // Must be stored before the battle's data is complete, because startWhenComplete hands this
    // header to takeCompletion.
    battle.script.stageResult = notice.result;
    if (header.isWon()) {
        // A refused battle gives the map back at once, since no fight will follow. A lost one
        // needs nothing more here.
        battle.campaign.changeHeroState();
    } else if (header.outcome == BattleOutcome::Refused) {
        post(notify::kChangeBattleMapLock, IntPayload(1));
        NetHubMsgToast::showFailure("battleDataError"_key);
    }
}

void Msg_STOC_BattleBegin(const StageFightersNotice& notice) {
    // team(side) gives a pointer that is used directly, so the notice has to be valid before its
    // side is looked up.
    if (notice.isValid())
        battleController().script.team(notice.side)->fighters = notice.fighters;
}

void Msg_STOC_BattleOrderData(const StageOrdersNotice& notice) {
    // Orders are only collected. The test for completeness runs when attacks or skills arrive.
    battleController().script.add(notice);
}

// Runs after each attack and skill notice, as either kind can be the one that completes the
// script. The battle is created only when takeCompletion agrees for the stored header.
void startWhenComplete() {
    BattleController& battle = battleController();
    if (battle.script.takeCompletion(battle.script.stageResult.header))
        battle.campaign.createBattle();
}

void Msg_STOC_BattleAttacktData(const StageAttacksNotice& notice) {
    battleController().script.add(notice);
    startWhenComplete();
}

void Msg_STOC_BattleSkillData(const StageSkillNotice& notice) {
    battleController().script.add(notice);
    startWhenComplete();
}

} // namespace

// The lobby has a Msg_STOC_AddConnectReturn too. The unnamed namespaces keep the two apart, and
// each goes into the table of its own server.
void addInstanceReplies(ReplyTables& tables) {
    ReplyTable& table = tables.instance;
    table.add(Msg_STOC_AddConnectReturn);
    table.add(Msg_STOC_EnterInstantEnterRoom);
    table.add(Msg_STOC_LeaveRoomResult);
    table.add(Msg_STOC_BattleExitInstantServerResult);
    table.add(Msg_STOC_CreateEnemy);
    table.add(Msg_STOC_CreateHeroEnemy);
    table.add(Msg_STOC_ResetHero);
    table.add(Msg_STOC_MakeBattleInfo);
    table.add(Msg_STOC_BattleResult);
    table.add(Msg_STOC_BattleBegin);
    table.add(Msg_STOC_BattleOrderData);
    table.add(Msg_STOC_BattleAttacktData);
    table.add(Msg_STOC_BattleSkillData);
    table.ignore<InstanceEnterReply, InstancePersonNotice, InstancePersonCountNotice>();
}

} // namespace game
