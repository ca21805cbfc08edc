/*
 * Turns total VIP experience into a level and prices the lucky wheel by that level; levels are
 * clamped before the experience table is summed.
 */
#include "data/rules/VipTables.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace game::VipTables {

int clampLevel(int level) {
    return std::clamp(level, 0, kTopLevel);
}

uint32_t experienceToReach(int level) {
    return std::accumulate(kExperience.begin(), kExperience.begin() + clampLevel(level), uint32_t{0});
}

int levelOf(uint32_t experience) {
    int level = 0;
    // With steps of 60 and 250, a total of 309 gives level 1 and 310 gives level 2.
    while (level < kTopLevel && experience >= experienceToReach(level + 1))
        ++level;
    return level;
}

int freeSpins(int vipLevel) {
    return clampLevel(vipLevel);
}

int spinCost(int vipLevel, uint32_t spinsUsed) {
    if (vipLevel < 1)
        return -1;
    // Signed 64-bit arithmetic lets unused free spins go negative and clamp to 0: at level 3, the
    // third spin is free and the fourth costs 20.
    const int64_t paidSpins = int64_t{spinsUsed} - freeSpins(vipLevel) + 1;
    return static_cast<int>(std::clamp<int64_t>(kSpinPriceStep * paidSpins, 0, std::numeric_limits<int>::max()));
}

} // namespace game::VipTables
