// How the shelves show an item on offer.
#pragma once

#include "data/rules/ShelfPrices.h"

#include <string>

namespace game {

/// A price as the shelves show it: whole ten-thousands from 10000 on.
std::string priceText(uint32_t price);

} // namespace game
