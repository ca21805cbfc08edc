/*
 * Splits a player's experience into the part gained within the level and the part still missing,
 * with separate cases for level 1 below its threshold, the top level and the rest.
 */
#include "features/shop/VipProgress.h"

#include "data/rules/VipTables.h"

#include <algorithm>

namespace game {

using namespace VipTables;

VipProgress vipProgress(int level, uint32_t experience) {
    VipProgress progress;
    progress.level = clampLevel(level);
    // Keeps the index inside the table at the top level, which has no next span.
    const int shown = std::min(progress.level, kTopLevel - 1);
    progress.belowThreshold = progress.level == 1 && experience < kExperience[0];
    if (progress.belowThreshold) {
        progress.within = experience;
        progress.toNext = kExperience[0] - experience;
    } else if (progress.level == kTopLevel) {
        progress.within = kExperience[kTopLevel - 1];
    } else {
        const uint32_t start = experienceToReach(progress.level);
        // Both differences are guarded, as unsigned values would wrap below zero. With a start of
        // 100, a span of 200 and 150 experience, 50 lie within, 150 are missing and the bar is a
        // quarter full.
        progress.within = experience > start ? experience - start : 0;
        const uint32_t levelSpan = kExperience[progress.level];
        progress.toNext = levelSpan > progress.within ? levelSpan - progress.within : 0;
    }
    progress.span = kExperience[progress.belowThreshold ? 0 : shown];
    // Level 1 below its threshold fills the bar by the next level's span, as the label does not.
    progress.filled = std::min(1.f, static_cast<float>(progress.within) / static_cast<float>(kExperience[shown]));
    progress.nextLevel = progress.belowThreshold ? progress.level : std::min(progress.level + 1, kTopLevel);
    return progress;
}

} // namespace game
