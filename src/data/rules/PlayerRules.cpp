/*
 * Works out experience, allowances and prices as pure functions of their arguments. The experience
 * table is built at compile time, and its range-checked read also protects the progress
 * calculation from dividing by zero.
 */
#include "data/rules/PlayerRules.h"

#include "data/rules/Lookup.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <array>

namespace game::PlayerRules {
namespace {

constexpr uint32_t experienceFactor(int level) {
    return level <= 39 ? 50 : level <= 50 ? 75 : level <= 70 ? 100 : level <= 80 ? 125 : level <= 90 ? 150 : 175;
}

constexpr auto kExperienceNeeded = [] {
    std::array<uint32_t, kMaxLevel + 1> needed{};
    // Each entry builds on the one before: level 1 needs 50 * 1 = 50, level 2 needs 50 + 50 * 4 =
    // 250.
    for (int level = 1; level <= kMaxLevel; ++level)
        needed[level] = needed[level - 1] + experienceFactor(level) * level * level;
    return needed;
}();

} // namespace

uint32_t experienceNeeded(int level) {
    return valueAt(kExperienceNeeded, level);
}

float getCharacterExpProgress(int level, uint32_t experience) {
    constexpr uint64_t kSteps = 10000;
    const uint32_t needed = experienceNeeded(level);
    if (needed == 0) {
        engine::logLine("Level %d has no experience to reach", level);
        return 0;
    }
    // The 64-bit step count keeps the product from overflowing, and the integer division cuts to
    // whole steps: 125 of 250 gives 5000, so 0.5.
    return static_cast<float>(experience * kSteps / needed) / kSteps;
}

int seatsAllowed(int level) {
    static constexpr std::array kSeatLevels{0, 5, 30, 45, 50, 60, 70, 80, 90};
    // Counts the entries not above the level, so level 30 gives 3 seats and level 29 gives 2.
    return static_cast<int>(std::ranges::upper_bound(kSeatLevels, level) - kSeatLevels.begin());
}

bool isVipOutOfTime(const protocol::SCommunityVIPInfo& vip, protocol::SCommunityTimeInfo now) {
    const auto [date, time] = vip.expiry;
    // Dates compare first and times only on equal dates; the very moment of expiry already counts
    // as out of time.
    return date > protocol::SCommunityTimeInfo::kEmptyDate && std::pair(date, time) <= std::pair(now.date, now.time);
}

int getVimBuyCount(int vipLevel) {
    return valueForLevel(std::array{1, 1, 1, 6, 6, 21, 21, 46, 46, 46, 46, 46}, vipLevel, 1);
}

int getUseWealthCount(int vipLevel) {
    return valueForLevel(std::array{3, 5, 7, 9, 30, 30, 50, 50, 100, 200, 300, 600}, vipLevel, 1);
}

int getMoneyTreeNormalCount(int vipLevel) {
    return valueForLevel(std::array{3, 5, 7, 9, 12, 15, 18, 22, 25, 30}, vipLevel, 50);
}

int vimPriceInGold(int purchasesToday) {
    // Each row holds up to and including its count: purchases 1 to 5 cost 40, and from 46 on there
    // is no price.
    constexpr std::pair<int, int> kPrices[] = {{0, 20}, {5, 40}, {20, 80}, {45, 200}};
    for (const auto& [mostPurchases, gold] : kPrices)
        if (purchasesToday <= mostPurchases)
            return gold;
    return -1;
}

int worshipPriceInGold(uint32_t usesToday) {
    // Rises by 2 per use and stays at 30 from the 15th worship; 64 bits keep the largest count
    // from wrapping.
    return static_cast<int>(std::min<int64_t>(2 * (int64_t{usesToday} + 1), 30));
}

int worshipMoney(int level) {
    return static_cast<int>(400 * int64_t{level} + 154000);
}

int moneyTreeSkipPriceInGold(int secondsLeft) {
    constexpr int kSecondsPerGold = 6 * 60;
    return std::max(secondsLeft / kSecondsPerGold, 1);
}

int bagUnlockPriceInGold(int unlockedCount, int lastIndex) {
    constexpr int kLastFreeGrid = 20, kLastGrid = 47;
    if (lastIndex < 0 || lastIndex > kLastGrid)
        return -1;
    int gold = 0;
    // The count of open grids is also the index of the first closed one. Opening 21 to 23 costs 1
    // + 2 + 3 = 6.
    for (int index = unlockedCount; index <= lastIndex; ++index)
        gold += index - kLastFreeGrid;
    return gold;
}

bool is_pet_from_activity(int libId) {
    return libId == 21 || (libId >= 152 && libId <= 199);
}

} // namespace game::PlayerRules
