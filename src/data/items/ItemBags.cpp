/*
 * Searches, counts and updates the item grids of the bag, the warehouse and the buy-back list.
 * Free grids and room on a stack are looked for among the unlocked grids only, while totals and
 * searches by id run over all 48.
 */
#include "data/items/ItemBags.h"

#include "data/DataTools.h"
#include "data/rules/EquipRules.h"
#include "data/rules/PlayerRules.h"

namespace game {
namespace {

// With kNoId this is the test for a free grid.
auto holds(int itemId) {
    return [itemId](const SCommunityEquipGridInfo& grid) { return grid.itemId == itemId; };
}

bool itemIs(const SCommunityEquipGridInfo& grid, bool (SItemData::*kind)() const) {
    const SItemData* item = DataTools::getInstance().getItemDataById(grid.itemId);
    return item && (item->*kind)();
}

} // namespace

// The limits keep unlocked() valid, since it takes that many grids from a row of 48: 60 becomes
// 48.
void ItemStore::setUnlockCount(int count) {
    if (count >= 0)
        m_unlockCount = std::min(count, kItemGridCount);
}

int ItemStore::getEmptyCount() const {
    return static_cast<int>(std::ranges::count_if(unlocked(), holds(kNoId)));
}

int ItemStore::indexOf(int itemId) const {
    return m_grids.indexOf(holds(itemId));
}

uint32_t ItemStore::countOf(int itemId) const {
    uint32_t count = 0;
    for (const SCommunityEquipGridInfo& grid : grids())
        if (grid.itemId == itemId && !grid.isEmpty())
            count += grid.count;
    return count;
}

int ItemStore::unlockGold(int lastIndex) const {
    return PlayerRules::bagUnlockPriceInGold(m_unlockCount, lastIndex);
}

PropsBag& PropsBag::sharedPropsBag() {
    static PropsBag instance;
    return instance;
}

// The equipment values stay even when a count of 0 frees the grid.
bool PropsBag::updatePropsDataByIndex(int index, int itemId, uint32_t count) {
    const ItemGridRef grid = m_grids.at(index);
    return grid && m_grids.set(index, {count == 0 ? kNoId : itemId, count, grid->equip});
}

// Also true when the bag holds none of the item, since no stack then has room. With a limit of 99,
// stacks of 99 and 40 give false, and two of 99 give true. An unknown item gives false.
bool PropsBag::isSuperimposeNumFull(int itemId) const {
    const SItemData* item = DataTools::getInstance().getItemDataById(itemId);
    return item && std::ranges::none_of(unlocked(), [item](const SCommunityEquipGridInfo& grid) {
               return grid.itemId == item->id && grid.count < item->stackLimit;
           });
}

// One grid must hold enough by itself; stacks of the same gem are not added together.
int PropsBag::getFirstIndexOfGemStoneCanCompose() const {
    return m_grids.indexOf([](const SCommunityEquipGridInfo& grid) {
        return grid.count >= EquipRules::kGemsPerCompose && itemIs(grid, &SItemData::IsGemStone_Mosaic);
    });
}

Warehouse& Warehouse::sharedWarehouse() {
    static Warehouse instance;
    return instance;
}

uint32_t heldInBagAndWarehouse(int itemId) {
    return PropsBag::sharedPropsBag().getPropsCountById(itemId) + Warehouse::sharedWarehouse().getDataCountById(itemId);
}

BuyBack& BuyBack::sharedBuyBack() {
    static BuyBack instance;
    return instance;
}

ItemGridRef BuyBack::getPropsDataByID(int itemId) const {
    return m_grids.at(m_grids.indexOf(holds(itemId)));
}

// Copies front to back, so each grid is read before it is overwritten. A reference to a grid stays
// with its index and shows the next sale afterwards.
void BuyBack::move() {
    std::ranges::copy(m_grids.all().subspan(1), m_grids.all().begin());
}

} // namespace game
