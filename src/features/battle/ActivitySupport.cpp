/*
 * Shared steps around an activity's battle: hiding the city and bringing it back by paired
 * notifications, asking for a ranking, and leaving a replay.
 */
#include "features/battle/ActivitySupport.h"

#include "app/Notify.h"
#include "data/player/GamePlayNetController.h"
#include "engine/scene/Director.h"
#include "features/battle/BattleController.h"
#include "features/character/FighttingVimController.h"

namespace game::activity {

void coverCity() {
    post(notify::kFindWayLow);
    post(notify::kHideMainScene);
}

void uncoverCity() {
    post(notify::kFindWayHigh);
    post(notify::kShowMainScene);
}

void sendGetRank(protocol::RankKind kind) {
    CNetTransForArenaServer& server = CNetWorkGloble::sharedNetWork().arena;
    if (!server.isBuilt() && !server.Build())
        return;
    // Reached once the connection stands, so a failed Build leaves the old rankings on show.
    battleController().arena.ranking = {};
    battleController().starChallenge.ranking = {};
    server.Msg_CTOS_Rank(playerState().getMainPlayerDBID(), kind);
}

void endReplay(const std::function<void()>& showResult) {
    // The pop comes first, so the result appears on the screen beneath. The battle flag must fall
    // before the fight power is updated, as the rise was held back during the battle.
    Director::instance().SafePopScene();
    showResult();
    FighttingVimController& fightPower = fightPowerController();
    fightPower.setInBattle(false);
    fightPower.updateToNewFightVim();
}

} // namespace game::activity
