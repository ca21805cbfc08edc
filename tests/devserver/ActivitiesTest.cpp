// The activities: told at logon, counted by the server, granted once, and their end told once.
#include "Fixture.h"
#include "protocol/community/BagMessages.h"
#include "protocol/community/EventMessages.h"
#include "protocol/community/PlayerMessages.h"
#include "protocol/community/RewardMessages.h"

namespace devserver {
namespace {

using namespace std::chrono;
using Form = ActivityNotice::Form;

constexpr sys_days kMonday = sys_days(2024y / June / 3);
constexpr uint16_t kMuster = 1, kLevelRush = 2;
constexpr int32_t kNotReached = 4, kTakenAlready = 6;

// The constructor sets the clock before the bot enters, because the notices sent at logon depend
// on the server's time; nine o'clock on Monday leaves both activities running.
struct Activities : StandIn {
    explicit Activities(sys_seconds logon = kMonday + 9h) {
        server.setServerTime(logon);
        veteran.enter("veteran");
    }

    int32_t claim(uint16_t activity, int32_t order) {
        return veteran.send(ActivityRewardRequest{activity, order, 0}).last<ActivityRewardReply>().result;
    }

    Bot veteran{server};
};

TEST_F(Activities, EachOutlineComesBeforeItsContentAndTheMusterCountsByLevel) {
    // The inbox is read in order of arrival, so the comparison fails on a swapped, repeated or
    // surplus notice.
    std::vector<std::pair<uint16_t, Form>> told;
    for (const ActivityNotice& notice : veteran.take<ActivityNotice>())
        told.emplace_back(notice.id, notice.form);
    EXPECT_EQ(told, (std::vector<std::pair<uint16_t, Form>>{{kMuster, Form::Outline},
                                                            {kMuster, Form::Content},
                                                            {kLevelRush, Form::Outline},
                                                            {kLevelRush, Form::Content}}));

    const auto muster = veteran.send(ActivityProgressRequest{kMuster, 0}).last<ActivityProgressReply>();
    EXPECT_TRUE(muster.perReward);
    EXPECT_THAT(std::span(muster.rewardProgress).first(3), testing::ElementsAre(4u, 3u, 2u));
    const auto rush = veteran.send(ActivityProgressRequest{kLevelRush, 0}).last<ActivityProgressReply>();
    EXPECT_FALSE(rush.perReward);
    EXPECT_EQ(rush.progress, 60);
}

TEST_F(Activities, ARewardIsGrantedOnceWithTheMoneyTheBagAndAToastBeforeTheReply) {
    // Frees the bag from index 12 on, so that the reward finds room and a bag notice has to come.
    server.editPlayer("veteran", [](Player& player) { std::fill(player.bag.begin() + 12, player.bag.end(), Grid{}); });
    const uint32_t money = server.player("veteran").money;
    // Drops what the logon sent, so that the ids below stem from the claim.
    veteran.forget();
    EXPECT_EQ(claim(kMuster, 1), kSuccess);
    const auto ids = veteran.ids();
    // An id that never came gives ids.size(), which is below no position, so a missing notice
    // fails the comparisons too.
    const auto at = [&](protocol::MessageId id) { return std::ranges::find(ids, id) - ids.begin(); };
    EXPECT_LT(at(UpdateMoneyNotice::kId), at(ActivityRewardReply::kId));
    EXPECT_LT(at(BagGridNotice::kId), at(ActivityRewardReply::kId));
    EXPECT_LT(at(HortationCueNotice::kId), at(ActivityRewardReply::kId));
    EXPECT_EQ(server.player("veteran").money, money + 50000);

    // Asking again and asking for an unreached reward get different codes, and the money stays at
    // one payment of 50000.
    EXPECT_EQ(claim(kMuster, 1), kTakenAlready);
    EXPECT_EQ(claim(kMuster, 2), kNotReached);
    EXPECT_EQ(server.player("veteran").money, money + 50000);
}

TEST_F(Activities, TheEndOfAnActivityIsToldOnceAndTheNextDayOffersItAnew) {
    veteran.forget();
    // One second past midnight on Tuesday 4 June, when the rush that ran on Monday is over.
    server.setServerTime(kMonday + days(1) + 1s);
    server.settle();
    // A second settle would bring a repeated notice to light.
    server.settle();
    EXPECT_THAT(veteran.take<ActivityTimeOverNotice>(),
                testing::ElementsAre(testing::Field(&ActivityTimeOverNotice::activityId, kLevelRush)));

    // A fresh logon gets the notices anew; the rush it is offered on 4 June ends on 5 June.
    Bot later{server};
    later.enter("veteran");
    const auto told = later.take<ActivityNotice>();
    const auto rush = std::ranges::find(told, kLevelRush, &ActivityNotice::id);
    ASSERT_NE(rush, told.end());
    EXPECT_EQ(rush->endTime.date, 20240605u);
}

} // namespace
} // namespace devserver
