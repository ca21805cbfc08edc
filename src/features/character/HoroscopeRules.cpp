/*
 * Predicts the result of a swallow in two steps: the gain from what is eaten, then the level that
 * this gain brings the eater to. Neither step changes a horoscope.
 */
#include "features/character/HoroscopeRules.h"

#include "data/adapters/HoroscopeAdapter.h"

#include <algorithm>

namespace game::HoroscopeRules {

int64_t swallowGain(const HoroscopeAdapter& eaten) {
    return eaten.getID() == SHoroscopeData::kExperienceId ? kStardustExperience : eaten.getLianHuaExp();
}

std::optional<int> swallowLevel(const HoroscopeAdapter& eater, int64_t gain) {
    const int64_t upgrade = eater.getUpgradeTotalExp();
    const int64_t total = int64_t{eater.getCurTotalExp()} + gain;
    // Exactly reaching the threshold does not yet count as a rise.
    if (total <= upgrade)
        return std::nullopt;
    int64_t rest = total - upgrade, threshold = upgrade;
    int level = eater.getLevel();
    // From level 3 with a threshold of 100 and a total of 350, rest is 250. A next threshold of
    // 120 leaves 130 and raises level to 4; one of 200 then leaves -70 and ends the loop, so the
    // answer is 5.
    while (rest > threshold) {
        threshold = HoroscopeAdapter::get_total_exp(eater.getQualityLevel(), level + 1);
        if (threshold == 0)
            break;
        rest -= threshold;
        if (rest < threshold)
            break;
        ++level;
    }
    return std::min(level + 1, CharmRules::kMaxLevel);
}

} // namespace game::HoroscopeRules
