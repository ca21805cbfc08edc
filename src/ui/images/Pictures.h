// Pictures made from other pictures: numbers from digits, and grey or lightened copies.
#pragma once

#include "app/Prelude.h"

#include <string_view>

namespace game::CommonMethods {

/// `pattern` names a digit's picture with %d. Both are null when a digit is missing.
/// The first digit, as wide as the whole number, with the others as its children.
Ptr<Sprite> consistSpecifiedNumberSprite(std::string_view pattern, uint32_t number);
/// Digits that overlap by half, from the node's origin to the right.
Ptr<Node> consistSpicifiedNumber(std::string_view pattern, uint32_t number);

/// A new sprite; null for an empty one.
Ptr<Sprite> setSpriteGray(const Sprite& sprite, bool lighten);

} // namespace game::CommonMethods
