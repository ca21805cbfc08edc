/*
 * Feeds activity notices to the shared activity controller, opens the activity window, its page or
 * the daily panel, and checks words, places and buttons by their tags. The clock is set and the
 * notices received before a screen is opened, since the tests read what it shows from then on. The
 * fixture also installs itself as the provider of screens. Controller, clock and battle controller
 * outlive a test, so what is changed in them is cleared or set anew.
 */
#include "data/DataTools.h"
#include "features/Screens.h"
#include "features/battle/BattleController.h"
#include "net/time/GameClock.h"
#include "protocol/community/EventMessages.h"
#include "screens/items/BagFixture.h"
#include "screens/shop/activity/Activity.h"
#include "screens/shop/activity/ActivityMain.h"
#include "screens/shop/events/DailyActivity.h"
#include "ui/text/TextViewFT.h"

namespace game {
namespace {

using namespace protocol;

// Days are written as one decimal number, so kToday + 1 and kToday - 1 are real neighbouring days
// only while this stays away from the start and end of a month.
constexpr uint32_t kToday = 20240603;

class ActivityScreens : public BagFixture, public Screens {
protected:
    // Registers the fixture itself, so the destructor must withdraw it before the object is gone,
    // or a dangling pointer would stay behind.
    ActivityScreens() { install(this); }
    ~ActivityScreens() override {
        install(nullptr);
        ActivityController::sharedActivityController().clearActivity();
    }

    // Answers yes for whichever function is asked about, so no entry is held back for want of a
    // screen.
    bool hasActivityScreen(FunctionId) override { return true; }

