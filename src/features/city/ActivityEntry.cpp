/*
 * Turns the choice of a battle activity into the one server request that opens it, once the world
 * boss countdown, the screen check and the request lock have let it through.
 */
#include "features/city/ActivityEntry.h"

#include "data/player/GamePlayNetController.h"
#include "features/Screens.h"
#include "features/battle/BattleController.h"
#include "features/city/FunctionHelper.h"
#include "features/shop/PeachController.h"

namespace game {

void askToEnter(FunctionId activity) {
    using enum FunctionId;
    BattleController& battles = battleController();
    if (activity == WorldBoss && battles.worldBoss.openCountdown >= WorldBossState::kEarlyEntrySeconds)
        return;
    // The lock is tried last, so an activity without a screen cannot leave it held.
    if (!screens().hasActivityScreen(activity) || !battles.takeRequestLock())
        return;
    switch (activity) {
    case Arena: return battles.arena.arenaSendEnter();
    case StarChallenge: return battles.starChallenge.fulongSendEnter();
    case WorldBoss: return playerState().gameChangeCityRequest(kWorldBossCity);
    case Peach: return PeachController::sendCreatePeach();
    // Takes every other activity that has a screen, not just CrossServer.
    default: return battles.contest.sendEnterCrossServer();
    }
}

} // namespace game
