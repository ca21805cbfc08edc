// The bag, the warehouse and the buy-back list as the server last reported them. They outlast a logout.
#pragma once

#include "data/items/Grids.h"

namespace game {

inline constexpr int kItemGridCount = 48;
using ItemGrids = Grids<SCommunityEquipGridInfo, kItemGridCount>;

/// What the bag and the warehouse share: grids of which only the first ones are unlocked.
class ItemStore {
public:
    static constexpr int kUnlockedAtFirst = 21;

    std::span<const SCommunityEquipGridInfo> grids() const { return m_grids.all(); }

    int getUnlockCount() const { return m_unlockCount; }
    /// More than there are unlocks all; a negative count changes nothing.
    void setUnlockCount(int count);
    bool isAllUnlock() const { return m_unlockCount == kItemGridCount; }

    /// Among the unlocked grids.
    int getEmptyCount() const;
    bool isBagFull() const { return getEmptyCount() == 0; }

protected:
    std::span<const SCommunityEquipGridInfo> unlocked() const { return grids().first(m_unlockCount); }
    int indexOf(int itemId) const;
    /// Locked grids count too.
    uint32_t countOf(int itemId) const;
    int unlockGold(int lastIndex) const;

    ItemGrids m_grids;

private:
    int m_unlockCount = kUnlockedAtFirst;
};

class PropsBag : public ItemStore {
public:
    static PropsBag& sharedPropsBag();

    ItemGridRef getPropsDataByIndex(int index) const { return m_grids.at(index); }
    ItemGridRef getPropsDataByID(int itemId) const { return m_grids.at(indexOf(itemId)); }
    int getPropsIndexById(int itemId) const { return indexOf(itemId); }
    uint32_t getPropsCountById(int itemId) const { return countOf(itemId); }

    bool updatePropsDataByIndex(int index, const SCommunityEquipGridInfo& grid) { return m_grids.set(index, grid); }
    /// Keeps the grid's equipment values. A count of 0 empties the grid.
    bool updatePropsDataByIndex(int index, int itemId, uint32_t count);

    /// One more of a known item would need a grid of its own.
    bool isSuperimposeNumFull(int itemId) const;
    int getFirstIndexOfGemStoneCanCompose() const;
    int getUnlockBagCostGold(int lastIndex) const { return unlockGold(lastIndex); }
};

class Warehouse : public ItemStore {
public:
    static Warehouse& sharedWarehouse();

    ItemGridRef getDataByIndex(int index) const { return m_grids.at(index); }
    uint32_t getDataCountById(int itemId) const { return countOf(itemId); }
    bool updateDataItemByIndex(int index, const SCommunityEquipGridInfo& grid) { return m_grids.set(index, grid); }
    int getUnlockWarehouseCostGold(int lastIndex) const { return unlockGold(lastIndex); }
};

/// What the player has of an item, the warehouse included, as the workshop and the growth modules count it.
uint32_t heldInBagAndWarehouse(int itemId);

/// Items sold to shops, the oldest first.
class BuyBack {
public:
    static BuyBack& sharedBuyBack();

    ItemGridRef getPropsDataByIndex(int index) const { return m_grids.at(index); }
    ItemGridRef getPropsDataByID(int itemId) const;
    bool updatePropsDataByIndex(int index, const SCommunityEquipGridInfo& grid) { return m_grids.set(index, grid); }
    bool isBagFull() const { return !getPropsDataByID(kNoId); }
    /// Drops the oldest sale. The last grid keeps its content until it is written.
    void move();

private:
    ItemGrids m_grids;
};

} // namespace game
