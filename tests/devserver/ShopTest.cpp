// The VIP's payments and lucky wheel, and the limited merchant, starting from the veteran.
#include "Fixture.h"
#include "devserver/features/Characters.h"
#include "protocol/community/PlayerMessages.h"
#include "protocol/community/RewardMessages.h"
#include "protocol/community/ShopMessages.h"
#include "support/Folders.h"

#include <httplib.h>

namespace devserver {
namespace {

/// A Monday, as the tests' calendar starts; the merchant comes at weekends.
const std::chrono::sys_seconds kSaturday = std::chrono::sys_days(std::chrono::June / 8 / 2024) + 10h;

// The logon's messages are kept here, as the first test and the wheel's test read them. A test
// that wants only what follows calls forget() itself.
struct Shop : StandIn {
    Shop() { veteran.enter("veteran"); }

    Player player() const { return server.player("veteran"); }
    // Sends the payment as an HTTP GET whose path ends in the player's dbId and the price. Without
    // any answer the result is 0, so a failed connection cannot pass for a status of 200. The
    // price is text, which lets a test send a malformed one.
    int pay(const std::string& price) {
        const auto reply =
            httplib::Client(kHost, server.ports().http).Get("/pay/" + std::to_string(player().dbId) + "/" + price);
        return reply ? reply->status : 0;
    }
    void makeVip(uint32_t level) {
        server.editPlayer("veteran", [&](Player& player) { player.vip.level = level; });
    }

