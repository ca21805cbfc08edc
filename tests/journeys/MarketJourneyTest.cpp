/*
 * Trades with the store and with the peddler's market through taps and drags, and compares the
 * bag, the money and the shelf before and after. Each test first edits the server's player or
 * clock, then logs in, so the client starts from the changed state. The market tests reach the
 * shelf through openMarket, which relies on standByThePeddler having placed the hero. Trades take
 * effect some time after the tap, so the tests wait for a count or a button to change before they
 * go on.
 */
#include "data/items/ItemBags.h"
#include "data/player/GamePlayNetController.h"
#include "features/shop/VIPController.h"
#include "journeys/CharacterWindowSteps.h"
#include "protocol/community/ShopMessages.h"
#include "screens/city/GameWorld.h"
#include "screens/city/map/MainMap.h"
#include "screens/city/missions/MissionDialog.h"
#include "screens/city/persons/NPC.h"
#include "screens/shop/market/BlackMarket.h"

namespace support {
namespace {

using namespace std::chrono;

constexpr int kReedmere = 4, kPeddlerVane = 1007;
/// The player logs in shortly before six and goes to the market at five seconds to (as hhmmss).
constexpr sys_seconds kBeforeRestock = sys_days(2024y / June / 3) + 5h + 59min + 40s;
// Times in this form compare as plain numbers, because later in the day is larger: 55955 < 60000.
// Their difference is not a number of seconds.
constexpr uint32_t kAtTheMarket = 55955;
/// The second place of the shelf before six o'clock: one for 5 gold.
constexpr int kGoldCommodity = 1;

class MarketJourney : public Journey {
protected:
    void standByThePeddler() {
        server.editPlayer("veteran", [](devserver::Player& player) { player.place = {kReedmere, 1190, 480 - 112}; });
    }
    BlackMarket& openMarket() {
        const NPC& peddler = *waitForCity().sceneMap()->landmarks().npc(kPeddlerVane);
        tap(peddler.toWorld(peddler.touchArea().centre()));
        tap(caption("BlackMall_Mistery_tip"_key).in(node<MissionDialog>()));
        BlackMarket& market = waitFor<BlackMarket>();
        run(1);
        return market;
    }
    // The row's child and the menu item inside it carry the same tag, hence the two lookups. Call
    // this anew for each check rather than keeping the reference, since a restock may rebuild the
    // row.
    static MenuItem& buyButton(BlackMarket& market, int index) {
        return *market.rowOf(index)
                    .childByTag(BlackMarket::kBuyTag + index)
                    ->childByTag<MenuItem>(BlackMarket::kBuyTag + index);
    }
    static int shelfItem(int index) {
        return BlackMarketController::sharedBlackMarketController().getCommodityIDByIndex(Shop::BlackMarket, index);
    }

