// What the workshop's strengthen and upgrade panels share: their frame, their item slots and what a touch on a slot
// shows, their balances, and their rows of property values.
#pragma once

#include "app/Prelude.h"
#include "engine/widgets/Menu.h"
#include "ui/widgets/SlotNode.h"

#include <string_view>

namespace game {

class PropsAdapter;
class TextViewFT;

namespace WorkshopParts {

inline constexpr int kFontSize = 18;
inline constexpr Size kPropertyRowSize{155, 30};
/// The gap between two rows of properties, centre to centre.
inline constexpr float kPropertyRowPitch = 35;
/// The green of property names and of the values that a step adds.
inline constexpr Color kPropertyGreen{0, 204, 0};

/// The two nine-slices that frame a panel of `size` drawn around its origin, under tags and z 0 and 1.
void addFrame(Node& panel, Size size);

/// The ornament behind a panel's piece, 146 points wide, under tag and z 2.
void addTotem(Node& panel, Vec2 centre);

/// An empty slot with its highlight, at `touchPriority` and swallowing.
Ptr<SlotNode> makeSlot(SlotNodeListener& listener, int touchPriority, int type, int index);
/// The item in the slot, for a slot that holds one.
PropsAdapter* itemIn(const SlotNode& slot);

// What a slot does with its item once the host has heard of the touch.
/// Lights the slot and opens the item's popup, when it holds an item.
void showDetails(SlotNode& slot);
/// Puts the item back and closes its popup; a cancelled touch also lowers the slot.
void putBack(SlotNode& slot, bool lower);

/// The game's usual button, its caption scaled down to fit inside it.
Ptr<MenuItem> panelButton(std::string_view words, MenuItem::Callback callback);

/// A label whose text is replaced, blinking twice within 0.6 s when asked to and the text changes.
void writeText(TextViewFT& label, std::string_view words, bool blink);
/// Silver in thousands from 10000 on, as every balance shows it.
std::string moneyText(uint32_t money);
std::string goldText(uint32_t gold);

/// What a row of properties shows at one end of its tile.
struct RowText {
    std::string_view words;
    Color color;
};
/// A row's tile, and how far its words stand inside the tile's ends.
struct RowShape {
    Size size = kPropertyRowSize;
    float inset = 3;
};
/// A property row under `container`: the tile, the name at its left and the value at its right; a long name is
/// scaled down to leave the value its room.
void addPropertyRow(Node& container, Vec2 centre, RowText name, RowText value, RowShape shape = {});

} // namespace WorkshopParts
} // namespace game