    Bot veteran{server};
};

TEST_F(Shop, TheLogonTellsTheVipRecordAndTheWheelsPrizes) {
    EXPECT_EQ(veteran.last<VipDataUpdateNotice>().vip, player().vip);
    const auto wheel = veteran.last<VipRotationBasicNotice>();
    EXPECT_EQ(wheel.spinsUsed, 0u);
    EXPECT_THAT(wheel.prizes, Each(Field(&WheelPrize::type, Ne(WheelPrizeType::Unset))));
}

TEST_F(Shop, APaymentCreditsGoldAndVipPointsAndTellsBoth) {
    veteran.forget();
    const Player before = player();
    EXPECT_EQ(pay("98"), 200);
    // A payment of 98 brings 980 gold, ten for each unit, and 330 on top. The VIP points below
    // grow by the 980 alone.
    EXPECT_EQ(veteran.last<UpdateMoneyNotice>().gold, before.gold + 980 + 330);
    EXPECT_EQ(veteran.last<VipDataUpdateNotice>().vip.points, before.vip.points + 980);

    // A payment of 25 brings 30 card days and no gold, so the balance is still the one after the
    // first payment.
    EXPECT_EQ(pay("25"), 200);
    EXPECT_EQ(veteran.last<UpdateMoneyNotice>().cardDays, 30);
    EXPECT_EQ(player().gold, before.gold + 980 + 330);

    // A price that is not on offer, one with a letter behind it and one left out: each must be
    // refused without a money notice.
    for (const std::string wrong : {"97", "98x", ""})
        EXPECT_NE(pay(wrong), 200) << wrong;
    EXPECT_THAT(veteran.received<UpdateMoneyNotice>(), IsEmpty());
}

TEST_F(Shop, ThePaymentOfAPlayerOfNoVipMakesHimOneForAMonth) {
    // The whole VIP record is reset, not only its level, so the 60 points and the expiry checked
    // below can come only from the payment of 6.
    server.editPlayer("veteran", [](Player& player) { player.vip = {}; });
    EXPECT_EQ(pay("6"), 200);
    const SCommunityVIPInfo vip = veteran.last<VipDataUpdateNotice>().vip;
    EXPECT_EQ(vip.level, 1u);
    EXPECT_EQ(vip.points, 60u);
    EXPECT_GT(vip.expiry.date, SCommunityTimeInfo{}.date);
}

/// A season is a quarter of the year: its first payment brings the charge panel's gifts, which a restart does not
/// bring again, and the next quarter's first payment brings them once more. A full bag leaves them to a later payment.
TEST(ChargeGifts, TheFirstPaymentOfEachSeasonBringsThemOnceAndARestartRemembersIt) {
    // Declared before the server, so the folder is still there when either server is destroyed. It
    // is the only thing that carries the state over the restart.
    const support::TempDir folder;
    Options options = Options::forTests(support::assetsDir());
    options.stateFolder = folder.path();
    engine::SteppedClock clock;
    std::optional<DevServer> server(options);
    // Pet 12 is one of the gifts. It is taken from the veteran first, so that its arrival can be
    // counted.
    server->editPlayer(
        "veteran", [](Player& player) { std::erase_if(player.pets, [](const Pet& pet) { return pet.libId == 12; }); });
    // The three gift items and pet 12, in the order that given() uses, so the two arrays can be
    // compared directly.
    const auto counts = [&] {
        const Player player = server->player("veteran");
        return std::array{countItems(player.bag, 905), countItems(player.bag, 678), countItems(player.bag, 965),
                          static_cast<uint32_t>(std::ranges::count(player.pets, 12, &Pet::libId))};
    };
    // Sets the clock, logs on afresh and pays 6. The logon's messages are forgotten before the
    // payment, so the cues returned belong to the payment; an empty list means that it was
    // accepted but brought no gifts.
    const auto payAt = [&](std::chrono::sys_seconds when) {
        server->setServerTime(when);
        Bot veteran{*server};
        veteran.enter("veteran").forget();
        const int32_t dbId = server->player("veteran").dbId;
        const auto reply = httplib::Client(kHost, server->ports().http).Get("/pay/" + std::to_string(dbId) + "/6");
        EXPECT_TRUE(reply && reply->status == 200);
        return veteran.received<HortationCueNotice>();
    };
    const auto before = counts();
    ASSERT_EQ(before[3], 0u);
    /// After the gifts of so many seasons: the items of each, and the pet once.
    const auto given = [&](uint32_t seasons) {
        return std::array{before[0] + 3 * seasons, before[1] + 2 * seasons, before[2] + 3 * seasons, 1u};
    };

    // The dates lie at the edges of the quarters: 1 April opens the second, 30 June is its last
    // day and 1 July opens the third. A season counted in any other way would fail one of the
    // payments.
    const auto first = payAt(std::chrono::sys_days(2024y / std::chrono::April / 1) + 9h);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_THAT(first[0].reward.itemIds, ElementsAre(905, 678, 965, kNoItem, kNoItem));
    EXPECT_THAT(first[0].reward.itemCounts, ElementsAre(3, 2, 3, 0, 0));
    EXPECT_EQ(counts(), given(1));

    // The old server is destroyed before the new one is built, so the two never use the folder at
    // once, and what the new one knows of the gifts must come from there.
    server.emplace(options);
    EXPECT_THAT(payAt(std::chrono::sys_days(2024y / std::chrono::June / 30) + 23h), IsEmpty()) << "the same season";
    EXPECT_EQ(counts(), given(1));

    EXPECT_THAT(payAt(std::chrono::sys_days(2024y / std::chrono::July / 1) + 9h), SizeIs(1)) << "the next season";
    EXPECT_EQ(counts(), given(2)) << "the pet once, as the player has it";

    // Each grid gets an item that is not among the gifts, so there is neither a free grid nor a
    // stack that could take them.
    server->editPlayer("veteran", [](Player& player) {
        for (Grid& grid : player.bag)
            grid = {.itemId = 907, .count = 1};
    });
    EXPECT_THAT(payAt(std::chrono::sys_days(2024y / std::chrono::October / 1) + 9h), IsEmpty()) << "a full bag";
    // Emptied with the number of grids unchanged. The payment of 1 October must not have used up
    // the season's gifts, as the one a day later still brings them.
    server->editPlayer("veteran", [](Player& player) { player.bag.assign(player.bag.size(), Grid{}); });
    EXPECT_THAT(payAt(std::chrono::sys_days(2024y / std::chrono::October / 2) + 9h), SizeIs(1)) << "room at last";
}

TEST_F(Shop, TheWheelSpinsFreeByLevelThenForEverMoreGold) {
    makeVip(2);
    const auto prizes = veteran.received<VipRotationBasicNotice>().at(0).prizes;
    // Level 2 has two free spins a day; the third costs 20 and the fourth 40.
    for (const uint32_t cost : {0, 0, 20, 40}) {
        const uint32_t before = player().gold;
        const auto reply = veteran.send(VipRotationRequest{}).last<VipRotationReply>();
        ASSERT_EQ(reply.result, kSuccess);
        const WheelPrize prize = prizes.at(static_cast<size_t>(reply.prizeIndex));
        // A spin can win gold itself, which has to be counted against its price: from 1000 gold, a
        // spin for 20 that wins 50 ends at 1030. Other prizes leave only the price to see.
        const uint32_t won = prize.type == WheelPrizeType::Gold ? static_cast<uint32_t>(prize.value) : 0;
        EXPECT_EQ(player().gold, before - cost + won) << cost;
    }
    EXPECT_EQ(player().today.wheelSpins, 4u);

    // The fifth spin would cost 60, so 59 is one too few and gives result 2. Without a VIP level
    // the result is 0. Neither attempt adds to the day's four spins.
    server.editPlayer("veteran", [](Player& player) { player.gold = 59; });
    EXPECT_EQ(veteran.send(VipRotationRequest{}).last<VipRotationReply>().result, 2);
    makeVip(0);
    EXPECT_EQ(veteran.send(VipRotationRequest{}).last<VipRotationReply>().result, 0);
    EXPECT_EQ(player().today.wheelSpins, 4u);
}

TEST_F(Shop, TheLimitedMerchantSellsEachGoodOnceARestock) {
    server.setServerTime(kSaturday);
    const auto sale = veteran.send(LimitMerchantRequest{}).last<LimitMerchantReply>();
    EXPECT_EQ(sale.update, ShelfUpdate::Replace);
    EXPECT_LT(sale.start.date, sale.end.date);
    // If the item is not on the shelf, find gives the end and the index equals the shelf's size.
    // The assertion below has to stand before the index is used on prices and shelf.
    const auto good =
        static_cast<size_t>(std::ranges::find(sale.shelf, int16_t{678}, &Commodity::itemId) - sale.shelf.begin());
    ASSERT_LT(good, sale.shelf.size());
    const uint32_t gold = player().gold;
    EXPECT_EQ(veteran.send(LimitMerchantBuyRequest{{678}}).last<LimitMerchantBuyReply>().result, kSuccess);
    EXPECT_EQ(veteran.last<UpdateMoneyNotice>().gold, gold - sale.prices[good]);
    EXPECT_EQ(veteran.send(LimitMerchantBuyRequest{{678}}).last<LimitMerchantBuyReply>().result, 0);
    EXPECT_EQ(veteran.send(LimitMerchantRequest{}).last<LimitMerchantReply>().shelf[good].bought, 1);

    // Four hours on, at 14:00, the merchant has restocked: no good is marked as bought, and 678
    // can be had once more.
    server.setServerTime(kSaturday + 4h);
    const auto next = veteran.send(LimitMerchantRequest{}).last<LimitMerchantReply>();
    EXPECT_TRUE(std::ranges::none_of(next.shelf, [](const Commodity& commodity) { return commodity.bought != 0; }));
    EXPECT_EQ(veteran.send(LimitMerchantBuyRequest{{678}}).last<LimitMerchantBuyReply>().result, kSuccess);
    EXPECT_EQ(veteran.send(LimitMerchantBuyRequest{{999}}).last<LimitMerchantBuyReply>().result, 0);
}

} // namespace
} // namespace devserver
