// An item on offer, and the black market's price list, which the server keeps too.
#pragma once

#include "protocol/records/ItemRecords.h"

namespace game {

enum class PriceType { Gold = 1, Money = 2, Prestige = 3 };

struct Commodity {
    int itemId = protocol::kNoItem;
    bool isNew = false;
    PriceType priceType = PriceType::Gold;
    uint32_t price = 0;
    /// How many items one purchase gives.
    int count = 0;
    /// An empty place reads as sold out.
    bool bought = true;

    bool operator==(const Commodity&) const = default;
};

/// Whether the black market shows the item with the "new" badge.
bool isNewItem(int itemId);
/// Sets the price and count of a black market commodity from its item; the server sends neither. An item without a
/// listed price keeps the one it has.
void applyShelfPrice(Commodity& commodity);

} // namespace game
