// The stand-in's rules of the cross-server contest: the daily phases, the prices and the odds.
#pragma once

#include "protocol/community/CrossServerMessages.h"

#include <chrono>

namespace devserver::contest {

using Time = std::chrono::sys_seconds;
using protocol::CrossStateNotice;

inline constexpr int kStages = protocol::kTopCrossStage + 1;
/// Bets are taken in the morning, and challenges from noon to midnight.
inline constexpr std::chrono::hours kBattlesFrom{12};
/// The client shows the betting phase ending this long before the time left that it is sent.
inline constexpr int32_t kBettingLead = 3600;
inline constexpr uint32_t kMinLevel = 30;
/// Of a money bet, as the client counts it.
inline constexpr uint32_t kMoneyUnit = 100'000;

CrossStateNotice::State phaseAt(Time now);
/// What the client counts down.
float secondsLeft(Time now);

inline uint32_t stageLevel(int stage) {
    return 30 + 10 * static_cast<uint32_t>(stage);
}
inline uint32_t challengePrice(int stage) {
    return 60'000 + 20'000 * static_cast<uint32_t>(stage);
}
/// A player may fight for the stages up to the own level.
inline bool mayChallenge(uint32_t playerLevel, int stage) {
    return stage >= 0 && stage < kStages && playerLevel >= stageLevel(stage);
}

/// The odds lean towards the champion who has kept the stage more often.
struct Odds {
    float keeps = 1, loses = 1;
};
Odds oddsOf(uint32_t keepCount);
/// What a bet pays, in its own currency: money bets pay money, though they are placed in units.
uint32_t payout(protocol::BetCurrency currency, uint32_t amount, float odds);

} // namespace devserver::contest