    // The closing half second does not prove that a purchase went through, so callers still wait
    // for the bag to change.
    void doubleTap(Vec2 point) {
        tap(point, 0.05f);
        tap(point, 0.05f);
        run(0.5f);
    }
    // Sums over all grids, because one item can lie in several stacks: grids of 5 and 3 give 8. An
    // item that is not held gives 0.
    static uint32_t inBag(int itemId) {
        uint32_t count = 0;
        for (const auto& grid : PropsBag::sharedPropsBag().grids())
            count += grid.itemId == itemId ? grid.count : 0;
        return count;
    }
};

TEST_F(MarketJourney, TheStoreSellsBuysAcrossPagesAndBuysBack) {
    server.editPlayer("veteran", [](devserver::Player& player) {
        // Empties the bag from grid 12 on, which leaves room for the purchases. The first twelve
        // grids stay and supply the stack that is sold later.
        std::fill(player.bag.begin() + 12, player.bag.end(), devserver::Grid{});
    });
    logIn("veteran");
    StoreTradeLayer& store = openStore(*this);
    screenshot("store");

    const int first = goodIn(store, 0);
    ASSERT_NE(first, kNoId);
    const uint32_t money = playerState().getMoney(), held = inBag(first);
    drag(locate(node(*store.tradeSlot(0))), Vec2(600, 300));
    waitUntil([&] { return inBag(first) == held + 1; }, "the good in the bag");
    EXPECT_LT(playerState().getMoney(), money);

    // A swipe to the left turns the page, so slot 0 must then hold another good.
    drag(Vec2(300, 250), Vec2(60, 250));
    run(1);
    const int second = goodIn(store, 0);
    ASSERT_NE(second, first);
    screenshot("store-page-2");
    const uint32_t heldSecond = inBag(second);
    doubleTap(locate(node(*store.tradeSlot(0))));
    waitUntil([&] { return inBag(second) == heldSecond + 1; }, "the second page's good in the bag");

    // A stack goes whole, and comes back whole for the price of each of its items.
    PropsBagModeBag& bag = *store.GetPropsBag();
    SlotNode* sold = nullptr;
    const PropsAdapter* stack = nullptr;
    // Takes the first stack of at least two that may be sold. A single item would not show whether
    // a stack moves whole or whether the price is multiplied.
    for (int i = 0; i < 12 && !sold; ++i)
        if (SlotNode* slot = bag.GetBagSlotNodeByIndex(i); slot && slot->GetBindedDataNode())
            if (const auto* props = slot->GetBindedDataNode()->GetDataObjectAs<PropsAdapter>();
                props && props->isDataInforAvailable() && props->getCount() > 1 && props->isCanSell()) {
                sold = slot;
                stack = props;
            }
    ASSERT_TRUE(sold);
    // These values are read before the sale, as the checks below run when the stack has already
    // left the bag.
    const int stacked = stack->getID();
    const uint32_t count = stack->getCount(), heldStack = inBag(stacked);
    const auto unitPrice = static_cast<uint32_t>(stack->getPrice());
    drag(locate(node(*sold)), Vec2(150, 250));
    waitFor(caption("Cmn_OK"_key));
    screenshot("store-sell");
    tap(caption("Cmn_OK"_key));
    // With 8 held in stacks of 5 and 3, selling the 5 must leave 3; other stacks of the same item
    // stay.
    waitUntil([&] { return inBag(stacked) == heldStack - count; }, "the sale");

    tap(caption("Cmn_Buyback"_key));
    run(0.5f);
    ASSERT_EQ(goodIn(store, 0), stacked);
    screenshot("store-buyback");
    // Measured after the sale, so that its proceeds do not enter the sum. Buying back 5 items at
    // 20 each must then take exactly 100.
    const uint32_t moneyBefore = playerState().getMoney();
    doubleTap(locate(node(*store.tradeSlot(0))));
    waitUntil([&] { return inBag(stacked) == heldStack; }, "the bought-back stack");
    EXPECT_EQ(playerState().getMoney(), moneyBefore - count * unitPrice);
    run(0.5f);
    EXPECT_EQ(goodIn(store, 0), kNoId);
}

TEST_F(MarketJourney, TheMarketSellsRenewsAtSixAndRestocksForGold) {
    server.setServerTime(kBeforeRestock);
    standByThePeddler();
    logIn("veteran");
    waitUntil([] { return VIPController::serverTime().time >= kAtTheMarket; }, "five to six");
    BlackMarket& market = openMarket();
    // Past six the shelf would already be renewed, and kGoldCommodity would no longer be sure to
    // cost 5 gold.
    ASSERT_LT(VIPController::serverTime().time, 60000u);
    screenshot("market");

    const uint32_t gold = playerState().getGold();
    tap(node(buyButton(market, kGoldCommodity)));
    tap(caption("Cmn_OK"_key));
    waitUntil([&] { return !buyButton(market, kGoldCommodity).isEnabled(); }, "the bought button");
    waitUntil([&] { return playerState().getGold() == gold - 5; }, "the gold paid");
    EXPECT_TRUE(sees(caption("BlackMall_Button_HasBought"_key)));
    EXPECT_LT(VIPController::serverTime().time, 60000u);
    screenshot("market-bought");

    const int before = shelfItem(0);
    waitUntil([&] { return shelfItem(0) != before; }, "the six o'clock restock");
    // The new shelf has to show within the very second of six o'clock. By then exactly two shelf
    // requests have gone out, so the client does not poll while it waits.
    EXPECT_EQ(VIPController::serverTime().time, 60000u);
    EXPECT_EQ(server.received<protocol::BlackMarketInfoRequest>().size(), 2u);
    EXPECT_TRUE(buyButton(market, kGoldCommodity).isEnabled());
    screenshot("market-renewed");

    // The price rises with each restock, and the question must name it: from 500 gold the first
    // leaves 450 and the second 380. Both the shelf and the gold are awaited, since they need not
    // change in the same frame.
    for (const uint32_t cost : {50u, 70u}) {
        const uint32_t goldBefore = playerState().getGold();
        const int shown = shelfItem(0);
        tap(caption("BlackMall_GoldRefurbish"_key));
        waitFor(caption(formatText("BlackMall_GoldRefurbish_Tip"_key, cost)));
        tap(caption("Cmn_OK"_key));
        waitUntil([&] { return shelfItem(0) != shown; }, "the restock");
        waitUntil([&] { return playerState().getGold() == goldBefore - cost; }, "the price of the restock");
    }

    cutConnectionAndLogIn("veteran");
    // openMarket returns only once the market shows, so reaching the end of the test is the check
    // that it opens after a reconnect.
    openMarket();
}

TEST_F(MarketJourney, TheConfirmTakesATapAThirdOfASecondAfterItShows) {
    standByThePeddler();
    logIn("veteran");
    BlackMarket& market = openMarket();
    tap(node(buyButton(market, kGoldCommodity)));
    // The position is taken as soon as the button is found, so that the third of a second counts
    // from its appearance. The press and the lift are one step apart, which makes a very short
    // tap.
    const Vec2 ok = *pointOnScreen(waitFor(caption("Cmn_OK"_key)));
    run(1.f / 3);
    press(ok);
    step();
    lift(ok);
    waitUntil([&] { return !buyButton(market, kGoldCommodity).isEnabled(); }, "the bought button");
    EXPECT_EQ(server.received<protocol::BlackMarketBuyRequest>().size(), 1u);
}

} // namespace
} // namespace support
