/*
 * Works out which daily window a time lies in and what a stage or a bet is worth. The phase and
 * the time left both start from the same lookup of the window's opening, in whole UTC seconds, so
 * for one time they agree. Nothing is stored: each result follows from the arguments and the
 * header's constants.
 */
#include "devserver/features/contest/ContestRules.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace devserver::contest {
namespace {

/// The opening of the window that `now` lies in.
std::optional<Time> openingOf(Time now) {
    const Time midnight = floor<std::chrono::days>(now);
    for (const std::chrono::minutes opening : kOpenings)
        if (now >= midnight + opening && now < midnight + opening + kBettingTime + kBattleTime)
            return midnight + opening;
    return std::nullopt;
}

} // namespace

CrossStateNotice::State phaseAt(Time now) {
    const std::optional<Time> opening = openingOf(now);
    if (!opening)
        return CrossStateNotice::State::Closed;
    return now < *opening + kBettingTime ? CrossStateNotice::State::Betting : CrossStateNotice::State::Battles;
}

float secondsLeft(Time now) {
    const std::optional<Time> opening = openingOf(now);
    return opening ? static_cast<float>((*opening + kBettingTime + kBattleTime - now).count()) : 0;
}

uint32_t prizeOf(uint32_t stakeTotal) {
    return static_cast<uint32_t>(static_cast<float>(stakeTotal) * 0.3f);
}

Odds oddsOf(uint32_t keepCount) {
    // Levels off at ten keeps: 5 of them give a lean of 0.5, and so odds of 1.3 and 2.25.
    const float lean = std::min(static_cast<float>(keepCount), 10.f) / 10;
    return {1.5f - 0.4f * lean, 1.5f + 1.5f * lean};
}

uint32_t payout(protocol::BetCurrency currency, uint32_t amount, float odds) {
    const double unit = currency == protocol::BetCurrency::Money ? kMoneyUnit : 1;
    // Rounded down and held at the largest 32-bit value, since converting a larger double would be
    // undefined.
    return static_cast<uint32_t>(std::min(std::floor(amount * unit * odds), double{UINT32_MAX}));
}

} // namespace devserver::contest
