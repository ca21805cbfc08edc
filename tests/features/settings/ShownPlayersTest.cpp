/*
 * Checks how the slider turns a finger's place into a knob position, and a knob position into a
 * count of players and back.
 */
#include "features/settings/ShownPlayers.h"

#include <gtest/gtest.h>

namespace game::ShownPlayers {
namespace {

// A track from 100 to 360 with a knob 40 wide: its centre travels from 120 to 340.
constexpr Track kTrack{100, 260, 40};

TEST(ShownPlayers, TheKnobStaysOnTheTrackAndItsEndsMeanNoneAndTheMost) {
    const std::pair<float, std::optional<float>> moves[] = {
        {119, std::nullopt}, {120, 120}, {230, 230}, {340, 340}, {341, std::nullopt}, {100, std::nullopt}};
    for (const auto& [finger, knob] : moves)
        EXPECT_EQ(knobFor(kTrack, finger), knob) << finger;
    EXPECT_EQ(countAt(kTrack, 120), 0);
    EXPECT_EQ(countAt(kTrack, 230), 25);
    EXPECT_EQ(countAt(kTrack, 340), kMost);
    // The travel of 220 holds 50 steps of 4.4 each. 2.3 past the start is over half a step and
    // rounds to 1, 2.1 is under it and rounds to 0.
    EXPECT_EQ(countAt(kTrack, 122.3f), 1);
    EXPECT_EQ(countAt(kTrack, 122.1f), 0);
}

TEST(ShownPlayers, EveryCountIsShownWhereItIsReadBackAndStrayOnesAtTheEnds) {
    for (int count = 0; count <= kMost; ++count)
        EXPECT_EQ(countAt(kTrack, knobAt(kTrack, count)), count);
    EXPECT_EQ(knobAt(kTrack, -3), 120);
    EXPECT_EQ(knobAt(kTrack, 80), 340);
    // A knob as wide as its track has no travel to divide by, and the count is 0.
    EXPECT_EQ(countAt({100, 40, 40}, 120), 0);
}

} // namespace
} // namespace game::ShownPlayers
