/*
 * Checks how the store turns a merchant's list and the buy-back list into goods, pages and costs.
 * The fixture installs a design table with two items and empties the shared buy-back list before
 * and after each test. Goods built from either list keep the index of their entry, which is how
 * the server knows them.
 */
#include "features/shop/StoreGoods.h"

#include "data/DataTools.h"
#include "data/items/ItemBags.h"

#include <gmock/gmock.h>

namespace game {
namespace {

constexpr int kBun = 676, kOre = 46;

class StoreGoodsTest : public testing::Test {
protected:
    StoreGoodsTest() {
        DesignTables tables;
        // Priced at 500 here but listed at 70 in the trade test, so the two prices cannot be
        // confused.
        tables.items.add({.id = kBun, .kind = ItemKind::Medicine, .price = 500});
        tables.items.add({.id = kOre, .price = 100});
        DataTools::getInstance().install(std::move(tables));
        // The buy-back list is a singleton that outlives the fixture, and a stack left in it would
        // change the counts.
        for (int i = 0; i < kItemGridCount; ++i)
            BuyBack::sharedBuyBack().updatePropsDataByIndex(i, {});
    }
    ~StoreGoodsTest() override {
        for (int i = 0; i < kItemGridCount; ++i)
            BuyBack::sharedBuyBack().updatePropsDataByIndex(i, {});
    }
};

// Empty entries keep their place in the server's index; the pages count only the goods.
TEST_F(StoreGoodsTest, GoodsKeepTheirEntrysPlaceAndFillPagesOfEight) {
    SNPCTradeData list;
    const int entries[] = {0, 1, 2, 3, 4, 5, 6, 21, 83};
    for (const int entry : entries)
        list.entries.at(static_cast<size_t>(entry)) = {kBun, 70};
    const auto goods = StoreGoods::trade(list);
    // Stops the test on a wrong size, since goods[7] and goods[8] are read next.
    ASSERT_EQ(goods.size(), std::size(entries));
    EXPECT_EQ(goods[7]->getServerIndex(), 21);
    EXPECT_EQ(goods[8]->getServerIndex(), 83);
    EXPECT_EQ(goods[8]->getPropsBelong(), PropsBelong::Shop);
    EXPECT_EQ(StoreGoods::pageCount(goods.size()), 2);
    EXPECT_EQ(StoreGoods::pageCount(8), 1);
    // No goods make no pages. The buy-back list avoids that by returning one item without data
    // when it is empty.
    EXPECT_EQ(StoreGoods::pageCount(0), 0);
    // Its listed price, not the item's own.
    EXPECT_EQ(StoreGoods::cost(*goods[0]), 70);
}

TEST_F(StoreGoodsTest, ABoughtBackStackCostsEachOfItsItemsAndAnEmptyListShowsOnePage) {
    const auto none = StoreGoods::buyback();
    ASSERT_EQ(none.size(), 1u);
    EXPECT_FALSE(none[0]->isDataInforAvailable());

    BuyBack::sharedBuyBack().updatePropsDataByIndex(3, {.itemId = kOre, .count = 5});
    const auto goods = StoreGoods::buyback();
    ASSERT_EQ(goods.size(), 1u);
    EXPECT_EQ(goods[0]->getServerIndex(), 3);
    EXPECT_EQ(goods[0]->getPropsBelong(), PropsBelong::BuyBack);
    // Five pieces of ore at the table's price of 100.
    EXPECT_EQ(StoreGoods::cost(*goods[0]), 500);
}

} // namespace
} // namespace game
