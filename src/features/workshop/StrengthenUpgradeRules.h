// What the workshop's strengthen and upgrade panels decide before they send anything: whether a piece may take one
// more level, what an upgrade lacks and the flags of an upgrade.
#pragma once

#include "app/text/TextKey.h"
#include "data/tables/SupplyTables.h"

#include <array>
#include <cstdint>
#include <optional>

namespace game {

namespace StrengthenRules {

enum class Answer { Strengthen, LevelLimit, NotEnoughMoney };

/// A piece is never strengthened past its owner's player level, whatever the money; without a player, never. A cost
/// of -1 (no price for the piece) is never affordable.
Answer answerStrengthen(int strengthenLevel, std::optional<uint32_t> playerLevel, uint32_t money, int cost);

} // namespace StrengthenRules

namespace UpgradeRules {

/// How many units of each of a recipe's four materials are missing.
using Shortfalls = std::array<int, SComposeItemData::kMaterials>;

/// The units missing of the materials that the recipe names and the item table knows; a piece that is itself the
/// recipe's equipment counts once when it is worn.
Shortfalls shortfallsOf(const SComposeItemData& recipe, bool worn);

/// The request's flags: bit 0 lets gold replace the missing materials, and the gold that keeps the strengthen level,
/// when the player keeps it, rides above bit 8.
int32_t upgradeFlags(bool goldForMaterials, bool keepLevel, int keepGold);

struct Hint {
    TextKey key;
    const char* fallback;
};
/// The first of level, material and money that checkUpgrade finds short; none when nothing is or no bit applies.
std::optional<Hint> hintFor(int lack);

} // namespace UpgradeRules
} // namespace game
