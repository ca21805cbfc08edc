/*
 * Reads and writes the horoscopes that a pet wears. They live in the pet's own character, which is
 * looked up by database id on each call.
 */
#include "data/items/HoroscopeBag.h"

#include "data/player/GamePlayNetController.h"

namespace game {
namespace {

EquippedHoroscopes* horoscopesOfPet(int dbId) {
    GameCharacterPet* pet = playerState().getCharacterPetByDBID(dbId);
    return pet ? &pet->horoscopes : nullptr;
}

} // namespace

HoroscopeBag& HoroscopeBag::sharedHoroscopeBag() {
    static HoroscopeBag instance;
    return instance;
}

HoroscopeGridRef HoroscopeBag::getPetEquipedDataItemByIndex(int petDbId, int index) {
    const EquippedHoroscopes* horoscopes = horoscopesOfPet(petDbId);
    return horoscopes ? horoscopes->at(index) : nullptr;
}

// True means only that the pet was found, not how many grids were taken.
bool HoroscopeBag::updatePetEquipedData(int petDbId, std::span<const Grid> grids) {
    EquippedHoroscopes* horoscopes = horoscopesOfPet(petDbId);
    if (horoscopes)
        horoscopes->assign(grids);
    return horoscopes != nullptr;
}

// False for a missing pet as well as for a refused index.
bool HoroscopeBag::updatePetEquipedItemData(int petDbId, const Grid& grid, int index) {
    EquippedHoroscopes* horoscopes = horoscopesOfPet(petDbId);
    return horoscopes && horoscopes->set(index, grid);
}

} // namespace game
