// The view of an ordinary item: in a grid, on a shop's list, or named by its id.
#pragma once

#include "data/adapters/DataItemAdapter.h"
#include "data/items/EquipLocation.h"
#include "data/tables/ItemTable.h"
#include "data/tables/SupplyTables.h"

#include <vector>

namespace game {

class GameCharacter;

/// Without an item record, or without the grid that it needs, a getter gives false, an empty text, or -1 unless it
/// says 0. The operations about strengthening, gems and upgrading answer so for everything but equipment.
class PropsAdapter : public GridAdapter<SCommunityEquipGridInfo, SItemData> {
public:
    static Ptr<PropsAdapter> create() { return make<PropsAdapter>(); }

    /// Binds an entry of a shop's list in the place of a grid.
    void setTradeEntry(TradeEntry entry);

    const SItemData* getBaseData() const override;
    int getID() const override { return tradeEntry() ? tradeEntry()->itemId : GridAdapter::getID(); }
    bool isDataInforAvailable() const override { return grid() || tradeEntry(); }
    void resetAll() override;

    // Where the item lies.
    PropsBelong getPropsBelong() const { return m_belong; }
    void setPropsBelong(PropsBelong belong) { m_belong = belong; }
    bool isWorn() const { return location().isWorn(); }
    EquipLocation location() const { return {m_belong, m_belongId, m_serverIndex}; }
    /// The database id of the pet that wears it.
    int getBelongID() const { return m_belongId; }
    void setBelongID(int dbId) { m_belongId = dbId; }
    std::string getBelongNickName() const;
    /// The grid's index or equipment slot as the server knows it.
    int getServerIndex() const { return m_serverIndex; }
    void setServerIndex(int index) { m_serverIndex = index; }

    /// 0 for a shop's entry.
    uint32_t getCount() const;
    /// The count that goes with a bare id.
    void setCount(uint32_t count) { m_count = count; }

    /// 0 without a record.
    int getQualityLevel() const override { return fromRecord(&SItemData::quality, 0); }
    Color getQualityLevelColor() const override;
    virtual bool isQualityLevelMaxed() const { return false; }
    virtual std::string getQualityLevelTxt() const { return {}; }

    bool isCanSell() const { return fromRecord(&SItemData::canSell, false); }
    /// 0 without a record.
    virtual int64_t getPrice() const { return tradeEntry() ? tradeEntry()->price : fromRecord(&SItemData::price, 0); }
    std::string getPriceTxt() const;

    int getLevelNeed() const { return fromRecord(&SItemData::levelNeeded, -1); }
    bool isLevelOK(int level) const { return getBaseData() && getBaseData()->IsInLevel(level); }
    std::string getLevelNeedTxt() const;
    bool isJobOK(int occupation) const { return getBaseData() && getBaseData()->IsInOcc(occupation); }
    /// Some occupation may not use the item.
    bool isJobNeed() const;
    std::string getJobNeedTxt() const;

    /// 0 without a grid.
    int getStrengthenLevel() const { return equip().strengthenLevel; }
    /// Empty when the level, with `extraLevels` added, is 0.
    virtual std::string getStrengthenLevelTxt(int /*extraLevels*/, bool /*withTitle*/) const { return {}; }
    virtual int getStrengthenNeedMoney() const { return -1; }
    virtual int64_t getStrengthenCurrentTotalMoney() const { return -1; }
    /// 0 without a grid.
    virtual int getStrengthenLevelAfterUpgrade() const { return 0; }
    virtual int getComposeDestID() const { return kNoId; }

    /// 0 without a grid.
    int getHoleCount() const { return static_cast<int>(equip().holeCount); }
    int getHoleItemID(int hole) const { return valueAt(equip().gemIds, hole, kNoId); }
    bool isHoleItemDataInforAvailableByIndex(int hole) const { return getHoleItemID(hole) != kNoId; }
    bool isHoleAllEmpty() const;
    int getFirstIndexOfEmptyAndUnlockHole() const;

    enum class MosaicCheck { NotAGem = -1, Fits = 0, SameKindAlreadySet = 1 };
    virtual MosaicCheck checkMosaicOnMyHole(int /*gemId*/) const { return MosaicCheck::NotAGem; }
    /// A line for each gem that is set.
    virtual std::vector<std::string> getBufferEffectTxt() const { return {}; }

    // The base properties, of which only the first five of each group are ever available.
    bool isPropertyItemAvailable(int group, int index) const { return availableProperty(group, index) != nullptr; }
    int getPropertyItemType(int group, int index) const;
    std::string getPropertyItemName(int group, int index) const;
    int getPropertyItemValue(int group, int index, int valueIndex) const;
    std::string getPropertyItemNameWithValue(int group, int index, int valueIndex) const;
    /// 0 when unavailable.
    virtual int getPropertyItemValueComputeByStrengthenLv(int group, int index, int valueIndex, int extraLevels) const;
    virtual std::string getPropertyItemNameWithValueComputeByStrengthenLv(int group, int index, int valueIndex,
                                                                          int extraLevels, bool withPlus) const;
    std::vector<std::string> getPropertyiesTxtComputeByStrengthenLv(bool withPlus) const;

    // The properties that purification rolls. An unavailable one has type and value 0.
    bool isAddPropertyEmpty() const;
    bool isAddPropertyItemAvailable(int index) const { return getAddPropertyItemType(index) != 0; }
    int getAddPropertyItemType(int index) const;
    int getAddPropertyItemValue(int index) const;
    virtual std::string getAddPropertyItemName(int /*index*/) const { return {}; }
    std::string getAddPropertyItemNameWithValue(int index) const;
    std::vector<std::string> getAddPropertyiesTxt() const;

    static const SComposeItemData* get_compose_data_by_dest_id(int itemId);
    static bool is_compose_data_item_available(const SComposeItemData& recipe, int slot) {
        return recipe.usesMaterial(slot);
    }

protected:
    /// Null unless the item is worn.
    const GameCharacter* wearer() const;
    /// A cleared record without a grid.
    const SCommunityEquipInfo& equip() const;
    const TradeEntry* tradeEntry() const { return !getDataInfor() && m_entry.itemId != kNoId ? &m_entry : nullptr; }
    const SBufferData* availableProperty(int group, int index) const;
    /// Empty without a name.
    static std::string nameWithValue(const std::string& name, int value, bool withPlus = true);

private:
    const SBufferData* property(int group, int index) const;

    TradeEntry m_entry;
    PropsBelong m_belong = PropsBelong::None;
    int m_belongId = -1;
    int m_serverIndex = -1;
    uint32_t m_count = 0;
};

} // namespace game
