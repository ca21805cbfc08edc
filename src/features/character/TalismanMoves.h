// What the talisman screens decide before they ask the server: which request a drop makes, and what refuses one.
#pragma once

#include "app/text/TextKey.h"
#include "protocol/community/TalismanMessages.h"

#include <optional>

namespace game {

class TalismanBag;

namespace TalismanMoves {

/// A red toast: the text of the key, or the fallback where the dictionary lacks it.
struct Refusal {
    TextKey key;
    std::string_view fallback;
    bool operator==(const Refusal&) const = default;
};

/// Bag to bag, bag to equip slot, equip slot to bag, or between equip slots.
protocol::TalismanOp moveOp(bool fromBag, bool toBag);
/// Where a move's first and second index lie.
bool sourceIsBag(protocol::TalismanOp op);
bool targetIsBag(protocol::TalismanOp op);

/// A full set of smelting grids is told first, then the price.
std::optional<Refusal> smeltingRefusal(protocol::TalismanOp op, bool gridsFull, uint32_t money, uint32_t gold);
/// A talisman of the type already worn, or, for a double tap, no free equip slot.
std::optional<Refusal> equipRefusal(const TalismanBag& bag, int typeId, bool needsFreeSlot);

/// The toast of a locked equip slot: its opening level between the texts of the horoscopes' locked slots.
std::string lockedSlotText(int slot);

} // namespace TalismanMoves
} // namespace game
