/*
 * Plays through the activity, merchant and daily-event screens as a user would, against a
 * development server whose clock and player data the tests set before logging in. Each test taps
 * by caption, picture or position, then waits for the screen, the player's state or a toast to
 * change. Rewards are the delicate part: the page finds them by position, the server by a fixed
 * order number, and the two part ways once a claimed reward sinks to the end. The helpers of
 * ActivitiesJourney work with positions, and ordersSent shows which numbers were really asked for.
 */
#include "data/items/ItemBags.h"
#include "data/player/GamePlayNetController.h"
#include "features/battle/BattleController.h"
#include "features/shop/ActivityController.h"
#include "features/shop/BlackMarketController.h"
#include "journeys/HudSteps.h"
#include "protocol/community/EventMessages.h"
#include "protocol/community/ShopMessages.h"
#include "screens/shop/activity/Activity.h"
#include "screens/shop/activity/ActivityMain.h"
#include "screens/shop/events/DailyActivity.h"
#include "screens/shop/market/LimitMerchant.h"
#include "ui/dialogs/DialogLayer.h"

namespace support {
namespace {

using namespace std::chrono;
using enum FunctionId;

/// Two hours after a four-hour restock of the merchant, in a morning without a timed event.
constexpr sys_seconds kMorning = sys_days(2024y / June / 3) + 6h;
/// The muster: its rewards ask for two heroes of level 30, three of 40 and five of 50.
constexpr uint16_t kMuster = 1;

class ActivitiesJourney : public Journey {
protected:
    ActivitiesJourney() { server.setServerTime(kMorning); }

    static ActivityController& activities() { return ActivityController::sharedActivityController(); }

    /// A line of several colours, as one text.
    static std::string wordsOf(const Node& line) {
        // The node must itself be a TextViewFT, as the cast isn't checked. It holds the first
        // piece of text, and its direct children add the rest in their order.
        std::string words = static_cast<const TextViewFT&>(line).GetText();
        for (const auto& part : line.children())
            if (const auto* label = dynamic_cast<const TextViewFT*>(part.get()))
                words += label->GetText();
        return words;
    }
    static std::string conditionAt(const Activity& page, int position) {
        const Node* line = page.content().childByTag(Activity::kConditionTag + position);
        // A missing line gives a text instead of a failure, so tests can poll while the page is
        // being built and can also expect a gap.
        return line ? wordsOf(*line) : std::string("(none)");
    }
    static std::string muster(int level, int heads, int now) {
        return format("Companions of level %d: %d (now %d)", level, heads, now);
    }

