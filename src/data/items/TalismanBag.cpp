/*
 * Lets the player's level decide which equipped grids are open, and finds whether a type of
 * talisman is worn.
 */
#include "data/items/TalismanBag.h"

#include "data/DataTools.h"
#include "data/player/GamePlayNetController.h"

namespace game {

TalismanBag& TalismanBag::GetInstance() {
    static TalismanBag instance;
    return instance;
}

void TalismanBag::UpdateEquipData(std::span<const Grid> grids) {
    m_equipped.assign(grids);
    // Must follow the copy, because the new grids bring their own opened flags.
    UpdateEquipUnlockState(playerState().getMainPlayerLevel());
}

void TalismanBag::UpdateEquipUnlockState(int level) {
    for (int index = 0; Grid & grid : m_equipped.all()) {
        grid.opened = index == 0 || level >= getEquipSlotOpenLevel(index);
        // A level reached later opens the grid but does not bring its talisman back; that takes
        // another update.
        if (!grid.opened)
            grid.itemId = kNoId;
        ++index;
    }
}

bool TalismanBag::isEquipedSameType(int typeId) const {
    const CTalismanDataLib& talismans = DataTools::getInstance().tables().talismans;
    return std::ranges::any_of(m_equipped.all(), [&](const Grid& grid) {
        const STalismanData* talisman = talismans.GetTalismanDataByID(grid.itemId);
        return m_equipped.isFilled(grid) && talisman && talisman->typeId == typeId;
    });
}

} // namespace game
