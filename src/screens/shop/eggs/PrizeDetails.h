// How the egg draw and its help page show a prize: its picture and count, and what a touch on it shows while the
// finger rests: an item's popup or a pet's details, and nothing for money or gold.
#pragma once

#include "app/Prelude.h"
#include "data/rules/EggPrizes.h"

namespace game {

class SlotNode;

namespace PrizeDetails {

/// Its picture, null for a prize that is not known; and its count, with the money's in ten thousands.
Ptr<Sprite> icon(const EggPrizes::Prize& prize);
std::string countText(const EggPrizes::Prize& prize);

/// The details go into `container`; a slot that shows an item has the item bound to it.
void show(SlotNode& slot, const EggPrizes::Prize& prize, Node& container);
void hide(SlotNode& slot, const EggPrizes::Prize& prize, Node& container);

} // namespace PrizeDetails
} // namespace game
