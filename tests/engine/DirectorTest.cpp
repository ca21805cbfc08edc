/*
 * Drives the director through scene changes in simulated frames and compares the order of
 * callbacks with an exact text. Scenes, hooks, listeners and timers append short marks to one
 * shared string, which the fixture hands over and empties after running for some time. A change
 * that is asked for takes effect in a later frame, so the tests step the stage before they look at
 * its result.
 */
#include "support/Stage.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

/// Writes its name with + on entering, ! when the transition has finished, - on exit and ~ when it dies.
struct Traced : Scene {
    Traced(std::string& log_, std::string name_) : log(log_), name(std::move(name_)) {}
    ~Traced() override { log += name + "~"; }
    void onEnter() override { log += name + "+"; }
    void onEnterTransitionFinished() override { log += name + "!"; }
    void onExit() override { log += name + "-"; }

    std::string& log;
    std::string name;
};

struct Log {
    std::string log;
};

// Log stands before Stage among the bases, so the string is built first and destroyed last, and a
// Traced that dies with the stage can still write its ~.
struct Scenes : testing::Test, Log, support::Stage {
    Ptr<Traced> traced(std::string name) { return make<Traced>(log, std::move(name)); }
    std::string after(float seconds) {
        run(seconds);
        return std::exchange(log, "");
    }
};

TEST_F(Scenes, AChangeWaitsForTheNextFrameAndATransitionKeepsBothScenes) {
    director.pushScene(traced("A"));
    EXPECT_EQ(log, "");
    EXPECT_EQ(after(0.01f), "A+A!");
    director.replaceScene(traced("B"));
    // Nothing but the director holds A, so it exits and dies before B enters.
    EXPECT_EQ(after(0.01f), "A-A~B+B!");

    const auto next = traced("C");
    director.replaceScene(next, Transition::fadeDown(0.3f));
    EXPECT_EQ(after(0.1f), "C+");
    EXPECT_NE(director.runningScene(), next.get());
    next->addChild(traced("c"));
    // A child that joins during the transition is told of entering alone. Its ! waits for the end
    // of the transition and then comes before its parent's, hence c!C! below.
    EXPECT_EQ(after(0.1f), "c+");
    EXPECT_EQ(after(0.2f), "B-B~c!C!");
    next->addChild(traced("d"));
    EXPECT_EQ(log, "d+d!");
}

TEST_F(Scenes, SafeChangesSayWhyTheyRefuse) {
    // Braces evaluate their elements from left to right, so the codes stand in the order push,
    // replace, pop, pop to root.
    const auto codes = [&] {
        return std::vector{director.SafePushScene(make<Scene>()), director.SafeReplaceScene(make<Scene>()),
                           director.SafePopScene(), director.SafePopToRootScene()};
    };
    Scene& root = scene();
    EXPECT_EQ(director.SafePushScene(nullptr), -1);
    // With the root alone there is nothing to pop to, which is 2 for a pop. A running transition
    // is therefore 3 for the pops, though it is 2 for push and replace.
    EXPECT_EQ(director.SafePopScene(), 2);
    EXPECT_EQ(director.SafePushScene(make<Scene>(), Transition::progressInOut(0.3f)), 0);
    // The accepted push still waits for its frame, and a waiting change refuses the others with 1.
    EXPECT_EQ(codes(), (std::vector{1, 1, 1, 1}));
    step();
    EXPECT_EQ(codes(), (std::vector{2, 2, 3, 3}));
    run(0.3f);
    EXPECT_EQ(director.SafePushScene(make<Scene>()), 0);
    step();
    // The root and the two accepted pushes; the refused scenes were not kept for later.
    EXPECT_EQ(director.GetSceneCount(), 3);
    EXPECT_EQ(director.SafePopToRootScene(), 0);
    step();
    EXPECT_EQ(director.runningScene(), &root);
}

TEST_F(Scenes, APopDuringATransitionLeavesTheSceneBelowRunning) {
    director.pushScene(traced("A"));
    step();
    director.pushScene(traced("B"), Transition::tileFade(0.3f));
    // Run for its side effect: it starts the transition, stops well short of 0.3 s and throws away
    // the marks so far.
    after(0.1f);
    director.popScene();
    // The pop ends the transition at once. A exits and B is told it has finished, as after a full
    // transition, and then B leaves and A enters again.
    EXPECT_EQ(after(0.5f), "A-B!B-B~A+A!");
}