    Activity& openActivities() {
        // The list comes from the server after logon, so the icon is tapped only when both
        // activities are there.
        waitUntil([] { return activities().activities().size() == 2; }, "the activities");
        tap(hudIcon(Activities));
        waitFor<ActivityMain>();
        return waitFor<Activity>();
    }
    Finder getButton(const Activity& page, int position) {
        // The finder keeps a reference to the page and must not outlive it. The parent is compared
        // too, because the tag alone could match a node elsewhere.
        return node<Node>([&page, position](const Node& each) {
            return each.tag() == Activity::kGetTag + position && each.parent() == &page.content();
        });
    }
    /// Drags the page up until the reward's button is clear of the bottom edge.
    void reveal(const Activity& page, int position) {
        constexpr float kClearOfTheEdge = 70;
        // Measured afresh at each use, since every drag moves the content. A button that doesn't
        // exist counts as 0, so the drags run out and the assertion below fails.
        const auto height = [&] {
            const Node* button = page.content().childByTag(Activity::kGetTag + position);
            return button ? page.content().toWorld(button->position()).y : 0.f;
        };
        for (int drags = 0; drags < 8 && height() < kClearOfTheEdge; ++drags) {
            // Drags by what is missing plus a margin of 10, at most 150 at a time. From a height
            // of -200 the steps are 150, then 130, which ends at 80. The pause lets the page come
            // to rest before the next measurement.
            drag(Vec2(600, 120), Vec2(600, 120 + std::min(150.f, kClearOfTheEdge + 10 - height())));
            run(0.6f);
        }
        ASSERT_GE(height(), kClearOfTheEdge);
    }
    // Takes the reward's present position, which changes as others are claimed, and not its order
    // number.
    void claim(const Activity& page, int position) {
        reveal(page, position);
        tap(node<MenuItem>().in(getButton(page, position)));
    }
    std::vector<int32_t> ordersSent() {
        std::vector<int32_t> orders;
        for (const auto& request : server.received<protocol::ActivityRewardRequest>())
            orders.push_back(request.order);
        return orders;
    }
};

TEST_F(ActivitiesJourney, RewardsAreClaimedSinkAndKeepTheirOwnNumbers) {
    // Empties the bag from the thirteenth slot on, so that there is room for the rewards.
    server.editPlayer("veteran", [](devserver::Player& player) {
        std::fill(player.bag.begin() + 12, player.bag.end(), devserver::Grid{});
    });
    logIn("veteran");
    Activity& page = openActivities();
    // The name came in GBK.
    waitFor(caption("Moonlit F\u00eate").in(node(page.content())));
    const auto all = [&] { return std::vector{conditionAt(page, 0), conditionAt(page, 1), conditionAt(page, 2)}; };
    waitUntil([&] { return conditionAt(page, 0) == muster(30, 2, 4); }, "the muster's progress");
    // The veteran has four heroes of level 30 where two are asked, three of 40 where three are,
    // and only two of 50 where five are: the first two rewards can be claimed, the third can't.
    EXPECT_EQ(all(), (std::vector{muster(30, 2, 4), muster(40, 3, 3), muster(50, 5, 2)}));
    screenshot("activities");

    const uint32_t money = playerState().getMoney(), gold = playerState().getGold();
    claim(page, 1);
    waitUntil([&] { return playerState().getMoney() == money + 50000; }, "the second reward");
    // The money and the new order of the page are waited for separately, as one may show before
    // the other.
    waitUntil([&] { return conditionAt(page, 2) == muster(40, 3, 3); }, "the second reward at the end");
    EXPECT_EQ(all(), (std::vector{muster(30, 2, 4), muster(50, 5, 2), muster(40, 3, 3)}));
    EXPECT_FALSE(sees(node<MenuItem>().in(getButton(page, 2))));

    claim(page, 0);
    waitUntil([&] { return playerState().getGold() == gold + 20; }, "the first reward");
    waitUntil([&] { return conditionAt(page, 0) == muster(50, 5, 2); }, "both taken at the end");
    // Claimed rewards stand at the end in the order they were taken, and the open one has risen to
    // the top.
    EXPECT_EQ(all(), (std::vector{muster(50, 5, 2), muster(40, 3, 3), muster(30, 2, 4)}));
    EXPECT_EQ(ordersSent(), (std::vector<int32_t>{1, 0}));
    EXPECT_TRUE(sees(node<MenuItem>().in(getButton(page, 0))));
    EXPECT_FALSE(sees(node<MenuItem>().in(getButton(page, 1))));
    screenshot("activities-claimed");

    // The last one is out of reach: the server says so.
    claim(page, 0);
    waitForToast("Activity_NoPower"_key);
    // The tap was at position 0, but the request carries 2, the number the reward had from the
    // start.
    EXPECT_EQ(ordersSent(), (std::vector<int32_t>{1, 0, 2}));
}

TEST_F(ActivitiesJourney, ADoubleTapOnCollectClaimsOnceThoughTheNextRewardRisesUnderIt) {
    logIn("veteran");
    Activity& page = openActivities();
    waitUntil([&] { return conditionAt(page, 1) == muster(40, 3, 3); }, "the muster's progress");
    reveal(page, 1);
    const uint32_t money = playerState().getMoney();
    // Both taps go to one fixed point. After the first, the third reward moves up to that place,
    // so a second tap that got through would send order 2 and bring up the refusal.
    tapRepeatedly(locate(node<MenuItem>().in(getButton(page, 1))), 2);
    waitUntil([&] { return playerState().getMoney() == money + 50000; }, "the second reward");
    waitUntil([&] { return conditionAt(page, 1) == muster(50, 5, 2); }, "the third reward in its place");
    // Gives a late request or toast time to appear before the test states that there was none.
    run(1);
    EXPECT_EQ(ordersSent(), (std::vector<int32_t>{1}));
    EXPECT_THAT(toasts, testing::Not(testing::Contains(text("Activity_NoPower"_key))));
}

TEST_F(ActivitiesJourney, AFullBagTakesNoItemsAndTheOtherListShowsItsOwnBlocks) {
    server.editPlayer("veteran", [](devserver::Player& player) {
        // Only empty slots are filled, each with a single item, so the veteran's own things stay
        // as they were.
        for (devserver::Grid& grid : player.bag)
            if (grid.itemId == protocol::kNoItem)
                grid = {.itemId = 10, .count = 1};
    });
    logIn("veteran");
    Activity& page = openActivities();
    waitUntil([&] { return conditionAt(page, 0) == muster(30, 2, 4); }, "the muster's progress");
    claim(page, 0);
    waitForToast("commonMessageNotEnoughSpaceInPropsBag"_key);
    // The client turns the claim down by itself, before anything is sent.
    EXPECT_TRUE(server.received<protocol::ActivityRewardRequest>().empty());

    // The level rush: its second reward is a pet that the veteran has, so it has no block, and the third still
    // shows its progress.
    tap(caption("Level Rush"));
    waitUntil([&] { return conditionAt(page, 2) == "Hero level 80 (now 60)"; }, "the rush's progress");
    EXPECT_EQ(conditionAt(page, 0), "Hero level 30 (now 60)");
    // The gap stays at position 1 and the third reward keeps position 2: blocks are tagged by
    // their place in the list, not by how many are shown.
    EXPECT_EQ(conditionAt(page, 1), "(none)");
    const auto* countDown = page.content().childByTag<TextViewFT>(Activity::kCountDownTag);
    // The server's day began six hours ago, so just under 18 hours are left; the prefix accepts
    // 17:50 to 17:59.
    EXPECT_THAT(countDown->GetText(), testing::StartsWith("17:5")) << "to midnight";
    screenshot("activities-level-rush");
}

TEST_F(ActivitiesJourney, TheMerchantCountsDownAndSells) {
    logIn("veteran");
    openActivities();
    tap(caption("Cmn_Limit_Merchant"_key));
    LimitMerchant& merchant = waitFor<LimitMerchant>();
    EXPECT_FALSE(sees(node<Activity>()));
    const Node& row = merchant.rowOf(0);
    const auto countDown = [&] {
        return merchant.rowOf(5).childByTag<TextViewFT>(BlackMarket::kCountDownTag)->GetText();
    };
    // The count-down shows zeros until the merchant's data arrives.
    waitUntil([&] { return countDown() != "00:00:00"; }, "the count-down");
    const std::string first = countDown();
    run(2);
    // Texts of the fixed form hh:mm:ss compare like the times they show. The next restock is at
    // eight, two hours after the start, so the value lies just below 02:00:00.
    EXPECT_LT(countDown(), first);
    EXPECT_GT(countDown(), "01:59:00");
    screenshot("merchant");

    const uint32_t gold = playerState().getGold();
    const int itemId =
        BlackMarketController::sharedBlackMarketController().getCommodityIDByIndex(Shop::LimitMerchant, 0);
    // Several rows have the same caption, so the one nearest to the first row's slot is taken.
    tap(caption("Cmn_Buy"_key).nearest(node(*row.childByTag(BlackMarket::kSlotTag))));
    tap(caption("Cmn_OK"_key).in(node<DialogLayer>()));
    waitForToast(formatText("BlackMall_BuySuccess"_key, GamePlayNetController::getItemNameByID(itemId)));
    EXPECT_LT(playerState().getGold(), gold);
    waitFor(caption("BlackMall_Button_HasBought"_key).in(node(merchant)));

    tap(caption("Cmn_Hot_Activity"_key));
    waitFor<Activity>();
    EXPECT_FALSE(sees(node<LimitMerchant>()));
    tap(picture("main_close_0_normal.png").in(node<ActivityMain>()));
    waitGone(node<ActivityMain>());
}

/// The daily events as the server's pushes leave them: the boss's row opens when its count-down nears the start.
TEST_F(ActivitiesJourney, TheDailyEventsRowsFollowTheServer) {
    // Early enough to find the boss's row closed and late enough to see it open within the same
    // test.
    server.setServerTime(sys_days(2024y / June / 3) + 13h + 58min + 45s);
    logIn("veteran");
    const auto goButton = [](DailyEvent event) {
        return node<MenuItem>([event](const MenuItem& item) { return item.tag() == static_cast<int>(event); })
            .in(node<DailyActivity>());
    };
    tap(picture("main_function_daily_activity.png"));
    waitFor<DailyActivity>();
    // The tourney is over until five, as the server told at logon; the peaches are not on, and the boss is not yet.
    EXPECT_FALSE(sees(goButton(DailyEvent::CrossServer)));
    // Three rows carry this caption now and two once the boss can be entered. The qualified name
    // is needed because the fixture's own wordsOf would hide the one that takes a finder.
    EXPECT_EQ(support::wordsOf(caption("Daily_Button_Txt2"_key)).size(), 3u);
    screenshot("daily-closed");
    const Vec2 close = locate(picture("main_close_0_normal.png").in(node<DailyActivity>()));
    // Held by hand, the close button takes the press only once it has stood for the double tap's time.
    run(toSeconds(kDoubleTapTime));
    press(close);
    run(0.1f);
    screenshot("daily-close-held");
    // The press alone leaves the page open; it closes when the finger is lifted.
    lift(close);
    waitGone(node<DailyActivity>());

    waitUntil([] { return battleController().worldBoss.canEnter; }, "the boss's early entry", 60);
    tap(picture("main_function_daily_activity.png"));
    waitFor<DailyActivity>();
    EXPECT_EQ(support::wordsOf(caption("Daily_Button_Txt2"_key)).size(), 2u);
    screenshot("daily-boss-open");
    tap(goButton(DailyEvent::WorldBoss));
    waitGone(node<DailyActivity>());
    waitUntil([] { return battleController().isInBossCity(); }, "the boss's city");
}

} // namespace
} // namespace support
