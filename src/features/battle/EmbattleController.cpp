/*
 * Compares the player's line-up with the limits that the level sets, and sends line-up requests
 * over the community connection. The line-up itself lives in the player state, and
 * sendChangeEmbattle sends it as it stands, so a new arrangement must be written there first.
 */
#include "features/battle/EmbattleController.h"

#include "data/player/GamePlayNetController.h"
#include "data/rules/PlayerRules.h"
#include "features/battle/ActivitySupport.h"
#include "protocol/community/CharacterMessages.h"

#include <algorithm>

namespace game {

namespace {

int allowedSeats() {
    return PlayerRules::seatsAllowed(playerState().getMainPlayerLevel());
}

} // namespace

EmbattleController& EmbattleController::getInstance() {
    static EmbattleController instance;
    return instance;
}

int EmbattleController::getCanOpenCount() const {
    // With 5 seats allowed and 3 open, 2 more can be opened.
    return allowedSeats() - getEmbattleCount();
}

int EmbattleController::getCanEmbattleCount() const {
    return std::min(allowedSeats(), PlayerRules::kMaxFighters);
}

int EmbattleController::getEmbattleCount() const {
    // Occupied and open seats both count here, whereas Formation::drop counts only the occupied
    // ones.
    return static_cast<int>(std::ranges::count_if(playerState().lineup, [](int seat) { return seat > kLockedSeat; }));
}

void EmbattleController::sendChangeEmbattle() {
    activity::community().Msg_CTOS_Battle_Lingup(playerState().lineup);
}

void EmbattleController::sendOpenEmbattle(int seat) {
    activity::community().Msg_CTOS_Open_Battle_Lingup(protocol::LineupOp::OpenSeat, static_cast<uint16_t>(seat));
}

void EmbattleController::sendResetEmbattle() {
    activity::community().Msg_CTOS_Open_Battle_Lingup(protocol::LineupOp::Reset, 0);
}

} // namespace game
