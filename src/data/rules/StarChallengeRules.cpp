#include "data/rules/StarChallengeRules.h"

#include <algorithm>
#include <limits>

namespace game::StarChallengeRules {

int dailyEntries(int vipLevel) {
    static constexpr std::array kEntries{1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 6, 7};
    return kEntries[vipLevel >= 0 && vipLevel < std::ssize(kEntries) ? vipLevel : 0];
}

uint32_t resetGold(int used, int daily) {
    return used < daily ? 0 : static_cast<uint32_t>(used - daily + 1) * kResetGoldStep;
}

int freeEntriesLeft(int used, int daily) {
    return used < daily ? daily - std::max(used, 0) : 0;
}

int32_t floorExperience(uint32_t floor, Difficulty difficulty) {
    static constexpr std::array kShares{0.6, 0.8, 1.0};
    const double hard = static_cast<double>(floor) * floor * 5 + 4000;
    // A floor that no tower has, as a hostile reply may name, earns the most that the figure holds.
    return static_cast<int32_t>(
        std::min(hard * kShares[static_cast<size_t>(difficulty)], double{std::numeric_limits<int32_t>::max()}));
}

int32_t floorMoney(Difficulty difficulty) {
    return 2000 + 1000 * static_cast<int32_t>(difficulty);
}

} // namespace game::StarChallengeRules
