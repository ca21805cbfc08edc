#include "devserver/features/contest/ContestRules.h"

#include <algorithm>
#include <cmath>

namespace devserver::contest {

CrossStateNotice::State phaseAt(Time now) {
    const auto sinceMidnight = now - floor<std::chrono::days>(now);
    return sinceMidnight < kBattlesFrom ? CrossStateNotice::State::Betting : CrossStateNotice::State::Battles;
}

float secondsLeft(Time now) {
    const Time midnight = floor<std::chrono::days>(now);
    if (phaseAt(now) == CrossStateNotice::State::Betting)
        return static_cast<float>((midnight + kBattlesFrom - now).count() + kBettingLead);
    return static_cast<float>((midnight + std::chrono::days(1) - now).count());
}

Odds oddsOf(uint32_t keepCount) {
    const float lean = std::min(static_cast<float>(keepCount), 10.f) / 10;
    return {1.5f - 0.4f * lean, 1.5f + 1.5f * lean};
}

uint32_t payout(protocol::BetCurrency currency, uint32_t amount, float odds) {
    const double unit = currency == protocol::BetCurrency::Money ? kMoneyUnit : 1;
    return static_cast<uint32_t>(std::min(std::floor(amount * unit * odds), double{UINT32_MAX}));
}

} // namespace devserver::contest
