/*
 * Tests the contest's arithmetic at the edges of its ranges: scroll offset, countdown, page count,
 * bets and challenge cost. The functions work on plain numbers, so no contest has to be set up.
 */
#include "features/battle/ContestRules.h"

#include <gtest/gtest.h>

#include <cmath>

namespace game {
namespace {

using namespace ContestRules;
using protocol::BetCurrency;

TEST(ContestRules, TheTableStartsWithThePlayersStageThirdFromTheLeftAsFarAsItGoes) {
    // From level 60 on, each ten levels scroll 150 further, so 170 gives 12 x 150 = 1800. It stops
    // at 1950, the value for 180.
    const std::pair<uint32_t, float> cases[] = {{1, 0},     {59, 0},      {60, -150},   {69, -150},
                                                {70, -300}, {170, -1800}, {180, -1950}, {250, -1950}};
    for (const auto& [level, offset] : cases)
        EXPECT_EQ(firstScrollOffset(level), offset) << level;
}

TEST(ContestRules, TheBettingCountDownEndsAnHourEarlyAndNeverShowsBelowNothing) {
    EXPECT_EQ(shownSeconds(7200.9f, false), 3600);
    EXPECT_EQ(shownSeconds(3599, false), 0);
    EXPECT_EQ(shownSeconds(3599, true), 3599);
    EXPECT_EQ(shownSeconds(-5, true), 0);
    // Neither NaN nor 1e30 can be converted to int with a defined result, so both must be caught
    // before the cast.
    EXPECT_EQ(shownSeconds(std::nanf(""), true), 0) << "a hostile server's count";
    EXPECT_EQ(shownSeconds(1e30f, true), INT32_MAX);
}

TEST(ContestRules, HallPagesHoldFourCardsAndAnEmptyHallHasOne) {
    for (const auto& [entries, pages] : {std::pair<size_t, int>{0, 1}, {1, 1}, {4, 1}, {5, 2}, {8, 2}, {9, 3}})
        EXPECT_EQ(hallPageCount(entries), pages) << entries;
}

TEST(ContestRules, MoneyIsBetInWholeUnitsAndTheAmountStaysWithinOneAndThePurse) {
    // A unit of money is 100'000, so 250'000 makes 2 and the remainder is not bet.
    EXPECT_EQ(betMaximum(BetCurrency::Money, 250'000, 7), 2u);
    EXPECT_EQ(betMaximum(BetCurrency::Money, 99'999, 7), 0u);
    EXPECT_EQ(betMaximum(BetCurrency::Gold, 250'000, 7), 7u);

    EXPECT_EQ(stepAmount(AmountStep::Less, 1, 5), 1u);
    EXPECT_EQ(stepAmount(AmountStep::Less, 3, 5), 2u);
    EXPECT_EQ(stepAmount(AmountStep::More, 5, 5), 5u);
    // The purse outranks the minimum of 1.
    EXPECT_EQ(stepAmount(AmountStep::More, 1, 0), 0u) << "an empty purse bets nothing";
    EXPECT_EQ(stepAmount(AmountStep::Most, 1, 9), 9u);
}

TEST(ContestRules, AChallengeCostsMoreForEveryStage) {
    EXPECT_EQ(challengeCost(0), 60'000u);
    // 340'000 more over 17 stages, or 20'000 a stage.
    EXPECT_EQ(challengeCost(17), 400'000u);
    EXPECT_EQ(stageLevel(17), 200);
}

} // namespace
} // namespace game
