// The stand-in's rules of the cross-server contest: the daily windows and their phases, the prices, prizes and odds.
#pragma once

#include "protocol/community/CrossServerMessages.h"

#include <chrono>

namespace devserver::contest {

using Time = std::chrono::sys_seconds;
using protocol::CrossStateNotice;

inline constexpr int kStages = protocol::kTopCrossStage + 1;
/// The contest opens twice a day, at the hours that the client's daily events list: 11:00 to 12:30 and 17:00 to
/// 18:30. Each window takes bets for its first half hour and challenges for the hour after.
inline constexpr std::chrono::minutes kOpenings[] = {std::chrono::hours(11), std::chrono::hours(17)};
inline constexpr std::chrono::minutes kBettingTime{30}, kBattleTime{60};
/// The client shows the betting phase ending this long before the time left that it is sent: the challenges' hour.
inline constexpr int32_t kBettingLead = 3600;
static_assert(std::chrono::seconds(kBattleTime).count() == kBettingLead);
inline constexpr uint32_t kMinLevel = 30;
/// Of a money bet, as the client counts it.
inline constexpr uint32_t kMoneyUnit = 100'000;

CrossStateNotice::State phaseAt(Time now);
/// What the client counts down: the rest of the window, of which the client takes the challenges' hour off while bets
/// are taken. 0 while the contest is closed.
float secondsLeft(Time now);

inline uint32_t stageLevel(int stage) {
    return 30 + 10 * static_cast<uint32_t>(stage);
}
inline uint32_t challengePrice(int stage) {
    return 60'000 + 20'000 * static_cast<uint32_t>(stage);
}
/// What the champion's details promise to the one who takes the stage, out of the stakes on it; the client works it
/// out in single precision, and so the stand-in does too.
uint32_t prizeOf(uint32_t stakeTotal);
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
