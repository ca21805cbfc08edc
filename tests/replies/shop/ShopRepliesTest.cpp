/*
 * Feeds server replies to the shared black market and VIP controllers and checks the state, posts,
 * requests and toasts that come out. Each fixture helper builds one reply and hands it to receive,
 * and the tests then read the controllers. A watch has to precede the replies whose posts a test
 * counts; takePosts empties what it returns, while sent.ids() keeps growing. Clock times are plain
 * numbers, so 115959 is one second before noon.
 */
#include "features/shop/BlackMarketController.h"
#include "features/shop/VIPController.h"
#include "features/shop/VIPTips.h"
#include "replies/shop/ShopFixture.h"

namespace game {
namespace {

using namespace protocol;
using namespace support;
using namespace testing;

class ShopReplies : public ShopFixture {
protected:
    void becomeVip(uint32_t level, SCommunityTimeInfo expiry = {20240301, 0}) {
        receive(VipDataUpdateNotice{{level, 0, expiry}});
    }
    /// Three of the ten places, the rest left empty.
    void stock(ShelfUpdate update, int16_t firstItem, uint32_t restocks = 0) {
        // The third place has status 1, which reads back as bought; the first two have status 0.
        receive(BlackMarketInfoReply{update, {{{firstItem, 0}, {677, 0}, {678, 1}}}, restocks});
    }
    void stockAll(ShelfUpdate update, int16_t item) {
        Shelf shelf;
        shelf.fill({item, 0});
        receive(BlackMarketInfoReply{update, shelf});
    }
    void openSale(uint32_t periodHours) {
        // One commodity, item 40 for 99 gold, on sale today from 10:00 to 20:00; periodHours sets
        // how often the countdown starts over.
        receive(LimitMerchantReply{
            ShelfUpdate::Replace, {{{40, 0}}}, {99}, {kToday, 100000}, {kToday, 200000}, periodHours});
    }
    game::Commodity onShelf(int index) { return market.getCommoditiesByIndex(Shop::BlackMarket, index); }

