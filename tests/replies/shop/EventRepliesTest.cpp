/*
 * Checks the activities, the peach event and the seated rest against the replies that drive them.
 * Notices build up the shared activity list, whose order changes as rewards are claimed, while
 * claims and progress keep to the server's order. The peach replies fill a shared controller and
 * open its scene through the fixture, which is installed as Screens. Hours depend on the game
 * clock that the base fixture sets.
 */
#include "features/Screens.h"
#include "features/battle/BattleController.h"
#include "features/hub/NotifyObjects.h"
#include "features/shop/ActivityController.h"
#include "features/shop/DailyActivityController.h"
#include "features/shop/PeachController.h"
#include "protocol/community/CityMessages.h"
#include "replies/shop/ShopFixture.h"

namespace game {
namespace {

using namespace protocol;
using namespace support;
using namespace testing;

class EventReplies : public ShopFixture, public Screens {
protected:
    EventReplies() { install(this); }
    ~EventReplies() override { install(nullptr); }

    // Counts the openings, and as the count is then above zero it also reports success.
    bool openPeach() override { return ++peachOpenings; }

    // Fills the targets from the front and leaves the rest at their defaults. The copy isn't
    // bounded, so the list must not be longer than the notice's array.
    static ActivityNotice outline(uint16_t id, std::initializer_list<int> targets, bool recommend = false) {
        ActivityNotice notice;
        notice.id = id;
        notice.recommend = recommend;
        std::ranges::copy(targets, notice.targets.begin());
        return notice;
    }
    std::vector<int> shownIds() const {
        std::vector<int> ids;
        for (const SActivityData& activity : activities.activities())
            ids.push_back(activity.id);
        return ids;
    }

