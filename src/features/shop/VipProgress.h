// How far a player's VIP experience has come within the level, as the VIP screen's bar and lines show it.
#pragma once

#include <cstdint>

namespace game {

struct VipProgress {
    /// 0 to the top level.
    int level = 0;
    /// Level 1 held without the experience that it takes: the bar counts towards level 1 itself.
    bool belowThreshold = false;
    uint32_t within = 0;
    /// Unused at the top level.
    uint32_t toNext = 0;
    /// The bar label's total.
    uint32_t span = 0;
    /// How much of its length the bar fills, 0 to 1.
    float filled = 0;
    /// The level that the next-level badge names.
    int nextLevel = 0;

    bool operator==(const VipProgress&) const = default;
};

/// Experience below the level's start counts as none, rather than running the bar round.
VipProgress vipProgress(int level, uint32_t experience);

} // namespace game
