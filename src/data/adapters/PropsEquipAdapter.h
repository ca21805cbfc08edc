// The view of a piece of equipment, with what the workshop asks about it.
#pragma once

#include "data/adapters/PropsAdapter.h"
#include "data/rules/EquipRules.h"

#include <string_view>

namespace game {

/// What checkUpgrade finds short.
namespace UpgradeLack {
inline constexpr int kNothing = 0, kCannotUpgrade = -1;
inline constexpr int kMoney = 1, kLevel = 2, kSomeMaterial = 4;
constexpr int material(int slot) {
    return 8 << slot;
}
} // namespace UpgradeLack

class PropsEquipAdapter final : public PropsAdapter {
public:
    static Ptr<PropsEquipAdapter> create() { return make<PropsEquipAdapter>(); }

    EquipType getEquipType() const { return fromRecord(&SItemData::equipType, EquipType::None); }

    int getQualityLevel() const override { return grid() ? equip().quality : PropsAdapter::getQualityLevel(); }
    /// A shop's price for its entry, else what the piece sells for; -1 without a record.
    int64_t getPrice() const override;

    std::string getStrengthenLevelTxt(int extraLevels, bool withTitle) const override;
    int getStrengthenNeedMoney() const override;
    int64_t getStrengthenCurrentTotalMoney() const override;
    int getPropertyItemValueComputeByStrengthenLv(int group, int index, int valueIndex, int extraLevels) const override;
    std::string getPropertyItemNameWithValueComputeByStrengthenLv(int group, int index, int valueIndex, int extraLevels,
                                                                  bool withPlus) const override;

    int getComposeDestID() const override { return fromRecord(&SItemData::composeDestId, kNoId); }
    int getStrengthenLevelAfterUpgrade() const override;
    int getUpgradeKeepOriginalLevelCostGold() const { return EquipRules::keepLevelGold(getQualityLevel()); }
    /// The bits of UpgradeLack, or its kCannotUpgrade.
    int checkUpgrade() const;

    MosaicCheck checkMosaicOnMyHole(int gemId) const override;
    std::vector<std::string> getBufferEffectTxt() const override;

    std::string getAddPropertyItemName(int index) const override;
    int getPurificationAddPropertyNeedMoney() const { return purification().money; }
    int getPurificationAddPropertyNeedGold() const { return purification().gold; }
    int getPurificationAddPropertyNeedStoneID() const { return purification().stoneId; }
    int getPurificationAddPropertyNeedStoneCount() const { return purification().stoneCount; }
    /// Nothing for a quality outside 1 to 10 or an unavailable property.
    std::optional<EquipRules::PurificationRange> getPurificationAddPropertyRangeValue(int index) const;

    /// The picture of an empty position (0 to 5) of the character screen; empty when there is none.
    static std::string_view get_equip_type_icon(int position, int occupation);

private:
    EquipRules::PurificationPrice purification() const { return EquipRules::purificationPrice(getQualityLevel()); }
    int lackingMaterials(const SComposeItemData& recipe) const;
};

} // namespace game
