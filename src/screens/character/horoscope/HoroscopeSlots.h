// What the horoscope screen's bag and the worship panel's obtained grids share: a slot, its drawing, its settling.
#pragma once

#include "data/adapters/HoroscopeAdapter.h"
#include "data/items/Grids.h"
#include "ui/widgets/DataNode.h"
#include "ui/widgets/SlotNode.h"

namespace game::HoroscopeSlots {

/// Sixteen of them, each 63 points wide, locked until drawn.
Ptr<SlotNode> create(int grid, SlotNodeListener& listener, int touchPriority);
/// Binds a new node for the grid, and locks or unlocks the slot as the grid is.
void draw(SlotNode& slot, const HoroscopeGridRef& grid, const DataNodeUpdateDefine& define);
/// Lights a slot that holds a horoscope, raises it and opens its popup.
void showDetails(SlotNode& slot);
/// The item back in its slot, without its light or popup.
void settle(SlotNode& slot);

const HoroscopeAdapter* horoscopeIn(const SlotNode& slot);
bool holdsHoroscope(const SlotNode& slot);
/// In red.
void refuse(TextKey key);

} // namespace game::HoroscopeSlots
