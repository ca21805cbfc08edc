/*
 * Checks the small sums behind the gem screens: the amount a slider stands for, the gems that a
 * stock of stones yields, and the rank a hole asks for.
 */
#include "data/rules/GemRules.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using namespace GemRules;

TEST(GemRules, TheSliderRoundsToTheNearestAmountAndNeverGivesLessThanOne) {
    struct Slide {
        int maximum;
        float offset, travel;
        int amount;
    };
    // The amount is the maximum times offset over travel, rounded, then raised to at least 1. For
    // 5 at 30 of 100 that is 1.5, so 2; at 9 it is 0.45, so 0 and then 1. A travel of 0 also gives
    // 1 and must not be divided by.
    for (const Slide& slide : {
             Slide{5, 0, 100, 1},
             Slide{5, 9, 100, 1},
             Slide{5, 30, 100, 2},
             Slide{5, 50, 100, 3},
             Slide{5, 100, 100, 5},
             Slide{2, 24, 100, 1},
             Slide{2, 26, 100, 1},
             Slide{2, 76, 100, 2},
             Slide{0, 100, 100, 1},
             Slide{3, 10, 0, 1},
         }) {
        EXPECT_EQ(sliderAmount(slide.maximum, slide.offset, slide.travel), slide.amount)
            << slide.maximum << " at " << slide.offset << " of " << slide.travel;
    }
}

TEST(GemRules, FiveStonesOfTheBagAndTheWarehouseTogetherMakeOneGem) {
    EXPECT_EQ(composeMaxAmount(7, 3), 2);
    EXPECT_EQ(composeMaxAmount(4, 0), 0);
    EXPECT_EQ(composeMaxAmount(4, 6), 2);
    // The negative count is taken as 0 before adding; summed as it is, -3 + 5 would give no gem at
    // all.
    EXPECT_EQ(composeMaxAmount(-3, 5), 1) << "a count that cannot be is none";
    EXPECT_EQ(holeRank(0), std::nullopt);
    EXPECT_EQ(holeRank(1), 1);
    EXPECT_EQ(holeRank(3), 4);
    EXPECT_EQ(holeRank(4), std::nullopt);
}

} // namespace
} // namespace game
