/*
 * Tests what a drag between the lineup and the waiting list does to both. Each drop returns a
 * verdict and changes the formation in place only when it is allowed, so the tests compare the
 * verdict and the contents together.
 */
#include "features/battle/Formation.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using enum Formation::Drop;

// The hero has the same database id as the first pet.
constexpr int kHero = 7, A = 100000007, B = 100000002, C = 100000003, D = 100000004;

TEST(Formation, ADropMovesSwapsOrIsRefused) {
    struct Case {
        // Positions 0 to 8 are seats and those from 9 on are list places, so 10 is C, the second
        // in the list. In the lineup, 1 marks an open seat.
        int from, to;
        Formation::Drop result;
        // The defaults equal the starting formation, so a case that names no contents expects no
        // change.
        protocol::Lineup seats = {kHero, A, 1};
        std::vector<int> list = {B, C, D};
    };
    const Case cases[] = {
        {10, 2, LineupChanged, {kHero, A, C}, {B, D}},
        {10, 1, LineupChanged, {kHero, C, 1}, {B, A, D}},
        {1, 16, LineupChanged, {kHero, 1, 1}, {B, C, D, A}},
        {0, 1, LineupChanged, {A, kHero, 1}},
        {9, 11, ListRearranged, {kHero, A, 1}, {D, C, B}},
        {0, 9, HeroMustStay},
        {0, 16, HeroMustStay},
        {9, 0, HeroMustStay},
        {9, 3, Refused},
        {9, 16, Refused},
        {1, 1, Refused},
    };
    for (const Case& expected : cases) {
        Formation formation{{kHero, A, 1}, {B, C, D}};
        const auto result = formation.drop(expected.from, expected.to);
        EXPECT_EQ(std::tie(result, formation.seats, formation.list),
                  std::tie(expected.result, expected.seats, expected.list))
            << expected.from << " to " << expected.to;
    }
}

TEST(Formation, ASixthFighterCanOnlyTakeAnothersSeat) {
    Formation formation{{kHero, A, B, C, D, 1}, {D + 1}};
    // This drop must leave the formation alone, as the next one picks up the same pet from
    // position 9.
    EXPECT_EQ(formation.drop(9, 5), Full);
    EXPECT_EQ(formation.drop(9, 4), LineupChanged);
}

} // namespace
} // namespace game