TEST_F(Scenes, ACoveredScenePausesButStillObservesWhileTheOverlayRuns) {
    const auto node = scene().addChild(make<Node>());
    node->runAction(action::moveBy(1, {60, 0}));
    node->schedule("tick", 0.4f, [&] { log += "t"; });
    node->listen("news", [&] { log += "n"; });
    node->listenOnStage("news", [&] { log += "s"; });
    director.overlay().scheduleOnce("once", 0.5f, [&] { log += "o"; });

    director.pushScene(make<Scene>());
    EXPECT_EQ(after(2), "o");
    post("news");
    EXPECT_EQ(node->position().x, 0);
    director.popScene();
    // The n comes from the post made while the scene was covered; listenOnStage wrote no s. The t
    // shows that the 0.4 s timer counted from the return, not through the two covered seconds.
    EXPECT_EQ(after(0.5f), "nt");
    EXPECT_NEAR(node->position().x, 30, 0.1);
}

TEST_F(Scenes, AWindowThatListensOnEachEntryHearsANotificationOnceAfterBeingCovered) {
    struct Window : Node {
        explicit Window(std::string& log_) : log(log_) {
            listenOnStage("news", [this] { log += "b"; });
        }
        void onEnter() override {
            listenOnStage("news", [this] { log += "e"; });
        }
        std::string& log;
    };
    scene().addChild(make<Window>(log));
    for (int round = 0; round < 3; ++round) {
        post("news");
        director.pushScene(make<Scene>());
        step();
        post("news");
        director.popScene();
        step();
    }
    // Four posts find the window on stage, one in each round and this one, and each gives be. A
    // registration that piled up on re-entry would give bee from the second round on.
    post("news");
    EXPECT_EQ(log, "bebebebe");
}

TEST_F(Scenes, AFrameRunsTheHooksInOrderThenActionsThenSchedules) {
    struct Hook : FrameHook {
        Hook(std::string& log_, char name_) : log(log_), name(name_) {}
        virtual ~Hook() = default;
        void tick(float) override { log += name; }
        std::string& log;
        char name;
    } global(log, 'g'), network(log, 'n'), time(log, 'c');
    scene().schedule("frame", 0, [&] {
        log += "s";
        scene().runAction(action::call([&] { log += "a"; }));
    });
    director.setHook(HookSlot::Global, &global);
    director.setHook(HookSlot::Clock, &time);
    director.setHook(HookSlot::Network, &network);
    // Two frames. The hooks run as clock, network, global, whatever order they were set in.
    // Actions run before schedules, so the action started by the first s is not run until the
    // second frame: cngs, then cngas.
    EXPECT_EQ(after(0.03f), "cngscngas");
}

TEST_F(Scenes, PurgingTellsTheListenerFirstAndLeavesNothingAlive) {
    director.purge();
    const size_t before = Object::liveCount();
    director.setFrameSize(kDesignSize);
    director.pushScene(traced("A"));
    // The closure holds a strong pointer to the scene that holds the schedule. Unless purging
    // breaks this cycle, the count at the end stays above the first one.
    scene().schedule("cycle", 1, [self = Ptr<Scene>(&scene())] {});
    director.pushScene(traced("B"), Transition::tileFade(1));
    after(0.1f);
    capture();
    director.setPurgeListener([&] { log += "p"; });
    director.purge();
    director.purge();
    // The first and the last p are both at index 0: the listener ran before any scene wrote its -
    // or ~, and the second purge did not call it again.
    EXPECT_EQ(log.find('p'), 0u);
    EXPECT_EQ(log.rfind('p'), 0u);
    EXPECT_EQ(Object::liveCount(), before);
}

TEST_F(Scenes, ANodeMayRemoveItsParentInEveryKindOfCallback) {
    struct Leaver : Node {
        void onEnter() override { whenEntered(); }
        // The empty default lets the three kinds that don't set it enter without calling an empty
        // std::function, which would throw.
        std::function<void()> whenEntered = [] {};
    };
    using Callback = std::function<void()>;
    const std::vector<std::function<void(Leaver&, Callback)>> kinds = {
        [](Leaver& node, Callback leave) { node.whenEntered = leave; },
        [](Leaver& node, Callback leave) { node.schedule("leave", 0, leave); },
        [](Leaver& node, Callback leave) { node.listen("leave", leave); },
        [](Leaver& node, Callback leave) {
            // Two calls in a sequence that repeats: once the first has removed the node, the
            // second must not run, or the log would hold more than one word.
            node.runAction(action::repeatForever(action::sequence({action::call(leave), action::call(leave)})));
        }};
    for (const auto& arm : kinds) {
        auto parent = make<Node>();
        const Weak<Leaver> node = parent->addChild(make<Leaver>());
        parent->addChild(make<Node>());
        // Armed before the parent joins the scene, because the first kind fires while it is
        // entering.
        arm(*node.get(), [&] {
            node->parent()->removeFromParent();
            log += node ? "alive" : "dead";
        });
        scene().addChild(std::move(parent));
        post("leave");
        EXPECT_EQ(after(0.1f), "alive");
        EXPECT_FALSE(node);
    }
}

} // namespace
