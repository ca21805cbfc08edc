/*
 * Checks the black market shelf, the limited merchant and the buyback page of the store. The
 * market tests set the clock first, then receive a list, then open the window, because the
 * count-down is worked out from the clock and the list. Labels and buttons are found by a base tag
 * plus the place of the goods. Places 0 and 5 lie in different rows, and the row of place 5 also
 * holds the count-down.
 */
#include "net/time/GameClock.h"
#include "protocol/community/ShopMessages.h"
#include "screens/items/BagFixture.h"
#include "screens/shop/market/LimitMerchant.h"
#include "screens/shop/store/StoreTradeLayer.h"
#include "ui/Palette.h"
#include "ui/text/TextViewFT.h"

namespace game {
namespace {

using namespace protocol;

constexpr uint32_t kToday = 20240131;

class MarketScreens : public BagFixture {
protected:
    static void setTime(uint32_t hhmmss) {
        CGameClock::sharedGameClock().Clear();
        CGameClock::sharedGameClock().SetServerTime({kToday, hhmmss});
    }
    template <class Screen>
    Screen& open() {
        auto screen = scene().addChild(make<Screen>());
        step();
        return *screen;
    }
    static std::string words(const Node& row, int tag) { return row.childByTag<TextViewFT>(tag)->GetText(); }
    static const MenuItem& buyButton(const BlackMarket& market, int index) {
        // The button and the node around it carry the same tag, so the tag is looked up twice,
        // first in the row and then in that node.
        return *market.rowOf(index)
                    .childByTag(BlackMarket::kBuyTag + index)
                    ->childByTag<MenuItem>(BlackMarket::kBuyTag + index);
    }
};

TEST_F(MarketScreens, TheShelfShowsCountsPricesAndWhatIsBought) {
    // 05:59:59, one second before the shelf changes at 06:00:00, which gives the 00:00:01 below.
    setTime(55959);
    // The second number of each pair tells whether the goods are bought, so of the three only
    // place 1 has its button closed.
    receive(BlackMarketInfoReply{ShelfUpdate::Replace, {{{164, 0}, {677, 1}, {46, 0}}}, 0});
    BlackMarket& market = open<BlackMarket>();
    const Node& top = market.rowOf(0);
    // The name, then its count after a lowercase x, a space apart.
    EXPECT_EQ(words(top, BlackMarket::kNameTag), "Fine Flux x60");
    EXPECT_EQ(words(top, BlackMarket::kNameTag + 1), "Honey Cake x1");
    EXPECT_EQ(words(top, BlackMarket::kPriceTag), formatText("BlackMall_WAN"_key, 6));
    EXPECT_EQ(words(top, BlackMarket::kPriceTag + 1), "15");
    EXPECT_FALSE(buyButton(market, 1).isEnabled());
    EXPECT_EQ(ui::captionOf(buyButton(market, 1))->GetText(), text("BlackMall_Button_HasBought"_key));
    EXPECT_TRUE(buyButton(market, 2).isEnabled());
    // Only the first place holds anything on the bottom shelf's side of the list.
    EXPECT_FALSE(market.rowOf(5).childByTag(BlackMarket::kSlotTag + 5)->isVisible());
    EXPECT_EQ(words(market.rowOf(5), BlackMarket::kCountDownTag), "00:00:01");
    // The title on its bar, and the count-down and its caption on the wood beneath the shelf, are words on dark
    // ground: cream with the dark outline.
    for (const TextViewFT* label :
         {market.rowOf(5).childByTag<TextViewFT>(BlackMarket::kCountDownTag),
          labelShowing(market, text("BlackMall_NextRefresh"_key)), labelShowing(market, text("BlackMall_Name"_key))}) {
        ASSERT_TRUE(label);
        EXPECT_EQ(label->style().color, ui::kCream) << label->GetText();
        EXPECT_EQ(label->style().stroke.size, 1) << label->GetText();
        EXPECT_EQ(label->style().stroke.color, ui::kOutline) << label->GetText();
    }
}

TEST_F(MarketScreens, TheMerchantCountsDownThenAsksUntilTheNewListComes) {
    // Three seconds before 14:00:00, where the count-down ends, four hours after the start at
    // 10:00:00 in the reply.
    setTime(135957);
    receive(LimitMerchantReply{ShelfUpdate::Replace, {{{677, 0}}}, {99}, {kToday, 100000}, {kToday, 200000}, 4});
    LimitMerchant& merchant = open<LimitMerchant>();
    // The same goods 677 read "Honey Cake x1" on the shelf, but here a single piece has no count,
    // and the price is the reply's 99.
    EXPECT_THAT(words(merchant.rowOf(0), BlackMarket::kNameTag), testing::Not(testing::HasSubstr("x1")));
    EXPECT_EQ(words(merchant.rowOf(0), BlackMarket::kPriceTag), "99");
    sent.clear();
    run(2.5f);
    EXPECT_EQ(words(merchant.rowOf(5), BlackMarket::kCountDownTag), "00:00:01");
    // This makes 5.5 seconds in all. Zero came after 3, so the requests fall at 3, 4 and 5
    // seconds.
    run(3);
    EXPECT_EQ(std::ranges::count(sent.ids(), LimitMerchantRequest::kId), 3) << "one a second from 00:00:00 on";
}

TEST_F(MarketScreens, ABoughtBackStacksCountIsPlainWhite) {
    // Filled before the store is made, so that the page has a stack to show.
    BuyBack::sharedBuyBack().updatePropsDataByIndex(0, {.itemId = 681, .count = 5});
    const auto store = StoreTradeLayer::create(0, -90);
    ASSERT_TRUE(store);
    scene().addChild(store);
    step();
    tap({180, 387});
    ASSERT_EQ(store->mode(), StoreTradeLayer::Mode::Buyback);
    // Only the goods view is searched, so a 5 elsewhere in the store cannot match.
    const TextViewFT* count = labelShowing(*store->childByTag(StoreTradeLayer::kGoodsView), "5");
    ASSERT_TRUE(count);
    EXPECT_EQ(count->style().fontSize, 18);
    EXPECT_EQ(count->style().color, kWhite);
    EXPECT_EQ(count->style().stroke.size, 0);
    // The buyback list is shared, so the slot is emptied for later tests.
    BuyBack::sharedBuyBack().updatePropsDataByIndex(0, {});
}

} // namespace
} // namespace game
