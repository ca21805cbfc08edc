/*
 * Checks that a guide's pointer touches the edge of its target on the proper side, and that a
 * second guide with the same tag takes the first one's place.
 */
#include "ui/widgets/GuideMaker.h"

#include "ui/Kit.h"

namespace game {
namespace {

TEST_F(Kit, AGuideStandsBesideItsTargetAndReplacesTheLastOne) {
    constexpr int kTag = 7;
    // The container is off the origin, so mixing up its coordinates with the world's would show in
    // the boxes below.
    const auto container = scene().place(make<Node>(), {30, 10});
    const auto target = scene().place(make<Node>(), {300, 200});
    target->setContentSize({80, 40});
    const auto pointerBox = [&](GuidePointer kind) {
        GuideMaker::MakeGuideByTargetNode(*container, *target, kTag, {.pointer = kind});
        return container->childByTag(kTag)->children().front()->worldBox();
    };

    // The target spans 300 to 380 across and its middle is at y = 220. The pointer that drags left
    // starts at 380, and the one that touches rightwards ends at 300.
    const Rect right = pointerBox(GuidePointer::DragLeft), left = pointerBox(GuidePointer::TouchRight);
    EXPECT_FLOAT_EQ(right.x, 380);
    EXPECT_FLOAT_EQ(right.centre().y, 220);
    EXPECT_FLOAT_EQ(left.x + left.width, 300);
    EXPECT_EQ(container->children().size(), 1u);
}

} // namespace
} // namespace game
