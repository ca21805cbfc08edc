/*
 * Entering the arena takes two servers. The community server admits the player, arenaEnter then
 * connects to the arena server and asks for opponents, and their arrival in arenaGetOpp opens the
 * screen or refreshes it. The battle controller's requestLock spans that path, so the ways it can
 * end in failure must lift it as well.
 */
#include "features/battle/ArenaState.h"

#include "app/Notify.h"
#include "data/player/GamePlayNetController.h"
#include "features/Screens.h"
#include "features/battle/ActivitySupport.h"
#include "features/battle/BattleController.h"
#include "ui/GlobalUIController.h"

namespace game {

using activity::community;

void ArenaState::arenaSendEnter() {
    community().Msg_CTOS_Arena_Enter();
}

void ArenaState::arenaBattle(int opponentId) {
    community().Msg_CTOS_Arena_Battle(opponentId);
}

void ArenaState::arenaSendClearTime() {
    community().Msg_CTOS_Arena_ClearTime();
}

void ArenaState::arenaSendGetAward() {
    community().Msg_CTOS_Arena_GetAward();
}

void ArenaState::sendGetRank() {
    activity::sendGetRank(protocol::RankKind::Arena);
}

void ArenaState::arenaRelease() {
    screen.reset();
    CNetWorkGloble::sharedNetWork().arena.Release();
}

void ArenaState::arenaEnter() {
    CNetTransForArenaServer& server = CNetWorkGloble::sharedNetWork().arena;
    // A lost connection is released before isBuilt is asked, so that a dead one is not taken for a
    // working one.
    if (server.isLost())
        server.Release();
    const bool first = !server.isBuilt();
    // `first` is kept from before the Build, because the request tells the server whether this
    // connection is new.
    if (first && !server.Build()) {
        // No reply will come on a failed connection, so the lock and the buttons are freed here.
        battleController().requestLock = false;
        screen.call(&ArenaView::unlockAll);
        globalUi().showSimpleTextToastByConfigTxt("ConnectServerFailed"_key, kRed);
        return;
    }
    // Cleared once the connection stands; a failed attempt leaves the opponents as they were.
    opponents = {};
    server.Msg_CTOS_Arena_GetOpp(first, playerState().getMainPlayerDBID(), playerState().getMainPlayerNickName());
}

void ArenaState::arenaGetOpp() {
    if (screen)
        return post(notify::kArenaRefresh);
    // With no screen to serve, the connection just made is given up again. The lock is lifted
    // either way.
    if (!screens().openArena())
        arenaRelease();
    battleController().requestLock = false;
}

void ArenaState::arenaClearTime() {
    cooldown = 0;
    screen.call(&ArenaView::clearTime);
    arenaWarning("battleArenaClearTimeSucceed"_key);
}

// Both counts drop together: 16 becomes 15, while 0 and -3 both end at 0.
void ArenaState::challengeSpent() {
    // A count that a server left at 0 or below, however far below, has nothing to spend.
    challengeCount = std::max(challengeCount, 1) - 1;
    shownCount = std::max(shownCount, 1) - 1;
}

void ArenaState::arenaBattleEnd() {
    // The arena's replay starts from its attached screen, so without one there is no scene to pop.
    if (screen)
        activity::endReplay([this] { screen.call(&ActivityView::showResult); });
}

} // namespace game
