/*
 * Runs actions, schedules and timers on a clock that the tests advance by hand, so that the
 * outcomes are exact. Most tests start something on the one sprite, let a frame of a chosen length
 * pass, and compare the sprite's state or the recorded calls. Long frames are used on purpose, to
 * show what happens when an end or an interval is overshot.
 */
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace engine::action;
using namespace std::chrono_literals;

namespace {

struct Actions : testing::Test, support::Stage {
    // The whole duration reaches the director as a single update, however long it is.
    void frameOf(Clock::Duration duration) {
        clock.advance(duration);
        director.update();
    }

    Ptr<Sprite> node = scene().place(make<Sprite>(), {100, 100});
};

TEST_F(Actions, PathsPassThroughTheirMiddleAndEndOnTheirTarget) {
    const std::vector<std::pair<Action, Vec2>> paths = {
        {moveTo(1, {200, 100}), {150, 100}},
        {moveBy(1, {100, 0}), {150, 100}},
        {jumpTo(1, {200, 100}, 40, 1), {150, 140}},
        {jumpBy(1, {100, 0}, 40, 2), {150, 100}},
        {bezierTo(1, {100, 180}, {200, 180}, {200, 100}), {150, 160}},
        {bezierBy(1, {0, 80}, {100, 80}, {100, 0}), {150, 160}},
        {spawn({moveBy(0.5f, {40, 0}), moveBy(1, {60, 0})}), {170, 100}},
    };
    // Half a second is the middle of each path. The bezier is at height 100/8 + 3*180/8 + 3*180/8
    // + 100/8 = 160, and the double jump has just landed. The spawn has finished its 40 and half
    // of its 60. The next frame overshoots by 0.4 s and must still stop on the target.
    for (const auto& [path, middle] : paths) {
        node->setPosition({100, 100});
        node->runAction(path);
        frameOf(500ms);
        EXPECT_EQ(node->position(), middle);
        frameOf(900ms);
        EXPECT_EQ(node->position(), Vec2(200, 100));
        EXPECT_FALSE(node->hasActions());
    }
}

TEST_F(Actions, AReversedGroupUndoesTheGroup) {
    const Action there =
        sequence({spawn({rotateBy(1, 270), scaleBy(0.5f, 2), fadeOut(1)}), repeat(moveBy(0.25f, {5, 0}), 4)});
    // Each half lasts 2 s, one for the spawn and one for four moves of 5, and each passes in one
    // frame.
    node->runAction(sequence({there, there.reversed()}));
    frameOf(2s);
    EXPECT_EQ(std::tuple(node->position(), node->rotation(), node->scale(), node->opacity()),
              std::tuple(Vec2(120, 100), 270.f, Vec2(2, 2), 0));
    frameOf(2s);
    EXPECT_EQ(std::tuple(node->position(), node->rotation(), node->scale(), node->opacity()),
              std::tuple(Vec2(100, 100), 0.f, Vec2(1, 1), 255));
}

TEST_F(Actions, EmptyActionsEndAtOnceAndAnEndlessEmptyOneDoesNotHang) {
    int calls = 0;
    const Action count = call([&] { ++calls; });
    node->setVisible(false);
    node->runAction(sequence({delay(0), animate({}, 1), moveBy(0, {1, 1}), count}));
    node->runAction(repeatForever(count), 7);
    step();
    step();
    // The sequence ends in the first step and counts once. The endless action counts once in each
    // of the two steps.
    EXPECT_EQ(calls, 3);
    node->stopAction(7);
    step();
    EXPECT_EQ(calls, 3);
}

TEST_F(Actions, AnAnimationShowsItsFramesAndCanRestoreTheFirst) {
    const auto frame = [](int width) { return SpriteFrame::of(plainTexture(width, 1, {})); };
    node->setFrame(frame(9));
    node->runAction(sequence({animate({frame(1), frame(2)}, 0.5f, true), blink(1, 1), animate({frame(3)}, 0.25f)}));
    std::string seen;
    for (int i = 0; i < 7; ++i) {
        frameOf(400ms);
        seen += node->isVisible() ? std::to_string(static_cast<int>(node->contentSize().width)) : "-";
    }
    // Samples fall every 0.4 s: frames 1 and 2, the blink's hidden half at 1.2 s, the restored 9
    // at 1.6 s, then frame 3, which stays.
    EXPECT_EQ(seen, "12-9333");
}

TEST_F(Actions, AScheduleFiresAfterItsIntervalAtMostOnceAFrameAndMayChangeItself) {
    std::vector<float> calls;
    const auto second = [&](float dt) {
        calls.push_back(dt);
        node->unschedule("tick");
    };
    node->schedule("tick", 1, [&](float dt) {
        if (calls.size() == 1)
            node->schedule("tick", 2, second);
        calls.push_back(dt);
    });
    for (const auto frame : {750ms, 4250ms, 1000ms, 1000ms, 1000ms, 9000ms})
        frameOf(frame);
    // The 5 s reached in the second frame bring one call, not five. The next call sets the
    // interval to 2 s, and the last removes the schedule.
    EXPECT_THAT(calls, testing::ElementsAre(5, 1, 2));
}

TEST_F(Actions, ATimerRunsInEverySceneWithoutDrifting) {
    int seconds = 0;
    {
        Timer timer;
        timer.start(1, [&] { ++seconds; });
        director.pushScene(make<Scene>());
        for (int i = 0; i < 40; ++i)
            frameOf(750ms);
    }
    frameOf(5s);
    // 40 frames of 0.75 s make 30 s. Dropping the remainder at each call would give 20. The
    // timer's destruction ends the calls.
    EXPECT_EQ(seconds, 30);
}

} // namespace
