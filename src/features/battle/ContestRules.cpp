/*
 * Does the contest screens' arithmetic from arguments and constants alone, keeping no state
 * between calls.
 */
#include "features/battle/ContestRules.h"

#include "engine/base/Clock.h"

#include <algorithm>
#include <cmath>

namespace game::ContestRules {

float firstScrollOffset(uint32_t playerLevel) {
    // Single precision and truncation, as the layout has always been worked out.
    const float playerStage = std::trunc(static_cast<float>(playerLevel) * 0.1f - 3);
    // Level 60 gives stage 3 and x -150, which moves that stage from 450 to 300, the third place.
    // Level 30 gives 300, which the clamp brings back to 0.
    const float x = std::trunc((2 - playerStage) * kStageWidth);
    return std::clamp(x, (5 - kStageCount) * kStageWidth, 0.f);
}

int shownSeconds(float secondsLeft, bool battlePhase) {
    const float value = battlePhase ? secondsLeft : secondsLeft - kBettingLead;
    return std::max(engine::wholeSeconds(value), 0);
}

int hallPageCount(size_t entries) {
    // Rounds up: 5 entries at 4 to a page make 2 pages.
    return std::max(1, static_cast<int>((entries + kHallCardsPerPage - 1) / kHallCardsPerPage));
}

uint32_t betMaximum(protocol::BetCurrency currency, uint32_t money, uint32_t gold) {
    return currency == protocol::BetCurrency::Money ? money / kMoneyUnit : gold;
}

uint32_t stepAmount(AmountStep step, uint32_t amount, uint32_t most) {
    switch (step) {
    // Tests before subtracting, since 0 - 1 would wrap round in an unsigned amount.
    case AmountStep::Less: return amount > 1 ? amount - 1 : 1;
    case AmountStep::More: return std::min(amount + 1, most);
    case AmountStep::Most: return most;
    }
    return amount;
}

} // namespace game::ContestRules
