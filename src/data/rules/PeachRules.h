// The peach garden's rules that the client shows and the server keeps: its hours, the games' length and price, and
// the four boxes along the way to the day's goal.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace game::PeachRules {

inline constexpr int kMorningHour = 10, kAfternoonHour = 16;
inline constexpr int kFreeGames = 3;
/// A game shows a wave of peaches every three seconds.
inline constexpr int kWaves = 50, kWaveSeconds = 3, kGameSeconds = kWaves * kWaveSeconds;
inline constexpr int kSpots = 4;
inline constexpr uint32_t kGoal = 20000;
inline constexpr std::array<uint32_t, 4> kBoxThresholds{2000, 6000, 10000, 20000};

constexpr bool isOpenAt(int hour) {
    return hour == kMorningHour || hour == kAfternoonHour;
}

/// Of the game after `played` games today: the first three are free, then 10 gold more each, up to 100.
constexpr uint32_t gamePrice(int played) {
    return played < kFreeGames ? 0 : static_cast<uint32_t>(std::min(10 * played - 20, 100));
}

} // namespace game::PeachRules