    ActivityController& activities = ActivityController::sharedActivityController();
    PeachController& peach = PeachController::getInstance();
    int peachOpenings = 0;
};

TEST_F(EventReplies, AnActivityArrivesInTwoHalvesAndIsThenComplete) {
    auto first = outline(7, {100, 500, -1, 900});
    // Five bytes have to come out as the two characters expected below, so the unpaired last byte
    // must leave nothing behind.
    first.name = "\xbb\xee\xb6\xaf\xbb";
    receive(first);
    ActivityNotice content;
    content.form = ActivityNotice::Form::Content;
    content.id = 7;
    content.content = "Spend";
    receive(content);
    // The outline arrives again after the content and must neither add a second activity nor wipe
    // the content.
    receive(first);
    ASSERT_THAT(shownIds(), ElementsAre(7));
    const SActivityData& activity = *activities.getCurrentActivity();
    EXPECT_EQ(activity.name, "活动");
    EXPECT_EQ(activity.content, "Spend");
    // The targets end at the first -1, so 100 and 500 count and the 900 behind it doesn't.
    EXPECT_THAT(activity.rewards, SizeIs(2));
    receive(ActivityTimeOverNotice{7});
    EXPECT_EQ(activities.getCurrentActivity(), nullptr);
}

TEST_F(EventReplies, AnActivityOfOwnedPetsAloneIsLeftOut) {
    state.addCharacter(0, 1);
    state.getCharacterPet(0)->setAttribInfo({.dbId = 1, .libId = 3});
    // Only a pet the player already owns is on offer, so this one is dropped. The second notice
    // keeps that prize and adds an item, which is enough for it to be listed.
    auto notice = outline(1, {10});
    notice.prizes[0] = {PrizeType::Pet, 3, 1};
    receive(notice);
    notice.id = 2;
    notice.prizes[1] = {PrizeType::Item, 40, 1};
    receive(notice);
    EXPECT_THAT(shownIds(), ElementsAre(2));
}

TEST_F(EventReplies, AClaimedRewardSinksWithItsExtraTargetAndProgress) {
    // The top byte holds the extra target and the lower 24 bits the target: 5 << 24 | 100 is read
    // as 100 with extra 5.
    auto notice = outline(7, {5 << 24 | 100, 6 << 24 | 200, 7 << 24 | 300});
    notice.targetMode = ActivityNotice::kSplitTargets;
    receive(notice);
    receive(ActivityProgressReply{1, 7, true, 0, {11, 22, 33}});
    activities.getReward(0);
    receive(ActivityRewardReply{1, 7, 0});

    std::vector<std::tuple<int, int, int, bool>> shown;
    for (const ActivityReward& reward : activities.getCurrentActivity()->rewards)
        shown.emplace_back(reward.target, reward.targetExtra, activities.progressOf(reward), reward.taken);
    // The claimed 100 moves to the end and keeps its progress of 11, so progress must follow the
    // reward and not its place on screen.
    EXPECT_THAT(shown,
                ElementsAre(FieldsAre(200, 6, 22, false), FieldsAre(300, 7, 33, false), FieldsAre(100, 5, 11, true)));
    // Row 0 now shows the target 200, which the server knows as order 1, and the request has to
    // name that order.
    activities.getReward(0);
    EXPECT_EQ(sent.last<ActivityRewardRequest>()->order, 1);

    receive(ActivityRewardReply{6, 7, 1});
    run(1);
    EXPECT_THAT(takeTexts(globalUi().getGlobalSpecialToastNode()), ElementsAre(failure(text("Activity_HasGet"_key))));
}

TEST_F(EventReplies, RecommendedActivitiesComeFirstAndSpentOnesLast) {
    receive(outline(1, {10}, true));
    // Its only reward is now taken, so activity 1 offers nothing, loses its recommendation and
    // sorts behind the plain activity 3.
    receive(ActivityRewardReply{1, 1, 0});
    EXPECT_FALSE(activities.hasAnyActivitAvailable());
    receive(outline(2, {10}, true));
    receive(outline(3, {10}));
    EXPECT_TRUE(activities.hasAnyActivitAvailable());
    activities.sortActivity();
    EXPECT_THAT(shownIds(), ElementsAre(2, 3, 1));
    EXPECT_FALSE(activities.getActivityByID(1)->recommend);
}

TEST_F(EventReplies, ThePeachSceneOpensOnceAndARefusalUnlocksTheButtons) {
    watch({notify::kPeachUpdateBasket, notify::kPeachCount});
    battleController().requestLock = true;
    receive(PeachCreateReply{0});
    receive(AskInfoReply{1, AskInfoKind::PeachProgress, 0, 0, 5, 5});
    EXPECT_FALSE(battleController().requestLock);
    EXPECT_THAT(takeToasts(), ElementsAre(red("warningUnknow"_key)));

    // The first accepted reply opens the scene and posts nothing; the second finds it open and
    // only posts the new numbers.
    receive(PeachCreateReply{1, 2, 0b0101, 300, 8});
    EXPECT_THAT(takePosts(), IsEmpty());
    receive(PeachCreateReply{1, 3, 0b0101, 400, 8});
    EXPECT_THAT(takePosts(), ElementsAre(notify::kPeachUpdateBasket, notify::kPeachCount));
    EXPECT_EQ(peachOpenings, 1);

    // Each award updates its own part. The box award leaves the count at 400, and the wave award's
    // flags of 0 must not overwrite 0b1010.
    receive(PeachMainReply{1, PeachOp::BoxAward, 0b1010});
    EXPECT_EQ(peach.peachCount, 400u);
    receive(PeachMainReply{1, PeachOp::WaveAward, 0, 450, 9});
    EXPECT_EQ(peach.boxFlags, 0b1010);
    EXPECT_EQ(peach.peachCount, 450u);
}

TEST_F(EventReplies, APeachGameStartsNowWithItsWaves) {
    watch({notify::kPeachStartGame});
    receive(PeachStartReply{0});
    run(1);
    receive(PeachStartReply{1, {4, 2}, 0b0011});
    EXPECT_THAT(takePosts(), SizeIs(1));
    EXPECT_EQ(peach.startTime, Clock::now());
    EXPECT_EQ(peach.wavePeaches[1], 2);
}

TEST_F(EventReplies, ThePeachEventIsOpenInItsHoursForThoseWithTheLevel) {
    state.getCharacterPlayer()->attrib.level = 99;
    // Both ends belong to the opening hours: 10:00:00 and 11:00:00 are open, 11:00:01 is not. A
    // later period includes 16:30.
    for (auto [time, open] :
         {std::pair{95959, false}, {100000, true}, {110000, true}, {110001, false}, {163000, true}}) {
        setTime(time);
        EXPECT_EQ(DailyActivityController::hasAnyFunctionAvailable(), open) << time;
    }
    state.getCharacterPlayer()->attrib.level = 1;
    EXPECT_FALSE(DailyActivityController::hasAnyFunctionAvailable());
}

TEST_F(EventReplies, TheSeatedRestIsShownUpdatedAndEnded) {
    const auto& sit = payloadOf<NotifySitObject>(notify::kShowSitDialog);
    watch({notify::kUpdateSitDialog, notify::kHideSitDialog});
    // Offline experience uses the same dialog but doesn't mark the player as seated, unlike the
    // Seated reply.
    receive(AskInfoReply{1, AskInfoKind::OfflineExperience, 0, 70});
    EXPECT_TRUE(sit->offline);
    EXPECT_FALSE(state.idle.seated);
    receive(AskInfoReply{1, AskInfoKind::Seated, 0, 80});
    EXPECT_EQ(sit->experience, 80u);
    EXPECT_TRUE(state.idle.seated);

    // A gain of 0 brings neither a post nor a toast, so the two replies give one update and "EXP
    // gained: 5".
    receive(AskInfoReply{1, AskInfoKind::SitExperience, 0, 80});
    receive(AskInfoReply{1, AskInfoKind::SitExperience, 5, 85});
    receive(AskInfoReply{AskInfoReply::kRestEnded});
    EXPECT_THAT(takePosts(), ElementsAre(notify::kUpdateSitDialog, notify::kHideSitDialog));
    EXPECT_THAT(takeToasts(), ElementsAre(ShownText{"EXP gained: 5", kGreen}));
    EXPECT_TRUE(state.idle.sitRefused);
}

} // namespace
} // namespace game
