/*
 * Checks the order of the touch priorities as plain numbers, without a stage: the lower number is
 * asked first.
 */
#include "ui/TouchPriorities.h"

#include <gtest/gtest.h>

#include <iterator>

namespace game {
namespace {

TEST(TouchPriorities, StackFromTheDialogsDownToTheCityMap) {
    using namespace TouchPriority;
    // Each is asked before the next: the global layers top-most first, then whatever lies in a scene.
    const int stack[] = {kGlobalDialog,
                         kCheckBoxDialog,
                         kAttributeDetails,
                         kRestingBox,
                         kDailyActivityRows,
                         kDailyActivity,
                         kStorySkip,
                         kStory,
                         kDialog,
                         kBossResult,
                         kReplay,
                         kSweep,
                         kMissions,
                         kChatName,
                         kChat,
                         kHud,
                         kHudBlocker,
                         kNpc,
                         kCityMap};
    // Comparing neighbours is enough, because a strict rise from each entry to the next orders the
    // whole list. Equal numbers fail too. The printed index is that of the upper of the two.
    for (size_t above = 0; above + 1 < std::size(stack); ++above)
        EXPECT_LT(stack[above], stack[above + 1]) << above;
    // Kept out of the list because its place is fixed only between the blocker and the city map,
    // not in relation to kNpc.
    EXPECT_LT(kBossHud, kCityMap);
    EXPECT_GT(kBossHud, kHudBlocker);
}

} // namespace
} // namespace game
