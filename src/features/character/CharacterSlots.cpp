/*
 * Builds the flat adapter lists that slotOf indexes, walking the roster by position and turning
 * each position into the roster's own slot. Every character adds a full set of adapters, whether
 * or not the slots hold anything, because the index is computed from the position.
 */
#include "features/character/CharacterSlots.h"

#include "data/items/HoroscopeBag.h"
#include "data/player/CharacterRoster.h"

namespace game::CharacterSlots {

std::vector<Ptr<PropsEquipAdapter>> equipmentAdapters(const CharacterRoster& roster) {
    std::vector<Ptr<PropsEquipAdapter>> adapters;
    for (int position = 0; position < roster.getCharacterCount(); ++position) {
        // The position orders the list, while the slot is what the roster's other lookups take;
        // the two must not be swapped.
        const int slot = roster.getCharacterIndexByArrayIndex(position);
        const GameCharacter& character = *roster.getCharacter(slot);
        const bool isPlayer = slot == kPlayerSlot;
        for (int equip = 0; equip < kEquipPositions; ++equip) {
            auto adapter = PropsEquipAdapter::create();
            adapter->setDataInfor(roster.getItemGridInfoByEquipPos(equip, slot));
            adapter->setPropsBelong(isPlayer ? PropsBelong::Player : PropsBelong::Pet);
            // The player is marked by belong id 0, a pet by its database id.
            adapter->setBelongID(isPlayer ? 0 : character.getDBID());
            adapter->setServerIndex(character.equipSlotAt(equip));
            // Added even for an empty slot: position 2, equipment 3 must be found at 2 x 6 + 3 =
            // 15.
            adapters.push_back(std::move(adapter));
        }
    }
    return adapters;
}

std::vector<Ptr<HoroscopeNormalAdapter>> horoscopeAdapters(const CharacterRoster& roster) {
    std::vector<Ptr<HoroscopeNormalAdapter>> adapters;
    for (int position = 0; position < roster.getCharacterCount(); ++position) {
        const int slot = roster.getCharacterIndexByArrayIndex(position);
        const bool isPlayer = slot == kPlayerSlot;
        const int dbId = isPlayer ? 0 : roster.getCharacter(slot)->getDBID();
        for (int index = 0; index < kHoroscopeSlots; ++index) {
            auto adapter = HoroscopeNormalAdapter::create();
            // The player's horoscopes are looked up by index alone, a pet's by its database id as
            // well.
            adapter->setDataInfor(isPlayer ? HoroscopeBag::sharedHoroscopeBag().getPlayerEquipedDataItemByIndex(index)
                                           : HoroscopeBag::getPetEquipedDataItemByIndex(dbId, index));
            adapter->setBelongID(dbId);
            adapters.push_back(std::move(adapter));
        }
    }
    return adapters;
}

} // namespace game::CharacterSlots
