// What the character panel shows in its slots: six equipment positions and eight horoscopes for every character.
#pragma once

#include "data/adapters/HoroscopeAdapter.h"
#include "data/adapters/PropsEquipAdapter.h"

#include <vector>

namespace game {

class CharacterRoster;

namespace CharacterSlots {

inline constexpr int kEquipPositions = 6, kHoroscopeSlots = 8;

/// Character `position` of the list (the player first) has its slots from position x the slot count on. A slot that
/// holds nothing, or that the server never sent, keeps its place with an adapter bound to no grid.
std::vector<Ptr<PropsEquipAdapter>> equipmentAdapters(const CharacterRoster& roster);
std::vector<Ptr<HoroscopeNormalAdapter>> horoscopeAdapters(const CharacterRoster& roster);

/// The adapter of one slot of one character; null outside the lists.
template <class Adapter>
Adapter* slotOf(const std::vector<Ptr<Adapter>>& adapters, int characterPosition, int slot, int slotsPerCharacter) {
    if (characterPosition < 0 || slot < 0 || slot >= slotsPerCharacter)
        return nullptr;
    const size_t index = static_cast<size_t>(characterPosition) * slotsPerCharacter + slot;
    return index < adapters.size() ? adapters[index].get() : nullptr;
}

} // namespace CharacterSlots
} // namespace game
