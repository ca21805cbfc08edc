#include "data/rules/VipTables.h"
#include "features/shop/VIPController.h"
#include "features/shop/VipProgress.h"
#include "features/shop/WheelSpin.h"

#include <gmock/gmock.h>

namespace game {
namespace {

TEST(VipLevels, BeginAtTheRunningTotalOfTheirExperience) {
    EXPECT_EQ(VipTables::experienceToReach(0), 0u);
    EXPECT_EQ(VipTables::experienceToReach(3), 810u);
    EXPECT_EQ(VipTables::experienceToReach(6), 9310u);
    EXPECT_EQ(VipTables::experienceToReach(99), VipTables::experienceToReach(12));
    for (auto [points, level] : {std::pair{0u, 0}, {59u, 0}, {60u, 1}, {980u, 3}, {9310u, 6}, {19309u, 6}})
        EXPECT_EQ(VipTables::levelOf(points), level) << points;
    EXPECT_EQ(VipTables::levelOf(UINT32_MAX), 12);
}

TEST(VipProgress, FillsTheBarWithinTheLevel) {
    struct Row {
        int level;
        uint32_t points;
        uint32_t within, toNext, span;
        int nextLevel;
    };
    for (const Row& row : std::initializer_list<Row>{{0, 0, 0, 60, 60, 1},
                                                     // Level 1 held without its experience counts towards level 1.
                                                     {1, 40, 40, 20, 60, 1},
                                                     {1, 100, 40, 210, 250, 2},
                                                     {3, 900, 90, 910, 1000, 4},
                                                     {12, 2'000'000, 500000, 0, 500000, 12},
                                                     // Past the tables: the top level.
                                                     {13, 2'000'000, 500000, 0, 500000, 12},
                                                     // Fewer points than the level takes: an empty bar, not a wrap.
                                                     {6, 5000, 0, 10000, 10000, 7}}) {
        const VipProgress progress = vipProgress(row.level, row.points);
        EXPECT_EQ(std::tie(progress.within, progress.toNext, progress.span, progress.nextLevel),
                  std::tie(row.within, row.toNext, row.span, row.nextLevel))
            << row.level << " " << row.points;
        EXPECT_LE(progress.filled, 1.f);
    }
    // The label counts to 60, the bar to the next level's 250.
    EXPECT_FLOAT_EQ(vipProgress(1, 40).filled, 40.f / 250);
}

TEST(LuckyWheel, ALevelBeyondTheTablesSpinsAsTheTopLevel) {
    VIPController vip;
    vip.rotationUsed = 12;
    EXPECT_EQ(vip.getRotationCost(40), 20);
    EXPECT_EQ(vip.getRotationFreeTimes(40), 0);
}

/// Runs the spin until it stops, and tells the lit cells in order. The server names `result` after `ticksToReply`.
std::vector<int> spinUntilStopped(WheelSpin& spin, int result, int ticksToReply) {
    std::vector<int> lit;
    spin.start();
    for (int tick = 0; spin.isSpinning() && tick < 1000; ++tick) {
        spin.tick(tick >= ticksToReply ? result : -1);
        lit.push_back(spin.litCell());
    }
    return lit;
}

TEST(WheelSpin, SpeedsUpThenSlowsDownOntoTheServersCell) {
    for (int result = 0; result < WheelSpin::kCells; ++result) {
        for (const int ticksToReply : {0, 3, 80}) {
            WheelSpin spin(5);
            const std::vector<int> lit = spinUntilStopped(spin, result, ticksToReply);
            EXPECT_EQ(spin.stage(), WheelSpin::Stage::Stopped);
            EXPECT_EQ(lit.back(), result) << result << " after " << ticksToReply;
            // Each tick lights the next cell round.
            for (size_t i = 1; i < lit.size(); ++i)
                ASSERT_EQ(lit[i], (lit[i - 1] + 1) % WheelSpin::kCells);
        }
    }
}

TEST(WheelSpin, StepsAtTheIntervalsOfEachPhase) {
    WheelSpin spin(0);
    spin.start();
    std::vector<float> intervals{spin.interval()};
    for (int tick = 0; spin.isSpinning(); ++tick) {
        spin.tick(tick > 60 ? 2 : -1);
        if (spin.interval() != intervals.back())
            intervals.push_back(spin.interval());
    }
    EXPECT_THAT(intervals, testing::ElementsAre(0.5f, 0.3f, 0.1f, 0.08f, 0.05f, 0.02f, 0.05f, 0.1f, 0.5f));
}

TEST(WheelSpin, ASecondSpinWaitsForItsOwnCell) {
    WheelSpin spin(0);
    spinUntilStopped(spin, 6, 0);
    spin.start();
    // The last spin's cell is not this one's: the wheel runs on until the server names one.
    for (int tick = 0; tick < 200; ++tick)
        spin.tick(-1);
    EXPECT_EQ(spin.stage(), WheelSpin::Stage::SpeedingUp);
    EXPECT_EQ(spin.target(), -1);
    spin.abandon();
    EXPECT_FALSE(spin.isSpinning());
}

} // namespace
} // namespace game
