// The star challenge's prices, gates and floor awards, which the client shows and the stand-in charges.
#pragma once

#include <array>
#include <cstdint>

namespace game::StarChallengeRules {

inline constexpr int kLevelNeeded = 30;
inline constexpr uint32_t kReviveGold = 30;
inline constexpr uint32_t kResetGoldStep = 50;
/// What the three buff offers cost, in stars.
inline constexpr std::array<int, 3> kBuffCosts{3, 6, 9};
/// The stars that win the gold award.
inline constexpr int kAwardStars = 5;

inline constexpr int kSweepVipLevel = 5;
/// A sweep needs a best floor of at least this, and clears all but the last kUnsweptFloors below it.
inline constexpr int kSweepBestFloor = 20;
inline constexpr int kUnsweptFloors = 10;

enum class Difficulty { Easy = 0, Middle = 1, Hard = 2 };

/// The entries of a day, by VIP level. Past them a reset costs gold.
int dailyEntries(int vipLevel);
/// 0 while fewer than `daily` entries were used today.
uint32_t resetGold(int used, int daily);
/// The free entries that are left today. A count below none, as a hostile server may send, counts as none used.
int freeEntriesLeft(int used, int daily);
/// What winning a floor at that difficulty earns.
int32_t floorExperience(uint32_t floor, Difficulty difficulty);
int32_t floorMoney(Difficulty difficulty);

} // namespace game::StarChallengeRules
