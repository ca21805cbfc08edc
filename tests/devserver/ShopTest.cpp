// The VIP's payments and lucky wheel, and the limited merchant, starting from the veteran.
#include "Fixture.h"
#include "protocol/community/PlayerMessages.h"
#include "protocol/community/ShopMessages.h"

#include <httplib.h>

namespace devserver {
namespace {

/// A Monday, as the tests' calendar starts; the merchant comes at weekends.
const std::chrono::sys_seconds kSaturday = std::chrono::sys_days(std::chrono::June / 8 / 2024) + 10h;

struct Shop : StandIn {
    Shop() { veteran.enter("veteran"); }

    Player player() const { return server.player("veteran"); }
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
    EXPECT_EQ(veteran.last<UpdateMoneyNotice>().gold, before.gold + 980 + 330);
    EXPECT_EQ(veteran.last<VipDataUpdateNotice>().vip.points, before.vip.points + 980);

    EXPECT_EQ(pay("25"), 200);
    EXPECT_EQ(veteran.last<UpdateMoneyNotice>().cardDays, 30);
    EXPECT_EQ(player().gold, before.gold + 980 + 330);

    for (const std::string wrong : {"97", "98x", ""})
        EXPECT_NE(pay(wrong), 200) << wrong;
    EXPECT_THAT(veteran.received<UpdateMoneyNotice>(), IsEmpty());
}

TEST_F(Shop, ThePaymentOfAPlayerOfNoVipMakesHimOneForAMonth) {
    server.editPlayer("veteran", [](Player& player) { player.vip = {}; });
    EXPECT_EQ(pay("6"), 200);
    const SCommunityVIPInfo vip = veteran.last<VipDataUpdateNotice>().vip;
    EXPECT_EQ(vip.level, 1u);
    EXPECT_EQ(vip.points, 60u);
    EXPECT_GT(vip.expiry.date, SCommunityTimeInfo{}.date);
}

TEST_F(Shop, TheWheelSpinsFreeByLevelThenForEverMoreGold) {
    makeVip(2);
    const auto prizes = veteran.received<VipRotationBasicNotice>().at(0).prizes;
    for (const uint32_t cost : {0, 0, 20, 40}) {
        const uint32_t before = player().gold;
        const auto reply = veteran.send(VipRotationRequest{}).last<VipRotationReply>();
        ASSERT_EQ(reply.result, kSuccess);
        const WheelPrize prize = prizes.at(static_cast<size_t>(reply.prizeIndex));
        const uint32_t won = prize.type == WheelPrizeType::Gold ? static_cast<uint32_t>(prize.value) : 0;
        EXPECT_EQ(player().gold, before - cost + won) << cost;
    }
    EXPECT_EQ(player().today.wheelSpins, 4u);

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
    const auto good =
        static_cast<size_t>(std::ranges::find(sale.shelf, int16_t{678}, &Commodity::itemId) - sale.shelf.begin());
    ASSERT_LT(good, sale.shelf.size());
    const uint32_t gold = player().gold;
    EXPECT_EQ(veteran.send(LimitMerchantBuyRequest{{678}}).last<LimitMerchantBuyReply>().result, kSuccess);
    EXPECT_EQ(veteran.last<UpdateMoneyNotice>().gold, gold - sale.prices[good]);
    EXPECT_EQ(veteran.send(LimitMerchantBuyRequest{{678}}).last<LimitMerchantBuyReply>().result, 0);
    EXPECT_EQ(veteran.send(LimitMerchantRequest{}).last<LimitMerchantReply>().shelf[good].bought, 1);

    server.setServerTime(kSaturday + 4h);
    const auto next = veteran.send(LimitMerchantRequest{}).last<LimitMerchantReply>();
    EXPECT_TRUE(std::ranges::none_of(next.shelf, [](const Commodity& commodity) { return commodity.bought != 0; }));
    EXPECT_EQ(veteran.send(LimitMerchantBuyRequest{{678}}).last<LimitMerchantBuyReply>().result, kSuccess);
    EXPECT_EQ(veteran.send(LimitMerchantBuyRequest{{999}}).last<LimitMerchantBuyReply>().result, 0);
}

} // namespace
} // namespace devserver
