// The player's horoscopes as the server last reported them: in the bag, just drawn, and equipped.
#pragma once

#include "data/items/CharmGrids.h"

namespace game {

/// An update gives false, and changes nothing, for a grid or a pet that there is not.
class HoroscopeBag {
public:
    using Grid = SCommunityHoroscopeGridInfo;
    // Sizes both the bag and the row of drawn horoscopes; the equipped row takes its size from
    // EquippedHoroscopes.
    static constexpr int kGridCount = 16;

    // One instance serves the whole run. The class has no reset, so its content stays until an
    // update writes over it.
    static HoroscopeBag& sharedHoroscopeBag();

    // The reference follows later updates of the grid, so a caller that needs the content as it
    // was must copy it.
    HoroscopeGridRef getBagDataItemByIndex(int index) const { return m_bag.at(index); }
    void updateBagData(std::span<const Grid> grids) { m_bag.assign(grids); }
    bool updateBagItemData(const Grid& grid, int index) { return m_bag.set(index, grid); }
    bool updateBagUnlock(int lastIndex) { return m_bag.openUpTo(lastIndex); }
    int getUnlockBagCostGold(int lastIndex) const { return m_bag.goldToOpenUpTo(lastIndex); }
    int getHoroscopeCountInBag() const { return m_bag.filledCount(); }
    HoroscopeGridRef getFirstAvailableInBag() const { return m_bag.firstFilled(); }
    bool isBagFull() const { return m_bag.isFull(); }
    bool isBagEmpty() const { return m_bag.isEmpty(); }

    // Drawn by worship and waiting to be taken.
    HoroscopeGridRef getObtainDataItemByIndex(int index) const { return m_obtained.at(index); }
    void updateObtainData(std::span<const Grid> grids) { m_obtained.assign(grids); }
    bool updateObtainItemData(const Grid& grid, int index) { return m_obtained.set(index, grid); }
    bool isObainFull() const { return m_obtained.isFull(); }
    bool isObainEmpty() const { return m_obtained.isEmpty(); }

    // Only the player's own equipped row is held here; a pet's belongs to its character.
    HoroscopeGridRef getPlayerEquipedDataItemByIndex(int index) const { return m_equipped.at(index); }
    void updatePlayerEquipedData(std::span<const Grid> grids) { m_equipped.assign(grids); }
    bool updatePlayerEquipedItemData(const Grid& grid, int index) { return m_equipped.set(index, grid); }

    // Static, because a pet's row is found through the roster and not in this object. Once the pet
    // leaves the roster, these give null or false.
    static HoroscopeGridRef getPetEquipedDataItemByIndex(int petDbId, int index);
    static bool updatePetEquipedData(int petDbId, std::span<const Grid> grids);
    static bool updatePetEquipedItemData(int petDbId, const Grid& grid, int index);

    // Replaces the pieces and the immortal together, and so overwrites whatever the two setters
    // below wrote. Each setter changes its own value and leaves the other.
    void updateHoroscopeState(const SCommunityHoroscopeState& state) { m_state = state; }
    int getHoroscopePieces() const { return m_state.pieces; }
    void setHoroscopePieces(int pieces) { m_state.pieces = pieces; }
    int getImmortalID() const { return m_state.immortal; }
    void setImmortalID(int immortal) { m_state.immortal = immortal; }

private:
    CharmGrids<Grid, kGridCount> m_bag{12};
    CharmGrids<Grid, kGridCount> m_obtained;
    EquippedHoroscopes m_equipped{1};
    SCommunityHoroscopeState m_state;
};

} // namespace game
