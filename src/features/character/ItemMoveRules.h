// What the character window checks before it asks the server to put an item on, to use one, or to sell one for an
// empty equipment slot.
#pragma once

#include "app/text/TextKey.h"
#include "data/adapters/PropsAdapter.h"

#include <optional>

namespace game {

struct SCharacterAttrib;

namespace ItemMoveRules {

/// What a piece bought for an empty slot costs, in money.
inline constexpr int kPurchasePrice = 500;

/// The toast that refuses it; nothing when the character may wear it.
std::optional<TextKey> refusalToWear(const PropsAdapter& equipment, const SCharacterAttrib& wearer);
/// The same for a gift or a medicine used on the character shown. The player's level decides for a pet too.
std::optional<TextKey> refusalToUse(const PropsAdapter& item, bool playerShown, uint32_t vim, int playerLevel);

/// The word for what the buy dialog offers at an equipment position 0 to 5, to a character of school 0 to 4.
std::optional<TextKey> purchaseWord(int school, int position);
/// What the buy dialog names: the text of that word, or a plain stand-in for a school or position that has none.
/// Empty when the word has no text, and then no dialog opens.
std::string purchasePiece(int school, int position);

} // namespace ItemMoveRules
} // namespace game
