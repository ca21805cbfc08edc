#include "app/Notify.h"
#include "devserver/features/PlayerSync.h"
#include "features/city/guide/GuideFunctionController.h"
#include "features/city/missions/MissionController.h"
#include "journeys/HudSteps.h"
#include "protocol/community/CityMessages.h"
#include "screens/character/growth/CharacterTrainNode.h"
#include "screens/character/window/CharacterGrowingLayer.h"
#include "screens/city/guide/GuideLayer.h"

namespace support {
namespace {

using enum FunctionId;

// A spot where a tap sends the hero walking if no guide takes it, so the walk requests tell which
// of the two got the touch.
constexpr Vec2 kGround{400, 130};

class GuideJourney : public Journey {
protected:
    static Finder pointer() { return picture("main_guide_arrow.png"); }
    // Finds only arrows that sit inside an icon of the HUD. One that points at the bar's switcher
    // is checked by its position, with isPointingAt.
    static Finder hudPointer() { return pointer().in(node<HudIcon>()); }

    // Stores the level before, so that levelUp() reaches the one named: 22 logs in at 21. The
    // level must be at least 1, as 0 - 1 would wrap round in an unsigned number.
    void logInBelow(uint32_t level) {
        server.editPlayer("newcomer", [level](devserver::Player& player) { player.level = level - 1; });
        logIn("newcomer");
    }

    // The qualified name is needed, since a plain levelUp would find this member, which takes no
    // argument.
    void levelUp() { support::levelUp(server); }

    // An arrow lies beside its target, so the centres may be up to 130 apart sideways but less
    // than 2 in height. One 100 to the left counts, one 5 lower does not. One fitting arrow is
    // enough.
    bool isPointingAt(const Finder& target) {
        const Vec2 goal = locate(target);
        return std::ranges::any_of(pointer().all(), [goal](const Node* arrow) {
            const Vec2 distance = arrow->worldBox().centre() - goal;
            return std::abs(distance.y) < 2 && std::abs(distance.x) < 130;
        });
    }

