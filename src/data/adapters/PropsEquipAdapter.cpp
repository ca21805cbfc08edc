/*
 * Adds to the item view what depends on a single piece of equipment: its sale price,
 * strengthening, upgrading, gems and purified properties. Most methods take level, quality and
 * type from the bound grid and record and hand them to EquipRules, which does the arithmetic.
 * checkUpgrade() is the widest of them, joining the recipe, the player's money, the stored
 * materials and the wearer's level into one set of bits. Nothing here changes the piece or spends
 * anything.
 */
#include "data/adapters/PropsEquipAdapter.h"

#include "app/text/Text.h"
#include "data/DataTools.h"
#include "data/items/ItemBags.h"
#include "data/player/GamePlayNetController.h"

namespace game {
namespace {

const SItemData* itemOf(int itemId) {
    return DataTools::getInstance().getItemDataById(itemId);
}

/// A gem has one property, its first.
int propertyTypeOfGem(int gemId) {
    const SItemData* gem = itemOf(gemId);
    // An id without a record gives kNoId, so a hole whose id names no item can be passed in as it
    // is.
    return gem ? gem->properties[0][0].type : kNoId;
}

} // namespace

int64_t PropsEquipAdapter::getPrice() const {
    // A shop's entry carries its own price, which must win over the computed sale price.
    if (tradeEntry())
        return tradeEntry()->price;
    const SItemData* item = getBaseData();
    return item ? EquipRules::salePrice(*item, equip(), DataTools::getInstance().tables().items) : -1;
}

std::string PropsEquipAdapter::getStrengthenLevelTxt(int extraLevels, bool withTitle) const {
    // Extra levels allow a preview: level 3 with 2 extra reads as 5. A sum of 0 or less gives no
    // text, not even the title.
    const int level = getStrengthenLevel() + extraLevels;
    if (level <= 0)
        return {};
    const std::string title = withTitle ? text("Cmn_Strengthen"_key, "Strengthen") + ":" : "";
    return title + std::to_string(level) + text("Cmn_Level_OneWord"_key, "Level");
}

int PropsEquipAdapter::getStrengthenNeedMoney() const {
    // Without this check, the cleared record of equip() would pass for a real piece at level 0 and
    // yield a cost.
    if (!grid())
        return -1;
    return EquipRules::compute_strengthen_need_money(getStrengthenLevel(), getQualityLevel(), getEquipType());
}

int64_t PropsEquipAdapter::getStrengthenCurrentTotalMoney() const {
    return grid() ? EquipRules::strengthenTotalMoney(getStrengthenLevel(), getQualityLevel(), getEquipType()) : -1;
}

int PropsEquipAdapter::getPropertyItemValueComputeByStrengthenLv(int group, int index, int valueIndex,
                                                                 int extraLevels) const {
    const SBufferData* property = availableProperty(group, index);
    if (!property || !hasIndex(property->values, valueIndex))
        return 0;
    // The extra levels enter the calculation only. A piece at level 4 with 1 extra is valued as at
    // level 5 while its grid stays at 4.
    return EquipRules::propertyValue(*property, valueIndex, getStrengthenLevel() + extraLevels, getQualityLevel(),
                                     getEquipType());
}

std::string PropsEquipAdapter::getPropertyItemNameWithValueComputeByStrengthenLv(int group, int index, int valueIndex,
                                                                                 int extraLevels, bool withPlus) const {
    // An unavailable property has an empty name, so its value of 0 is never written out.
    return nameWithValue(getPropertyItemName(group, index),
                         getPropertyItemValueComputeByStrengthenLv(group, index, valueIndex, extraLevels), withPlus);
}

int PropsEquipAdapter::getStrengthenLevelAfterUpgrade() const {
    if (!grid())
        return 0;
    const SItemData* upgraded = itemOf(getComposeDestID());
    // Two failures are told apart: 0 means that no grid is bound, -1 that the item it would become
    // has no record.
    if (!upgraded)
        return -1;
    return EquipRules::strengthenLevelAfterUpgrade(getStrengthenLevel(), getQualityLevel(), getEquipType(),
                                                   upgraded->equipType);
}

int PropsEquipAdapter::checkUpgrade() const {
    using namespace UpgradeLack;
    const SComposeItemData* recipe = get_compose_data_by_dest_id(getComposeDestID());
    // These cases rule the upgrade out altogether. The last one also guarantees a wearer for the
    // level check below, and a cost of -1 must stop here because the cast to unsigned would make
    // it 4294967295.
    if (!recipe || !grid() || recipe->moneyCost == 0 || recipe->moneyCost == -1 || (isWorn() && !wearer()))
        return kCannotUpgrade;
    int lack = lackingMaterials(*recipe);
    // kCannotUpgrade is -1, which has every bit set, so callers too must compare with it before
    // testing single bits.
    if (lack == kCannotUpgrade)
        return lack;
    if (playerState().getMoney() < static_cast<uint32_t>(recipe->moneyCost))
        lack |= kMoney;
    const SItemData* upgraded = itemOf(recipe->destItemId);
    // The level counts only for a worn piece, since one in the bag has no wearer to measure.
    if (isWorn() && upgraded && !upgraded->IsInLevel(wearer()->level()))
        lack |= kLevel;
    // Bits add up: too little money and too little of the material in slot 1 give 1 + 4 + 16 = 21.
    return lack;
}

int PropsEquipAdapter::lackingMaterials(const SComposeItemData& recipe) const {
    using namespace UpgradeLack;
    bool anyMaterial = false;
    int lack = kNothing;
    for (int slot = 0; slot < SComposeItemData::kMaterials; ++slot) {
        const SItemData* item = itemOf(recipe.materialIds[slot]);
        // A slot that the recipe leaves unused, or whose item has no record, neither counts as a
        // material nor as a lack.
        if (!recipe.usesMaterial(slot) || !item)
            continue;
        anyMaterial = true;
        // A worn piece is itself the recipe's equipment, and lies in neither container.
        const int64_t held = isWorn() && item->IsEquip() ? 1
                                                         : PropsBag::sharedPropsBag().getPropsCountById(item->id) +
                                                               Warehouse::sharedWarehouse().getDataCountById(item->id);
        // Two bits are set, one for any shortage and one for the slot, so slot 0 alone gives 4 + 8
        // = 12.
        if (held < recipe.materialCounts[slot])
            lack |= kSomeMaterial | material(slot);
    }
    // A recipe without a single usable material is refused instead of passing as one that lacks
    // nothing.
    return anyMaterial ? lack : kCannotUpgrade;
}

PropsAdapter::MosaicCheck PropsEquipAdapter::checkMosaicOnMyHole(int gemId) const {
    const int type = propertyTypeOfGem(gemId);
    // This must come before the comparison, because a type of kNoId would match the holes whose
    // ids have no record.
    if (type == kNoId)
        return MosaicCheck::NotAGem;
    // Gems are compared by property type, not by id, so two different gems of type 7 count as the
    // same kind. Fits does not promise a free hole; getFirstIndexOfEmptyAndUnlockHole() answers
    // that.
    const bool alreadySet = std::ranges::count(equip().gemIds, type, propertyTypeOfGem) > 0;
    return alreadySet ? MosaicCheck::SameKindAlreadySet : MosaicCheck::Fits;
}

std::vector<std::string> PropsEquipAdapter::getBufferEffectTxt() const {
    std::vector<std::string> lines;
    for (int gemId : equip().gemIds) {
        // A temporary plain view, bound to the gem's id alone, reuses the naming of base
        // properties. A hole without a usable gem fails the availability check and adds no line.
        PropsAdapter gem;
        gem.setDataID(gemId);
        if (gem.isPropertyItemAvailable(0, 0))
            lines.push_back(gem.getPropertyItemNameWithValue(0, 0, 0));
    }
    return lines;
}

std::string PropsEquipAdapter::getAddPropertyItemName(int index) const {
    // The key is built from the type, so type 3 asks for "EquipAddAttrib_TypeName3"; an absent
    // property, with type 0, must not get that far.
    if (!isAddPropertyItemAvailable(index))
        return {};
    return text(TextKey(format("EquipAddAttrib_TypeName%d", getAddPropertyItemType(index))));
}

std::optional<EquipRules::PurificationRange> PropsEquipAdapter::getPurificationAddPropertyRangeValue(int index) const {
    return EquipRules::purificationRange(getQualityLevel(), getAddPropertyItemType(index),
                                         getAddPropertyItemValue(index));
}

std::string_view PropsEquipAdapter::get_equip_type_icon(int position, int occupation) {
    constexpr std::array<std::string_view, kOccupations> kWeapons{
        "character_mode_normal_equip_type_weapon_ji.jpg", "character_mode_normal_equip_type_weapon_fan.jpg",
        "character_mode_normal_equip_type_weapon_jian.jpg", "character_mode_normal_equip_type_weapon_quan_tao.jpg",
        "character_mode_normal_equip_type_weapon_zhang.jpg"};
    // The occupation decides positions 0 and 1 only. Occupation 1 gets the yuan_shen picture at 0
    // and the fan weapon at 1.
    const bool fightsByHand = occupation == 0 || occupation == 2 || occupation == 3;
    const std::array<std::string_view, 6> pictures{fightsByHand
                                                       ? "character_mode_normal_equip_type_zhan_hun_zhan_hun.jpg"
                                                       : "character_mode_normal_equip_type_zhan_hun_yuan_shen.jpg",
                                                   valueAt(kWeapons, occupation),
                                                   "character_mode_normal_equip_type_hufu.jpg",
                                                   "character_mode_normal_equip_type_hat.jpg",
                                                   "character_mode_normal_equip_type_clothes.jpg",
                                                   "character_mode_normal_equip_type_shoes.jpg"};
    // The arrays are local, but the views point to string literals, so the returned view stays
    // valid.
    return valueAt(pictures, position);
}

} // namespace game
