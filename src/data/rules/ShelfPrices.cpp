/*
 * Prices black market goods by matching item ids against runs of ids, and marks the new ones the
 * same way. A search takes the first matching row, so narrow runs must stand before the wide ones
 * that they overlap.
 */
#include "data/rules/ShelfPrices.h"

#include <algorithm>

namespace game {
namespace {

/// The items from first to last whose distance from first, modulo the cycle, is below the width.
struct ItemRun {
    // With first 46, last 74 and cycle 13 the run holds 46, 59 and 72. The defaults of cycle and
    // width take in every id between the ends.
    int first, last;
    int cycle = 1, width = 1;

    constexpr bool contains(int id) const { return id >= first && id <= last && (id - first) % cycle < width; }
};

struct ShelfPrice {
    ItemRun items;
    PriceType type;
    /// 0 where none is listed.
    uint32_t price;
    int count;
};

using enum PriceType;

// The first row that holds an item counts.
constexpr ShelfPrice kShelfPrices[] = {
    {{10, 11}, Money, 1000, 1},
    {{46, 74, 13}, Money, 10000, 10},
    {{47, 74, 13}, Money, 30000, 10},
    {{48, 74, 13}, Money, 50000, 10},
    {{46, 74}, Money, 0, 10},
    {{85, 85}, Money, 50000, 10},
    {{164, 212, 15, 4}, Money, 60000, 60},
    {{153, 167}, Gold, 5, 1},
    {{168, 182}, Gold, 10, 1},
    {{183, 197}, Gold, 20, 1},
    {{198, 212}, Gold, 30, 1},
    {{546, 597, 4}, Money, 10000, 1},
    {{547, 597, 4}, Gold, 10, 1},
    {{548, 597, 4}, Gold, 30, 1},
    {{549, 597, 4}, Gold, 150, 1},
    {{676, 676}, Money, 50000, 1},
    {{677, 677}, Gold, 15, 1},
    {{678, 678}, Gold, 50, 1},
    {{681, 681}, Gold, 5, 5},
    {{682, 682}, Gold, 15, 5},
    {{683, 683}, Gold, 30, 5},
};

// The run from 153 covers 153 to 163, 168 to 178 and so on, leaving out the four ids in each 15
// that the price list sells for money.
constexpr ItemRun kNewItems[] = {{10, 11}, {48, 74, 13}, {85, 85}, {153, 208, 15, 11}, {549, 597, 4}, {676, 676}};

} // namespace

bool isNewItem(int itemId) {
    return std::ranges::any_of(kNewItems, [&](const ItemRun& run) { return run.contains(itemId); });
}

void applyShelfPrice(Commodity& commodity) {
    const auto row = std::ranges::find_if(
        kShelfPrices, [&](const ShelfPrice& candidate) { return candidate.items.contains(commodity.itemId); });
    const bool listed = row != std::end(kShelfPrices);
    commodity.count = listed ? row->count : -1;
    // A row with price 0, such as that for item 49, sets only the count and leaves the commodity's
    // own price and currency.
    if (listed && row->price != 0) {
        commodity.priceType = row->type;
        commodity.price = row->price;
    }
}

} // namespace game