    // The time is a decimal hhmmss without a leading zero: 95959 is 09:59:59. The clock is cleared
    // first, so a test can set it repeatedly, also to an earlier hour.
    static void setTime(uint32_t hhmmss) {
        CGameClock::sharedGameClock().Clear();
        CGameClock::sharedGameClock().SetServerTime({kToday, hhmmss});
    }
    // Sends an activity in two notices with the same id, first the outline and then the content. A
    // target of 0 is passed on as it is, and the default id of 3 is the one the progress test
    // answers for.
    void offer(std::initializer_list<int> targets, SCommunityTimeInfo end, uint16_t id = 3) {
        ActivityNotice outline;
        outline.id = id;
        outline.conditionText = "Level";
        outline.endTime = end;
        std::ranges::copy(targets, outline.targets.begin());
        // Prizes lie in one flat array, four to a target, so the first prizes of three targets go
        // to 0, 4 and 8.
        for (size_t r = 0; r < targets.size(); ++r)
            outline.prizes[4 * r] = {PrizeType::Money, 0, 100};
        receive(outline);
        receive(ActivityNotice{.form = ActivityNotice::Form::Content, .id = id});
    }
    // The reference is good only while the scene keeps the screen. A test that looks at it after
    // it has closed must hold a Ptr of its own.
    template <class Screen>
    Screen& open() {
        auto screen = scene().addChild(make<Screen>());
        step();
        return *screen;
    }
    // Joins a label with the labels directly under it, because a line may be built from several
    // pieces; deeper ones are not read. The node must be a TextViewFT, as the cast is unchecked,
    // and null gives "(none)", so a missing line can be compared like any other.
    static std::string words(const Node* line) {
        if (!line)
            return "(none)";
        std::string all = static_cast<const TextViewFT*>(line)->GetText();
        for (const auto& part : line->children())
            if (const auto* label = dynamic_cast<const TextViewFT*>(part.get()))
                all += label->GetText();
        return all;
    }
    void tapOn(const Node& node) {
        tap(node.toWorld(node.contentSize().centre()));
        step();
    }
};

TEST_F(ActivityScreens, ProgressReachesTheLinesAfterAHiddenBlock) {
    setTime(100000);
    // The clock reads 10:00:00 and the end is 12:03:04 on the next day, 26 hours, 3 minutes and 4
    // seconds away. The middle target is 0, and the tags below count by target index, so the third
    // block keeps + 2 although only two are shown.
    offer({100, 0, 300}, {kToday + 1, 120304});
    Activity& page = open<Activity>();
    receive(ActivityProgressReply{.result = kSuccess, .activityId = 3, .progress = 150});
    step();
    const Node& content = page.content();
    EXPECT_EQ(words(content.childByTag(Activity::kConditionTag)), "Level 100 (now 150)");
    EXPECT_EQ(words(content.childByTag(Activity::kConditionTag + 1)), "(none)") << "a target of 0 has no block";
    EXPECT_EQ(words(content.childByTag(Activity::kConditionTag + 2)), "Level 300 (now 150)");
    // One day, 2 hours, 3 minutes and 4 seconds before the end, on every block's label.
    for (const int r : {0, 2})
        EXPECT_EQ(words(content.childByTag(Activity::kCountDownTag + r)), formatText("day"_key, 1) + "02:03:04");
}

TEST_F(ActivityScreens, ACountDownPastTheEndOrWithoutAnEndReadsZero) {
    setTime(100000);
    // The server marks an activity that never ends with the first day of 2000, or an earlier one.
    for (const SCommunityTimeInfo end :
         {SCommunityTimeInfo{kToday - 1, 235959}, {20000101, 0}, {20000101, 235959}, {19991231, 120000}}) {
        offer({100}, end);
        Activity& page = open<Activity>();
        EXPECT_EQ(words(page.content().childByTag(Activity::kCountDownTag)), "00:00:00") << end.date << " " << end.time;
        // Page and activities are both dropped, so the next end, sent under the same id, does not
        // meet what this round left.
        page.removeFromParent();
        ActivityController::sharedActivityController().clearActivity();
    }
}

TEST_F(ActivityScreens, AnActivityWithoutAnEndDoesNotShowTheCountDownOfTheOneChosenBefore) {
    setTime(100000);
    offer({100}, {kToday + 1, 120304}, 3);
    offer({100}, {20000101, 0}, 4);
    Activity& page = open<Activity>();
    const auto& shown = ActivityController::sharedActivityController().activities();
    // Looks the row up by id, so the test does not depend on the order in which the controller
    // lists the activities.
    const auto indexOf = [&](uint16_t id) {
        return static_cast<int>(std::ranges::find(shown, id, &SActivityData::id) - shown.begin());
    };
    const std::string dated = formatText("day"_key, 1) + "02:03:04";
    // The dated activity is chosen again after the endless one, so a count-down stuck at zero
    // would be noticed as well as one left over.
    for (const auto& [id, countDown] : {std::pair<uint16_t, std::string>{3, dated}, {4, "00:00:00"}, {3, dated}}) {
        const TableCell* row = page.list().table().cellAt(indexOf(id));
        ASSERT_TRUE(row) << id;
        tapOn(*row);
        EXPECT_EQ(words(page.content().childByTag(Activity::kCountDownTag)), countDown) << id;
    }
}

TEST_F(ActivityScreens, TheFirstRewardsButtonAndCountLieWithinThePageBeforeItIsScrolled) {
    setTime(100000);
    ActivityNotice outline{.id = 3, .name = "Fete", .endTime = {kToday + 1, 0}, .conditionText = "Level"};
    outline.targets[0] = 30;
    outline.prizes[0] = {PrizeType::Gold, 0, 20};
    // Index 1 is still within the first target's four prizes, so the item shares the block with
    // the gold. Its name is the one looked up with kPrizeNameTag + 1.
    outline.prizes[1] = {PrizeType::Item, 681, 2};
    receive(outline);
    receive(
        ActivityNotice{.form = ActivityNotice::Form::Content,
                       .id = 3,
                       .content = "Your hero and each of your pets count towards a reward once they reach its level.",
                       .warmTip = "Rewards with items need room in the bag."});
    Activity& page = open<Activity>();
    // The page's content sits directly in the clipping node, and its window in world coordinates
    // is what a player sees before scrolling.
    const auto& clip = static_cast<const ClipNode&>(*page.content().parent());
    const Rect shown(clip.toWorld(clip.GetOriginPosition()), clip.GetClipSize());
    // The unary plus turns the tags into plain int, so the braced list has a single element type.
    for (const int tag : {+Activity::kGetTag, +Activity::kGoldTag, Activity::kPrizeNameTag + 1}) {
        const Node* node = page.content().childByTag(tag);
        ASSERT_TRUE(node) << tag;
        // A label draws its text around its origin; the button lies in a menu of no size.
        const auto* label = dynamic_cast<const TextViewFT*>(node);
        const Rect box = label ? label->GetRenderSprite()->worldBox() : node->children().front()->worldBox();
        EXPECT_GE(box.y, shown.y) << tag;
        EXPECT_LE(box.top(), shown.top()) << tag;
    }
}

TEST_F(ActivityScreens, TheWindowsTabsListAndRewardBlocksStandWhereTheyAreSet) {
    setTime(100000);
    offer({100, 200}, {kToday + 1, 0});
    ActivityMain& window = open<ActivityMain>();
    for (const auto tab : {ActivityMain::kHotTab, ActivityMain::kMerchantTab})
        EXPECT_EQ(ui::captionOf(window.tab(tab))->style().stroke.color, kBlack) << tab;

    const auto& page = static_cast<const Activity&>(*window.childByTag(ActivityMain::kPageTag));
    const TableCell* row = page.list().table().cellAt(0);
    ASSERT_TRUE(row);
    EXPECT_FLOAT_EQ(row->childByTag(ActivityList::kButtonTag)->position().x, ActivityList::kButtonSize.width / 2 - 38);

    // The next block's condition line stands 10 below the separator.
    const Node* separator = page.content().childByTag(Activity::kSeparatorTag);
    const Node* next = page.content().childByTag(Activity::kConditionTag + 1);
    ASSERT_TRUE(separator && next);
    // Y grows upwards, so the lower line has the smaller y. Half the separator's height takes the
    // measure from its middle to its lower edge, and the 10 is counted from there.
    EXPECT_FLOAT_EQ(separator->position().y - next->position().y, separator->contentSize().height / 2 + 10);

    // The count-down's words are centred on the middle of the page, green and plain.
    const auto* countDown = page.content().childByTag<TextViewFT>(Activity::kCountDownTag);
    ASSERT_TRUE(countDown && countDown->GetRenderSprite());
    EXPECT_EQ(countDown->style().color, Color(0, 204, 0));
    EXPECT_EQ(countDown->style().stroke.size, 0);
    EXPECT_NEAR(countDown->GetRenderSprite()->worldBox().centre().x,
                page.content().toWorld({page.content().contentSize().width / 2, 0}).x, 0.5f);
}

TEST_F(ActivityScreens, APetPrizesTipNamesItOutlinedAndWrapsItsCombinationsAt220) {
    setTime(100000);
    constexpr int kTigerCub = 12;
    ActivityNotice outline{.id = 3, .name = "Fete", .endTime = {kToday + 1, 0}, .conditionText = "Level"};
    outline.targets[0] = 30;
    outline.prizes[0] = {PrizeType::Pet, kTigerCub, 1};
    receive(outline);
    receive(ActivityNotice{.form = ActivityNotice::Form::Content, .id = 3});
    Activity& page = open<Activity>();
    const Node* slot = page.content().childByTag(Activity::kSlotTag);
    ASSERT_TRUE(slot);
    // The touch is held down while the tip is examined and lifted only at the end of the test.
    press(slot->toWorld(slot->contentSize().centre()));
    step();
    Node* tip = page.childByTag(Activity::kPetTipTag);
    ASSERT_TRUE(tip);
    const TextViewFT* name = labelShowing(*tip, DataTools::getInstance().getActorDataById(kTigerCub).name);
    ASSERT_TRUE(name);
    EXPECT_EQ(name->style().stroke.size, 1);
    EXPECT_EQ(name->style().stroke.color, ui::kOutline);
    // Guards against an empty loop: without a wrapped label in the tip, the width check would pass
    // by never running.
    bool wrapped = false;
    for (const auto& child : tip->children())
        if (const auto* label = dynamic_cast<const TextViewFT*>(child.get()); label && label->style().wrapWidth > 0) {
            EXPECT_EQ(label->style().wrapWidth, 220) << label->GetText();
            wrapped = true;
        }
    EXPECT_TRUE(wrapped) << "a combination's description";
    lift(slot->toWorld(slot->contentSize().centre()));
}

TEST_F(ActivityScreens, TheDailyPeachRowOpensAtItsHoursForAPlayerOfItsLevel) {
    struct Case {
        uint32_t level, time;
        bool opens;
    };
    // Both ends of the morning hours count: closed at 09:59:59, open at 10:00:00 and still at
    // 11:00:00, closed one second later. 16:30:00 falls into a second opening. The last case is
    // within the hours but at level 31, one below what is needed.
    for (const auto [level, time, opens] : {Case{32, 95959, false}, Case{32, 100000, true}, Case{32, 110000, true},
                                            Case{32, 110001, false}, Case{32, 163000, true}, Case{31, 103000, false}}) {
        state.getCharacterPlayer()->setAttribInfo({.dbId = kPlayerId, .level = level});
        setTime(time);
        DailyActivity& panel = open<DailyActivity>();
        EXPECT_EQ(panel.goButton(DailyEvent::Peach) != nullptr, opens) << level << " at " << time;
        if (opens) {
            EXPECT_EQ(ui::captionOf(*panel.goButton(DailyEvent::Peach))->style().stroke.size, 0) << "plain white";
        }
        // The glow must come and go with the button, under the same hours and level.
        EXPECT_EQ(panel.icon(DailyEvent::Peach)->childByTag(DailyActivity::kGlowTag) != nullptr, opens);
        // The boss's hours are only shown: the server says when it opens.
        EXPECT_FALSE(panel.goButton(DailyEvent::WorldBoss));
        panel.removeFromParent();
    }
}

TEST_F(ActivityScreens, TheDailyPanelsCloseButtonIsGreyedWhileHeld) {
    const MenuItem* close = buttonShowing(open<DailyActivity>(), "main_close_0_normal.png");
    ASSERT_TRUE(close);
    const auto* held = dynamic_cast<const Sprite*>(close->selectedPicture());
    ASSERT_TRUE(held);
    // The held picture is the normal one again, only tinted: 166 of 255 is about 65 per cent
    // brightness.
    EXPECT_EQ(held->frame().name, "main_close_0_normal.png");
    EXPECT_EQ(held->color(), Color(166, 166, 166));
}

TEST_F(ActivityScreens, ADailyGoButtonClosesThePanelAndAsksOnlyWhenNothingElseIsAsked) {
    // Level 40 at 10:30:00 meets both conditions of the Peach row, so its button exists to be
    // tapped.
    state.getCharacterPlayer()->setAttribInfo({.dbId = kPlayerId, .level = 40});
    setTime(103000);
    for (const bool busy : {true, false}) {
        battleController().requestLock = busy;
        sent.clear();
        // The tap takes the panel out of the scene, so this Ptr keeps it alive for the check of
        // its parent.
        const Ptr<DailyActivity> panel{&open<DailyActivity>()};
        tapOn(*panel->goButton(DailyEvent::Peach));
        EXPECT_FALSE(panel->parent());
        // With the lock already held the panel still closes but nothing is sent. With it free, one
        // request goes out and the tap itself takes the lock, so it is set after both rounds.
        EXPECT_EQ(sent.ids().size(), busy ? 0u : 1u);
        EXPECT_TRUE(battleController().requestLock);
    }
    // The battle controller is shared, and a lock left on would silence requests in later tests.
    battleController().requestLock = false;
}

} // namespace
} // namespace game