    GuideFunctionController& guides = GuideFunctionController::getInstance();
};

TEST_F(GuideJourney, AGuideWaitsForAPanelAndThenFliesItsIconIn) {
    logInBelow(22);
    tap(hudIcon(BuyVim));
    levelUp();
    // Long enough for a guide to show if nothing held it back. With the panel open it stays in the
    // queue, counted but unseen.
    run(4);
    EXPECT_EQ(guides.getGuideCount(), 1u);
    EXPECT_FALSE(sees(node<GuideLayer>()));

    tap(caption("Cmn_CANCEL"_key));
    waitFor(caption("Guide_Arena_Content_1"_key));
    screenshot("guide-page");
    tap(kGround);
    // Catches the icon in flight: its picture is on the screen, but the HUD has no Arena icon
    // until it lands, and only then does the arrow appear in it.
    run(1);
    EXPECT_TRUE(sees(picture("main_function_jing_ji_chang.png")));
    EXPECT_FALSE(sees(hudIcon(Arena)));
    waitFor(pointer().in(hudIcon(Arena)));
    screenshot("guide-pointer");

    tap(kGround);
    EXPECT_FALSE(sees(hudPointer()));
    EXPECT_TRUE(sees(hudIcon(Arena)));
    waitUntil([&] { return guides.getGuideCount() == 0; });
    // Both taps on the ground went to the guide, so the hero was never sent walking.
    EXPECT_TRUE(server.received<protocol::PersonMoveRequest>().empty());
}

TEST_F(GuideJourney, AfterALogoutInAGuideAnotherAccountCanWalk) {
    logInBelow(30);
    levelUp();
    waitFor<GuideFunctionLayer>();
    run(3);
    screenshot("guide-page-long");
    tap(kGround);
    // The connection goes while the guide is still under way. What it leaves in the shared
    // controller must not swallow the next account's taps.
    server.cutConnections();
    waitFor(caption("commonMessageReconnectCommonServer"_key));
    tap(caption("Cmn_OK"_key));
    waitFor(startButton());

    logIn("veteran");
    run(2);
    EXPECT_FALSE(sees(node<GuideLayer>()));
    EXPECT_FALSE(guides.isShowing());
    tap(kGround);
    waitUntil([&] { return !server.received<protocol::PersonMoveRequest>().empty(); }, "the walk");
}

TEST_F(GuideJourney, TheTrainingPointerLeadsFromTheBarThroughTheWindowAndOutAgain) {
    const Finder switcher = picture("main_base_function_switcher.png");
    server.editPlayer("newcomer", [](devserver::Player& player) { player.money = 100'000; });
    logInBelow(10);
    levelUp();
    waitFor(caption("Guide_Train_Content_1"_key));
    tap(kGround);
    waitUntil([&] { return guides.trainingStep == TrainingStep::IconPointedAt; });
    EXPECT_TRUE(isPointingAt(switcher));
    tap(kGround);

    switchBaseBar(*this);
    // With the bar switched, the Character icon itself bears the arrow; switched back, the arrow
    // returns to the switcher.
    EXPECT_TRUE(sees(pointer().in(hudIcon(Character))));
    switchBaseBar(*this);
    EXPECT_TRUE(isPointingAt(switcher));
    // The portrait is another way into the same window than the icon pointed at, and it has to
    // move the step on just as well.
    tap(hudIcon(Portrait));
    EXPECT_EQ(guides.trainingStep, TrainingStep::WindowOpened);

    // The tab and a button in CharacterTrainNode share this caption, so the first match is taken
    // for the tab.
    const Finder trainingTab = caption("Cmn_Train"_key).in(node<CharacterGrowingLayer>()).nth(0);
    waitFor<CharacterGrowingLayer>();
    run(0.5f);
    EXPECT_TRUE(isPointingAt(trainingTab));
    screenshot("guide-training-tab");
    tap(trainingTab);
    EXPECT_EQ(guides.trainingStep, TrainingStep::TrainingChosen);
    EXPECT_FALSE(isPointingAt(trainingTab));
    tap(caption("Cmn_Train"_key).in(node<CharacterTrainNode>()));
    tap(caption("Cmn_Save"_key).in(node<CharacterTrainNode>()));
    EXPECT_EQ(guides.trainingStep, TrainingStep::TrainingDone);

    const Finder close = picture("main_close_0_normal.png").in(node<CharacterGrowingLayer>());
    EXPECT_TRUE(isPointingAt(close));
    screenshot("guide-training-close");
    tap(close);
    EXPECT_EQ(guides.trainingStep, TrainingStep::WindowClosed);
    waitGone(node<CharacterGrowingLayer>());
}

TEST_F(GuideJourney, ABannerEndsByItselfAndTheEliteGuideAtATouch) {
    logInBelow(5);
    levelUp();
    waitFor<Guide2ndFunctionLayer>();
    run(2.5f);
    screenshot("guide-banner");
    // No tap comes before this, so the banner has to leave on its own.
    waitGone(node<Guide2ndFunctionLayer>(), 1);

    post(notify::kActiveEliteMission);
    EXPECT_EQ(guides.getGuideCount(), 1u);
    // The step is set by hand and the notification posted once more; the page is awaited after
    // this second post, and a touch then moves the step to Touched.
    guides.eliteMissionStep = EliteMissionStep::Activated;
    post(notify::kActiveEliteMission);
    waitFor(caption("Guide_SuoYaoTa_Content_1"_key));
    screenshot("guide-elite");
    tap(kGround);
    EXPECT_FALSE(sees(node<GuideLayer>()));
    EXPECT_EQ(guides.eliteMissionStep, EliteMissionStep::Touched);
}

TEST_F(GuideJourney, ANewPlayerMissionIsPointedAtThroughTheSwitcher) {
    logIn("newcomer");
    // The stage and the flag are set before the post, in place of playing up to that mission.
    missionController().newPlayerStage = NewPlayerStage::Underway;
    missionController().newPlayerPointer = true;
    post(notify::kUiLayerShowNewPlayer, IntPayload(kFormationMission));
    EXPECT_TRUE(isPointingAt(picture("main_base_function_switcher.png")));
    switchBaseBar(*this);
    // The switched bar brings the Formation icon into view, and the arrow moves from the switcher
    // into it until the hiding notification takes it away.
    EXPECT_TRUE(sees(pointer().in(hudIcon(Formation))));
    post(notify::kUiLayerHideNewPlayer);
    EXPECT_FALSE(sees(hudPointer()));
}

} // namespace
} // namespace support
