/*
 * Pins down the shop's rules that need no screen: what an item costs on the shelf, which items
 * count as new, how a price is written, how much time is left until a date, and what a spin of the
 * lucky wheel costs. Most are plain functions from input to result. Only the wheel reads state,
 * the number of spins already used.
 */
#include "app/text/Text.h"
#include "features/shop/Commodity.h"
#include "features/shop/RestTime.h"
#include "features/shop/VIPController.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using enum PriceType;

TEST(ShelfPrices, FollowTheItem) {
    struct Row {
        int itemId;
        PriceType type;
        uint32_t price;
        int count;
    };
    // Each starts from a place that cost 7 prestige.
    for (const Row& row : std::initializer_list<Row>{{10, Money, 1000, 1},
                                                     {59, Money, 10000, 10},
                                                     {73, Money, 30000, 10},
                                                     {74, Money, 50000, 10},
                                                     {49, Prestige, 7, 10},
                                                     {163, Gold, 5, 1},
                                                     {164, Money, 60000, 60},
                                                     {167, Money, 60000, 60},
                                                     {168, Gold, 10, 1},
                                                     {208, Gold, 30, 1},
                                                     {212, Money, 60000, 60},
                                                     {594, Money, 10000, 1},
                                                     {597, Gold, 150, 1},
                                                     {679, Prestige, 7, -1},
                                                     {683, Gold, 30, 5},
                                                     {213, Prestige, 7, -1}}) {
        // The odd starting price shows which items the rule leaves alone. 49, 679 and 213 still
        // cost 7 prestige afterwards, though 49 gets a count of 10.
        Commodity commodity{.itemId = row.itemId, .priceType = Prestige, .price = 7};
        applyShelfPrice(commodity);
        EXPECT_EQ(std::tie(commodity.priceType, commodity.price, commodity.count),
                  std::tie(row.type, row.price, row.count))
            << row.itemId;
    }
}

TEST(ShelfPrices, SixtyFourItemsAreNew) {
    int count = 0;
    // Counting over the whole range, with -1 included, also catches an item wrongly added, which
    // the samples below could miss.
    for (int id = -1; id < 1000; ++id)
        count += isNewItem(id);
    EXPECT_EQ(count, 64);
    for (int id : {11, 61, 163, 168, 208, 597, 676})
        EXPECT_TRUE(isNewItem(id)) << id;
    for (int id : {47, 164, 167, 209, 594})
        EXPECT_FALSE(isNewItem(id)) << id;
}

TEST(ShelfPrices, ShowWholeTenThousandsFromTenThousandOn) {
    EXPECT_EQ(priceText(9999), "9999");
    // The division drops the remainder, so 15000 shows as 1 and not as 1.5 or 2.
    for (const auto& [price, wan] : {std::pair{10000u, 1}, {15000u, 1}, {60000u, 6}})
        EXPECT_EQ(priceText(price), formatText("BlackMall_WAN"_key, wan)) << price;
}

TEST(RestTime, CountsByTheCalendar) {
    // The end comes first, then the present, each as a yyyymmdd date and an hhmmss time. 2024 is a
    // leap year, so 29 February makes this two days.
    EXPECT_EQ(calculateRestTime({20240301, 120000}, {20240228, 120000}), (SVIPRestTime{2, 0, 0, 0}));
    // 10203 is 01:02:03, and one second before midnight is added to it.
    EXPECT_EQ(calculateRestTime({20250101, 10203}, {20241231, 235959}), (SVIPRestTime{0, 1, 2, 4}));
    // Day 32 of January is taken as 1 February, which leaves 5:59:59 from 18:00:01 on the 31st.
    EXPECT_EQ(calculateRestTime({20240132, 0}, {20240131, 180001}), (SVIPRestTime{0, 5, 59, 59}));
    // An end already past gives zeros, not a negative time.
    EXPECT_EQ(calculateRestTime({20240101, 0}, {20240101, 1}), SVIPRestTime{});
}

TEST(LuckyWheel, SpinsAreFreeByLevelAndThenEverDearer) {
    VIPController vip;
    // Level 3 has three free spins. The first one paid for costs 20 and the next 40.
    for (auto [used, cost, free] : {std::tuple{0, 0, 3}, {2, 0, 1}, {3, 20, 0}, {4, 40, 0}}) {
        vip.rotationUsed = used;
        EXPECT_EQ(vip.getRotationCost(3), cost);
        EXPECT_EQ(vip.getRotationFreeTimes(3), free);
    }
    EXPECT_EQ(vip.getRotationCost(0), -1);
    EXPECT_EQ(vip.getRotationFreeTimes(0), -1);
    // Four spins are still marked as used from the loop, so the 8 left mean 12 free ones at a
    // level past the table.
    EXPECT_EQ(vip.getRotationFreeTimes(99), 8);
}

} // namespace
} // namespace game
