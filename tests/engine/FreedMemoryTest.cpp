/*
 * Counts live objects from their highest number and reports when a whole screen's worth has gone.
 */
#include "engine/base/FreedMemory.h"

#include "engine/scene/Node.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(FreedMemory, GoesBackOnceAScreensWorthOfObjectsHasGoneSinceTheMost) {
    FreedMemory memory;
    std::vector<Ptr<Node>> screen(FreedMemory::kScreenOfObjects);
    std::ranges::generate(screen, [] { return make<Node>(); });
    EXPECT_FALSE(memory.afterFrame());

    screen.resize(1);
    EXPECT_FALSE(memory.afterFrame()) << "one object short of a screen";
    screen.push_back(make<Node>());
    // From the most, N, down to 1 is N - 1 gone. One more comes and both go, which makes N, though
    // the frame before saw one object left.
    screen.resize(0);
    EXPECT_TRUE(memory.afterFrame()) << "counted from the most, not from the last frame";
    EXPECT_FALSE(memory.afterFrame()) << "counted afresh from what is left";
}
