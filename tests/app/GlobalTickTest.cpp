/*
 * Runs the per-frame hook under a director and checks how it handles logouts, account changes,
 * scene switches and a countdown. The callbacks mostly leave a request that a later frame carries
 * out, so the tests step or run frames and then look at the scenes, the stored account and the
 * counters. The hook is one shared object, which the fixture clears and wires anew for each test.
 */
#include "app/GlobalTick.h"

#include "app/Device.h"
#include "app/Notify.h"
#include "app/sdk/ThirdPartySdk.h"
#include "app/settings/SafeAccountInfor.h"
#include "support/Stage.h"

namespace game {
namespace {

struct Ticking : Device, support::Stage {
    Ticking() {
        // Clearing comes first, since it would also wipe the functions wired below.
        tick = {};
        tick.wiring.makeHomeScene = [this] { return home = make<Scene>(); };
        tick.wiring.resetAfterLogout = [this] { ++resets; };
        director.setHook(HookSlot::Global, &tick);
        SafeAccountInfor::setAccount("ann");
        SafeAccountInfor::setPassword("secret");
        scene();
    }

    void pushTwoScenes() {
        for (int i = 0; i < 2; ++i) {
            // Each push gets its own frame, so that it has taken effect before the next one.
            director.pushScene(make<Scene>());
            step();
        }
    }

    GlobalTick& tick = GlobalTick::sharedGlobalTick();
    // Null until the hook has asked for a home scene.
    Ptr<Scene> home;
    int resets = 0, posts = 0;
};

TEST_F(Ticking, TheWayHomePopsToTheRootAndThenReplacesIt) {
    pushTwoScenes();
    tick.backToHome();
    // The first frame only pops to the root; home is made in a later one.
    step();
    EXPECT_EQ(director.GetSceneCount(), 1);
    EXPECT_FALSE(home);
    run(0.5f);
    EXPECT_EQ(home, director.runningScene());
    EXPECT_EQ(SafeAccountInfor::getAccount(), "ann");
    EXPECT_EQ(resets, 0);
}

TEST_F(Ticking, ALogoutWaitsForTheFrameAndResetsOnceThoughTheWayHomeIsBlocked) {
    tick.loggedIn = true;
    // The fade keeps the director busy, so the way home has to wait while the logout must still
    // reset just once.
    director.replaceScene(make<Scene>(), Transition::fadeDown(0.2f));
    // The callback comes from another thread. Joining makes sure it has run before the account is
    // found unchanged.
    std::jthread(ChannelSdk::logoutCallBack).join();
    EXPECT_EQ(SafeAccountInfor::getAccount(), "ann");
    run(1);
    EXPECT_EQ(home, director.runningScene());
    EXPECT_EQ(SafeAccountInfor::getAccount() + SafeAccountInfor::getPassword(), "");
    EXPECT_EQ(resets, 1);
    EXPECT_FALSE(tick.loggedIn);
}

TEST_F(Ticking, ALogoutBeforeTheLoginOnlyRefreshesTheAccountShown) {
    const auto listening = observe(notify::kUpdateAccountName, [this] { ++posts; });
    ChannelSdk::logoutCallBack();
    // The post is delayed: absent after 0.35 s, there once by 0.85 s.
    run(0.35f);
    EXPECT_EQ(posts, 0);
    run(0.5f);
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(resets, 0);
}

TEST_F(Ticking, AnAccountChangeLeavesTheGameOnlyWhenLoggedIn) {
    auto& sdk = ChannelSdk::getInstance();
    for (const bool loggedIn : {false, true}) {
        tick.loggedIn = loggedIn;
        sdk.changeAccountCallBack("bob", "Bob");
        // The login can be taken only after a frame has dealt with the change.
        EXPECT_FALSE(sdk.takeLoginArrived());
        step();
        EXPECT_TRUE(sdk.takeLoginArrived());
        EXPECT_EQ(SafeAccountInfor::getAccountName(), "Bob");
        // The counter runs on over both passes: 0 after the first, 1 after the second.
        EXPECT_EQ(resets, loggedIn);
        EXPECT_EQ(bool(home), loggedIn);
    }
}

TEST_F(Ticking, TheSecondSdkRefusesAMultiByteAccount) {
    ThirdPartySdk sdk;
    bool refused = false;
    sdk.setAccountError = [&](bool error) { refused = error; };
    sdk.loginResult("汉字");
    step();
    EXPECT_TRUE(refused);
    EXPECT_FALSE(sdk.takeLoginArrived());
    EXPECT_EQ(SafeAccountInfor::getAccount(), "ann");
}

TEST_F(Ticking, ASwitchPopsOneSceneAFrameAndThenOpensItsScreen) {
    const auto listening = observe(notify::kOpenEquip, [this] { ++posts; });
    pushTwoScenes();
    tick.SafeSwitchScene({.scenesToPop = 2, .screenId = 15});
    // Scenes and posts after each frame: three scenes become 2, then 1, the screen opens in a
    // frame of its own, and the fourth frame shows that it opens only once.
    for (const auto& expected : {std::pair{2, 0}, {1, 0}, {1, 1}, {1, 1}}) {
        step();
        EXPECT_EQ(std::pair(director.GetSceneCount(), posts), expected);
    }
}

TEST(MoneyTree, SecondsRunFromSixtyToOne) {
    struct Case {
        uint16_t minutes, seconds;
        float dt;
        std::tuple<int, int, bool> after;
    };
    // A full minute is written as 60 seconds of the minute below: 31:05 less 125 s is 29:00, shown
    // as 28:60. Landing there posts, running out at 0:00 does not, and 0.9 s counts as nothing.
    const Case cases[] = {{30, 1, 1, {29, 60, true}},  {29, 60, 1, {29, 59, false}}, {31, 5, 125, {28, 60, true}},
                          {5, 5, 0.9f, {5, 5, false}}, {0, 1, 2.5f, {0, 0, false}},  {1, 50, 130, {0, 0, false}}};
    // Each case is copied, because the countdown writes the new minutes and seconds back into its
    // arguments.
    for (auto [minutes, seconds, dt, after] : cases) {
        bool posted = false;
        const auto listening = observe(notify::kMoneyTree, [&] { posted = true; });
        GlobalTick().countDownMoneyTree(minutes, seconds, dt);
        EXPECT_EQ(std::tuple(minutes, seconds, posted), after);
    }
}

} // namespace
} // namespace game
