/*
 * Sends the star challenge's requests over the community connection and brings its panels and
 * results onto the screen. showPanel notifies the linked screen or, without one, opens a new one.
 * fulongSendLeave drops that link, so a battle that ends afterwards shows no result until a screen
 * is linked again.
 */
#include "features/battle/StarChallengeState.h"

#include "app/Notify.h"
#include "data/rules/StarChallengeRules.h"
#include "engine/base/Notifications.h"
#include "features/Screens.h"
#include "features/battle/ActivitySupport.h"
#include "features/battle/BattleController.h"
#include "protocol/community/StarChallengeMessages.h"

namespace game {

using activity::community;

int StarChallengeState::getFulongRemainCountByVIPLevel(int vipLevel) {
    return StarChallengeRules::dailyEntries(vipLevel);
}

void StarChallengeState::fulongSendEnter() {
    community().Msg_CTOS_Fulong_Enter();
}

void StarChallengeState::fulongSendChooseDifficulty(int difficulty) {
    community().Msg_CTOS_Fulong_ChooseDifficulty(difficulty);
}

void StarChallengeState::fulongSendChooseBuff(int offer) {
    community().Msg_CTOS_Fulong_ChooseBuff(offer);
}

void StarChallengeState::fulongSendWinEnter() {
    community().Msg_CTOS_Fulong_WinEnter();
}

void StarChallengeState::fulongSendReset() {
    community().Msg_CTOS_Fulong_Reset_Revive(protocol::FulongRestart::Reset);
}

void StarChallengeState::fulongSendRevive() {
    community().Msg_CTOS_Fulong_Reset_Revive(protocol::FulongRestart::Revive);
}

void StarChallengeState::fulongSendLeave() {
    // Drops only the link; the screen itself is not closed here.
    screen.reset();
    community().Msg_CTOS_Fulong_Leave();
    CNetWorkGloble::sharedNetWork().arena.Release();
}

void StarChallengeState::sendGetRank() {
    activity::sendGetRank(protocol::RankKind::StarChallenge);
}

void StarChallengeState::showPanel(StarChallengePanel panel) {
    // Indexed by the panel's value, so the names must stand in the order of StarChallengePanel.
    static constexpr std::array kPanelNames{notify::kFulongChoose, notify::kFulongProperty, notify::kFulongRevive};
    // Set before the branch, so the choice is already stored when the notice goes out or a new
    // screen opens.
    offered = panel;
    if (screen)
        return post(kPanelNames[static_cast<size_t>(panel)]);
    // Reached only without a linked screen, and the request lock is released on this path alone.
    screens().openStarChallenge(panel);
    battleController().requestLock = false;
}

void StarChallengeState::fulongBattleEnd() {
    if (screen)
        activity::endReplay([this] { screen.call(&ActivityView::showResult); });
}

} // namespace game
