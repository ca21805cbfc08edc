// What strengthening, upgrading, purifying and selling equipment cost and give, and what gems compose into.
#pragma once

#include "app/Prelude.h"
#include "data/tables/ItemTable.h"
#include "protocol/records/ItemRecords.h"

#include <optional>

/// A price or a level of -1 means that there is none. Prices are worked out in single precision and truncated, so
/// that they equal the servers'.
namespace game::EquipRules {

inline constexpr int kMaxStrengthenLevel = 200;
inline constexpr int kGemsPerCompose = 5;
inline constexpr int kPurificationLockGold = 10;
inline constexpr int kAddedPropertyTypes = 13;

/// The money that takes a piece from `level` to the next.
int compute_strengthen_need_money(int level, int quality, EquipType type);
/// The money that took a piece to `level`.
int64_t strengthenTotalMoney(int level, int quality, EquipType type);
/// The level that a piece keeps as an `upgradedType` of the next quality: one less than its money buys there.
int strengthenLevelAfterUpgrade(int level, int quality, EquipType type, EquipType upgradedType);
/// Gold to keep the whole strengthen level through an upgrade.
int keepLevelGold(int quality);

/// A base value of a property as the item shows it.
int baseValue(const SBufferData& property, int valueIndex);
/// The same on a strengthened piece.
int propertyValue(const SBufferData& property, int valueIndex, int level, int quality, EquipType type);

/// The piece's own price, its gems' prices and four fifths of the money spent on strengthening it.
int64_t salePrice(const SItemData& item, const protocol::SCommunityEquipInfo& equip, const CItemDataLib& items);
/// The opened holes that the record has room for.
int openHoles(const protocol::SCommunityEquipInfo& equip);

struct PurificationPrice {
    int money = -1, gold = -1, autoGold = -1;
    int stoneId = kNoId, stoneCount = -1;
};
PurificationPrice purificationPrice(int quality);

/// What an added property can roll: `low` plus a whole number of steps, up to `high`.
struct PurificationRange {
    int low = 0, high = 0, step = 0;
    /// Tells how good the present value is.
    Color color;
};
std::optional<PurificationRange> purificationRange(int quality, int propertyType, int value);
Color get_purification_add_property_color(int quality, int grade);

/// What kGemsPerCompose gems of this id make, or kNoId.
int composedMeltingGem(int gemId);
int composedMosaicGem(int gemId);

} // namespace game::EquipRules
