// What the contest's screens work out: stage levels and prices, where the stages start, the count-down, pages, bets.
#pragma once

#include "protocol/community/CrossServerMessages.h"

namespace game::ContestRules {

inline constexpr int kStageCount = protocol::kTopCrossStage + 1;
inline constexpr float kStageWidth = 150;
/// Money is bet in units of this much.
inline constexpr uint32_t kMoneyUnit = 100'000;
/// Of the betting phase, which ends this long before the time left that the server sends.
inline constexpr float kBettingLead = 3600;
inline constexpr int kHallCardsPerPage = 4;

constexpr int stageLevel(int stage) {
    return 30 + 10 * stage;
}
/// What a challenge costs, as the client shows it; the server decides.
constexpr uint32_t challengeCost(int stage) {
    return 60'000 + 20'000 * static_cast<uint32_t>(stage);
}

/// The x of the stage table's offset that puts the player's stage third from the left, as far as the table goes.
float firstScrollOffset(uint32_t playerLevel);
/// What the count-down shows of the time left: negative as 0.
int shownSeconds(float secondsLeft, bool battlePhase);
/// One page for an empty hall.
int hallPageCount(size_t entries);

enum class AmountStep { Less, More, Most };
/// The most that the purse allows: whole units of money, or gold.
uint32_t betMaximum(protocol::BetCurrency currency, uint32_t money, uint32_t gold);
/// Never below 1 by Less, never above `most` by More or Most.
uint32_t stepAmount(AmountStep step, uint32_t amount, uint32_t most);

} // namespace game::ContestRules
