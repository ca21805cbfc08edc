// The fighters and the script of a battle in the star challenge, the arena, the boss's city or the contest.
#include "app/Notify.h"
#include "features/battle/BattleController.h"
#include "features/character/FighttingVimController.h"
#include "protocol/community/BattleMessages.h"
#include "replies/ReplyTable.h"

namespace game {
namespace {

using namespace protocol;

void Msg_STOC_Fulong_BattleRoleSeat(const BattleRoleSeatNotice& notice) {
    fightPowerController().setInBattle(true);
    // A side for which team() gives null changes no team, yet the battle has already been marked
    // as running by then.
    if (BattleTeam* team = battleController().script.team(notice.side))
        *team = {notice.roles, notice.fightPower};
}

// Only stores the order. Whether the script is complete is asked after attack and skill notices
// alone.
void Msg_STOC_Fulong_BattleOrderData(const ActivityBattleOrderNotice& notice) {
    battleController().script.add(notice);
}

// Called after each attack or skill notice, since either kind may be the one that completes the
// script. At most one branch runs, and it starts the battle in the way its activity needs.
void startWhenComplete(BattleMode mode) {
    BattleController& battle = battleController();
    // The mode is compared first, so takeCompletion() is called only with the header of the
    // notice's own activity. For BattleMode::Arena the star challenge's test stops at the mode,
    // and the arena's header is the only one tried.
    const auto completes = [&](BattleMode activity, const BattleHeader& header) {
        return mode == activity && battle.script.takeCompletion(header);
    };
    if (completes(BattleMode::StarChallenge, battle.starChallenge.result.header) ||
        completes(BattleMode::Arena, battle.arena.result.header))
        battle.createFABattle();
    else if (completes(BattleMode::WorldBoss, battle.script.stageResult.header))
        post(notify::kCreateBossBattle);
    else if (completes(BattleMode::CrossServer, battle.contest.result.header))
        battle.contest.createCrossBattle();
}

void Msg_STOC_Fulong_BattleAttacktData(const ActivityBattleAttackNotice& notice) {
    battleController().script.add(notice);
    startWhenComplete(notice.mode);
}

void Msg_STOC_Fulong_BattleSkillData(const ActivityBattleSkillNotice& notice) {
    battleController().script.add(notice);
    startWhenComplete(notice.mode);
}

} // namespace

void addActivityBattleReplies(ReplyTables& tables) {
    tables.community.add(Msg_STOC_Fulong_BattleRoleSeat);
    tables.community.add(Msg_STOC_Fulong_BattleOrderData);
    tables.community.add(Msg_STOC_Fulong_BattleAttacktData);
    tables.community.add(Msg_STOC_Fulong_BattleSkillData);
}

} // namespace game
