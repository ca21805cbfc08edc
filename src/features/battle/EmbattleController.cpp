#include "features/battle/EmbattleController.h"

#include "data/player/GamePlayNetController.h"
#include "features/battle/ActivitySupport.h"
#include "protocol/community/CharacterMessages.h"

#include <algorithm>

namespace game {

namespace {

/// The level from which each of the nine seats may be open.
constexpr std::array kSeatLevels{0, 5, 30, 45, 50, 60, 70, 80, 90};
constexpr int kMaxFighters = 5;

int allowedSeats() {
    const int level = playerState().getMainPlayerLevel();
    return static_cast<int>(std::ranges::count_if(kSeatLevels, [level](int needed) { return level >= needed; }));
}

} // namespace

EmbattleController& EmbattleController::getInstance() {
    static EmbattleController instance;
    return instance;
}

int EmbattleController::getCanOpenCount() const {
    return allowedSeats() - getEmbattleCount();
}

int EmbattleController::getCanEmbattleCount() const {
    return std::min(allowedSeats(), kMaxFighters);
}

int EmbattleController::getEmbattleCount() const {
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
