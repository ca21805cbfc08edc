/*
 * Checks the numbers on the city's icons and the steps by which counters run towards a new value.
 * The badge tests write straight into the shared battle controller, which the rules read.
 */
#include "features/city/HudRules.h"

#include "features/battle/BattleController.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using HudRules::IconState;

TEST(HudRules, TheArenaBadgeCountsOnlyFreeChallenges) {
    constexpr int kMost = std::numeric_limits<int>::max(), kLeast = std::numeric_limits<int>::min();
    // The first 15 are not counted, so 16 shows 1. For the smallest int the subtraction itself
    // would overflow, so the result must be held at 0.
    for (const auto& [count, number] :
         {std::pair{0, 0}, {15, 0}, {16, 1}, {30, 15}, {kLeast, 0}, {kMost, kMost - 15}}) {
        battleController().arena.shownCount = count;
        EXPECT_EQ(HudRules::stateOf(FunctionId::Arena), (IconState{true, number})) << count;
    }
    EXPECT_FALSE(HudRules::stateOf(FunctionId::Settings));
}

TEST(HudRules, AnyCountOfStarChallengesUsedLeavesANumberInRange) {
    constexpr int kMost = std::numeric_limits<int>::max(), kLeast = std::numeric_limits<int>::min();
    // Subtracting a hugely negative count would overflow as well; the number left stops at the
    // largest int.
    for (const auto& [used, left] : {std::pair{kLeast, kMost}, {kMost, 0}}) {
        battleController().starChallenge.entriesUsed = used;
        EXPECT_EQ(HudRules::stateOf(FunctionId::StarChallenge)->number, left) << used;
    }
    // The controller is shared, so the extreme value must not stay behind for other tests.
    battleController().starChallenge.entriesUsed = 0;
}

TEST(HudRules, LargerRisesCountUpInLargerSteps) {
    EXPECT_EQ(HudRules::moneyStep(5000, 10), 1);
    EXPECT_EQ(HudRules::moneyStep(9999, 400), 20);
    // The same 400 jumps from a step of 20 to one of 5000 once the first argument reaches 10,000.
    EXPECT_EQ(HudRules::moneyStep(10'000, 400), 5000);
    EXPECT_EQ(HudRules::moneyStep(900'000, 200'000), 10'000);
    EXPECT_EQ(HudRules::moneyStep(9'000'000, 5'000'000), 138'000);
    for (const auto& [rise, step] : {std::pair{-30, -1}, {49, 1}, {50, 4}, {199, 4}, {200, 10}})
        EXPECT_EQ(HudRules::goldStep(rise), step) << rise;
    for (const auto& [left, step] : {std::pair{50, 1}, {51, 11}, {10'000'000, 11'111}, {10'000'001, 111'111}})
        EXPECT_EQ(HudRules::fightPowerStep(left), step) << left;
}

} // namespace
} // namespace game
