// The player's talismans as the server last reported them: in the bag, equipped, and laid out for smelting.
#pragma once

#include "data/items/CharmGrids.h"

namespace game {

/// An update gives false, and changes nothing, for a grid that there is not.
class TalismanBag {
public:
    using Grid = SCommunityTalismanGridInfo;
    static constexpr int kBagGrids = 16, kEquipGrids = 5, kSmeltingGrids = 6;

    static TalismanBag& GetInstance();

    TalismanGridRef GetBagDataItemByIndex(int index) const { return m_bag.at(index); }
    void UpdateBagData(std::span<const Grid> grids) { m_bag.assign(grids); }
    bool UpdateBagItemData(const Grid& grid, int index) { return m_bag.set(index, grid); }
    int GetUnlockBagCostGold(int lastIndex) const { return m_bag.goldToOpenUpTo(lastIndex); }
    int GetTalismanCountInBag() const { return m_bag.filledCount(); }
    TalismanGridRef getFirstTalismanInBag() const { return m_bag.firstFilled(); }
    int GetFirstEmptyIndexInBag() const { return m_bag.firstFreeIndex(); }
    bool isBagFull() const { return m_bag.isFull(); }
    bool isBagEmpty() const { return m_bag.isEmpty(); }

    TalismanGridRef GetEquipDataItemByIndex(int index) const { return m_equipped.at(index); }
    /// The player's level, not the server, then decides which grids are open.
    void UpdateEquipData(std::span<const Grid> grids);
    bool UpdateEquipItemData(const Grid& grid, int index) { return m_equipped.set(index, grid); }
    /// Opens the grids that the level has reached and always the first; locks and empties the others.
    void UpdateEquipUnlockState(int level);
    static int getEquipSlotOpenLevel(int index) { return CharmRules::talismanSlotLevel(index); }
    int GetFirstEmptyIndexInEquip() const { return m_equipped.firstFreeIndex(); }
    bool isEquipFull() const { return m_equipped.isFull(); }
    bool isEquipedSameType(int typeId) const;

    TalismanGridRef GetSmeltingDataItemByIndex(int index) const { return m_smelting.at(index); }
    void UpdateSmeltingData(std::span<const Grid> grids) { m_smelting.assign(grids); }
    bool UpdateSmeltingItemData(const Grid& grid, int index) { return m_smelting.set(index, grid); }
    bool isSmeltingFull() const { return m_smelting.isFull(); }
    bool isSmeltingEmpty() const { return m_smelting.isEmpty(); }

private:
    CharmGrids<Grid, kBagGrids> m_bag{12};
    CharmGrids<Grid, kEquipGrids> m_equipped{1};
    CharmGrids<Grid, kSmeltingGrids> m_smelting;
};

} // namespace game