    BlackMarketController& market = BlackMarketController::sharedBlackMarketController();
    VIPController& vip = VIPController::sharedVIPController();
};

TEST_F(ShopReplies, TheShelfIsReplacedOrFilledOnlyWhileAPlaceIsEmpty) {
    watch({notify::kUpdateBlackMarketCommoditiesInfo});
    // An update kind that the controller does not act on must not even post.
    stock(ShelfUpdate{3}, 11);
    EXPECT_THAT(takePosts(), IsEmpty());
    stock(ShelfUpdate::FillIfEmpty, 11);
    EXPECT_FALSE(market.isCommoditiesAvailable(Shop::BlackMarket)) << "seven places are empty";
    // The shelf still has gaps, so this reply replaces item 11 in the first place with item 10.
    stock(ShelfUpdate::FillIfEmpty, 10, 3);
    EXPECT_EQ(onShelf(0), (game::Commodity{10, true, PriceType::Money, 1000, 1, false})) << "a shelf with gaps";
    EXPECT_TRUE(onShelf(2).bought);
    EXPECT_EQ(market.getGoldRefreshCost(), 110u);
    EXPECT_THAT(takePosts(), SizeIs(2));

    stockAll(ShelfUpdate::FillIfEmpty, 85);
    EXPECT_TRUE(market.isCommoditiesAvailable(Shop::BlackMarket));
    // Every place is taken by now, so the same kind of update leaves item 85 where it is.
    stock(ShelfUpdate::FillIfEmpty, 10);
    EXPECT_EQ(onShelf(0).itemId, 85) << "a full shelf";

    stock(ShelfUpdate::Replace, 11);
    // A first item of -1 does not overwrite the shelf, even with Replace.
    stock(ShelfUpdate::Replace, -1);
    EXPECT_EQ(onShelf(0).itemId, 11);
}

TEST_F(ShopReplies, PurchasesUnderWayAreSettledInTurn) {
    stock(ShelfUpdate::Replace, 10);
    // Place 0 is bought twice and all three requests leave before any answer arrives.
    for (int index : {0, 1, 0})
        market.buy(Shop::BlackMarket, index);
    EXPECT_THAT(sent.ids(), AllOf(SizeIs(3), Each(BlackMarketBuyRequest::kId)));
    // The reply is built from a result alone, so it belongs to the oldest purchase still open:
    // place 0 succeeds, place 1 is refused, and the second try at place 0 is refused without
    // undoing the first.
    for (int result : {1, 0, 0})
        receive(BlackMarketBuyReply{{result}});
    EXPECT_TRUE(onShelf(0).bought);
    EXPECT_FALSE(onShelf(1).bought);
    const auto refused = failure(text("BlackMall_BuyFailure"_key));
    EXPECT_THAT(takeQueuedToasts(*this), ElementsAre(Field(&ShownText::words, StartsWith("Bought")), refused, refused));
}

// A tick that comes late still asks, and only once for each restock.
TEST_F(ShopReplies, TheMarketRestocksEverySixHours) {
    setTime(115959);
    market.watchRestocks();
    market.sendRefreshRequest();
    EXPECT_THAT(sent.ids(), IsEmpty());
    EXPECT_EQ(market.getNextRefreshTime(), (SCommunityTimeInfo{kToday, 120000}));
    // Two seconds past the noon restock: the first call asks, the second finds that restock
    // already asked for.
    setTime(120002);
    market.sendRefreshRequest();
    market.sendRefreshRequest();
    EXPECT_THAT(sent.ids(), ElementsAre(BlackMarketInfoRequest::kId));
    // The exact second of the restock counts as reached.
    setTime(180000);
    market.sendRefreshRequest();
    EXPECT_THAT(sent.ids(), ElementsAre(BlackMarketInfoRequest::kId, BlackMarketInfoRequest::kId));
    setTime(180001);
    EXPECT_EQ(market.getNextRefreshTime(), (SCommunityTimeInfo{kToday + 1, 0}));
}

TEST_F(ShopReplies, TheMerchantCountsDownAndLeavesWhenTheSaleEnds) {
    // Without a period there is no countdown, which is told by -1 hours.
    openSale(0);
    EXPECT_EQ(market.getNextRefreshTimeOfLimitMerchant().hours, -1);
    openSale(4);
    // Periods of four hours from 10:00 put the next change at 14:00:00, which is 39 minutes 45
    // seconds after 13:20:15.
    setTime(132015);
    EXPECT_EQ(market.getNextRefreshTimeOfLimitMerchant(), (MerchantCountdown{0, 39, 45, 0}));
    // On the change itself a full period is left, written as 3 h 59 min 60 s rather than 4 h, and
    // the last field steps from 0 to 1.
    setTime(140000);
    EXPECT_EQ(market.getNextRefreshTimeOfLimitMerchant(), (MerchantCountdown{3, 59, 60, 1}));

    EXPECT_TRUE(market.isCommoditiesAvailable(Shop::LimitMerchant)) << "one commodity of ten";
    market.buy(Shop::LimitMerchant, 0);
    // The caller gives a place on the shelf, but the request names the item that lies there.
    EXPECT_EQ(sent.last<LimitMerchantBuyRequest>()->itemId, 40);
    receive(LimitMerchantBuyReply{{1}});
    EXPECT_EQ(market.getCommoditiesByIndex(Shop::LimitMerchant, 0),
              (game::Commodity{40, false, PriceType::Gold, 99, 1, true}));
    EXPECT_FALSE(market.isLimitMerchantOutOfTime());
    // The closing second already belongs to the time after the sale.
    setTime(200000);
    EXPECT_TRUE(market.isLimitMerchantOutOfTime());
    EXPECT_FALSE(market.isCommoditiesAvailable(Shop::LimitMerchant));
}

TEST_F(ShopReplies, OnlyARiseOfTheVipLevelWithinOneLoginIsAnnounced) {
    watch({notify::kUpdateVipBasic, notify::kUpdateWealthUi, notify::kUpdateVipRotationNumbers});
    becomeVip(3);
    EXPECT_THAT(takePosts(),
                ElementsAre(notify::kUpdateVipBasic, notify::kUpdateWealthUi, notify::kUpdateVipRotationNumbers));
    // The same level again still refreshes the VIP views but not the wealth display.
    becomeVip(3);
    EXPECT_THAT(takePosts(), ElementsAre(notify::kUpdateVipBasic, notify::kUpdateVipRotationNumbers));
    becomeVip(4);
    EXPECT_THAT(takeQueuedToasts(*this), ElementsAre(success("You are now VIP 4!")));

    // A cleared and rebuilt connection stands for a new login. Its first notice sets the level
    // without a toast, although 5 is more than the 4 known before.
    net.clearAll();
    net.community.Build();
    becomeVip(5);
    EXPECT_THAT(takeQueuedToasts(*this), IsEmpty());
}

TEST_F(ShopReplies, TheVipExpiryIsToldOnceAndOnlyInTheCity) {
    becomeVip(2, {kToday, 120001});
    EXPECT_TRUE(vip.hasEnoughVIPLevel(2));
    setTime(120001);
    EXPECT_FALSE(vip.hasEnoughVIPLevel(2));
    // The level has lapsed but ready is still false, so the toast is held back and not lost: it
    // comes with the first call after ready is set.
    vip.ServerSyncronize();
    EXPECT_THAT(takeQueuedToasts(*this), IsEmpty());
    vip.ready = true;
    vip.ServerSyncronize();
    vip.ServerSyncronize();
    EXPECT_THAT(takeQueuedToasts(*this), ElementsAre(failure(text("VIP_timeOverTip"_key))));
}

TEST_F(ShopReplies, ABoughtCardIsToastedWithItsDays) {
    VIPTips::sharedVIPTips().buyCard(VIPTips::kSeasonCard);
    // One card was asked for, so the second success adds no toast; the 0 after it is still told as
    // a failure.
    for (int result : {1, 1, 0})
        receive(BuyVipCardReply{result});
    EXPECT_THAT(takeQueuedToasts(*this),
                ElementsAre(success("You gained 90 days as a VIP"), failure(text("VIP_buyCardFailTip"_key))));
}

TEST_F(ShopReplies, TheWheelKeepsItsAwardsAndACellThatExists) {
    // An item prize keeps its number as the item id with an amount of 1; a gold prize keeps it as
    // the amount, with -1 for the item.
    receive(VipRotationBasicNotice{2, {{{WheelPrizeType::Item, 40}, {WheelPrizeType::Gold, 25}}}});
    EXPECT_EQ(vip.getRotationAwardByIndex(0), (VipAward{WheelPrizeType::Item, 40, 1}));
    EXPECT_EQ(vip.getRotationAwardByIndex(1), (VipAward{WheelPrizeType::Gold, -1, 25}));
    EXPECT_EQ(vip.getRotationAwardByIndex(8), VipAward{});

    watch({notify::kVipRotationFailed});
    receive(VipRotationReply{1, 7, 3});
    EXPECT_THAT(takePosts(), IsEmpty());
    // The failed spin also carries cell 1 and count 9, and neither may replace the 7 and 3 kept
    // from the good one.
    receive(VipRotationReply{2, 1, 9});
    EXPECT_EQ(vip.rotationResult, 7);
    EXPECT_EQ(vip.rotationUsed, 3u);
    EXPECT_THAT(takeQueuedToasts(*this), ElementsAre(failure(text("Cmn_NotEnough_Gold"_key))));
    // The result is a success, but the cells run from 0 to 7, so cell 8 is turned into -1 and ends
    // the spin as a failure.
    receive(VipRotationReply{1, 8, 4});
    EXPECT_EQ(vip.rotationResult, -1);
    // Both ended the spin without a cell.
    EXPECT_THAT(takePosts(), ElementsAre(notify::kVipRotationFailed, notify::kVipRotationFailed));
}

} // namespace
} // namespace game
