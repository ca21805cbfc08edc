/*
 * Checks effects that travel along a rectangle by sampling a node's position at chosen times and
 * comparing it with the expected corners and midpoints. The y axis points up, so the top-left
 * corner of a rectangle is (x, y + height).
 */
#include "ui/images/Effects.h"

#include "engine/particles/ParticleEmitter.h"
#include "ui/Kit.h"

namespace game {
namespace {

using testing::Pointwise;

// Compares a pair of points, the actual and the expected one, with a tolerance of 0.1 for rounding
// in the animation.
MATCHER(Near, "") {
    return distance(std::get<0>(arg), std::get<1>(arg)) < 0.1f;
}

/// Where the node is at each of the times, in seconds from the start.
std::vector<Vec2> track(Kit& kit, const Node& node, std::initializer_list<float> times) {
    // The times count from the start but run() takes a step, so the difference is run. The times
    // must therefore be in rising order.
    std::vector<Vec2> points;
    float now = 0;
    for (const float time : times) {
        kit.run(time - now);
        now = time;
        points.push_back(node.position());
    }
    return points;
}

TEST_F(Kit, ARunAlongARectangleGoesClockwiseFromTheTopLeftAtAnEvenPaceForEver) {
    const auto runner = scene().addChild(make<Node>());
    ImageResource::runAlongRect(*runner, {100, 100, 200, 100}, 3);
    // The edge is 600 long and a lap takes 3 seconds, so the node covers 200 a second: 1.25 s is
    // 250 along, 50 below the top-right corner. The last two points show the second lap.
    const std::vector<Vec2> lap{{100, 200}, {200, 200}, {300, 200}, {300, 150}, {300, 100},
                                {200, 100}, {100, 100}, {100, 200}, {200, 200}};
    EXPECT_THAT(track(*this, *runner, {0, 0.5f, 1, 1.25f, 1.5f, 2, 2.5f, 3, 3.5f}), Pointwise(Near(), lap));

    const auto quick = scene().addChild(make<Node>());
    // With a lap time of 0 the node still moves, at one lap a second: a quarter of a second takes
    // it along one side.
    ImageResource::runAlongRect(*quick, {0, 0, 100, 100}, 0);
    EXPECT_THAT(track(*this, *quick, {0.25f, 0.5f, 1}),
                Pointwise(Near(), std::vector<Vec2>{{100, 100}, {100, 0}, {0, 100}}));
}

TEST_F(Kit, AButtonsSparksTraceItsEdgeInsideTheInset) {
    const auto button = scene().place(make<Node>(), {400, 240});
    button->setContentSize({120, 40});
    const auto sparks = button->addChild(ImageResource::createEffectForGiftButton(*button, 1));
    // The inset is 10 at the sides and 5 at the top and bottom, so the path in the 120 x 40 button
    // spans 10 to 110 and 5 to 35. Half a lap later the sparks are at the opposite corner.
    EXPECT_EQ(sparks->position(), Vec2(10, 35));
    run(0.5f);
    EXPECT_THAT(std::vector{sparks->position()}, Pointwise(Near(), std::vector<Vec2>{{110, 5}}));
    EXPECT_GT(dynamic_cast<ParticleEmitter&>(*sparks).particleCount(), 0u);
}

} // namespace
} // namespace game
