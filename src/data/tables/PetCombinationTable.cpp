/*
 * Decodes pet combinations and finds the one that a line-up forms. Loading stores each combination
 * under its id and also notes that id under each of its pets, so that a pet's combinations can be
 * looked up directly. The line-up search goes through the whole table instead, from the largest
 * size down to pairs.
 */
#include "data/tables/PetCombinationTable.h"

#include "data/tables/TableReader.h"

#include <algorithm>

namespace game {
namespace {

SPetCombinationData readCombination(TableReader& in) {
    SPetCombinationData combination{static_cast<uint16_t>(in.u32())};
    // Clamped, since the count sizes the vector below.
    const int petCount = std::clamp(in.i32(), 0, SPetCombinationData::kMaxPets);
    combination.rank = in.i32();
    // The file holds kMaxPets slots whatever the count, so all are read and the surplus is then
    // cut off.
    combination.pets.resize(SPetCombinationData::kMaxPets);
    in.fill(combination.pets);
    combination.pets.resize(petCount);
    for (auto& bonus : combination.bonuses)
        bonus.type = in.i32();
    for (auto& bonus : combination.bonuses)
        bonus.amount = in.i32();
    combination.name = in.text(144);
    combination.description = in.text(768);
    return combination;
}

bool isAmong(const SPetCombinationData& combination, std::span<const int> lineup) {
    size_t pairs = 0;
    // Order does not matter: pets 12 and 15 in a line-up of 15, 20, 12 count 1 each, which makes
    // the 2 needed.
    for (int pet : combination.pets)
        pairs += std::ranges::count(lineup, pet);
    return pairs == combination.pets.size();
}

} // namespace

void CPetCombinationLib::Load(TableReader& in) {
    in.skipWords(1);
    in.expectTag("VEL_QUARN_PETCOMBINA_DATA_FILE");
    in.records(readCombination, [this](SPetCombinationData combination) {
        // Must come before the move, which leaves the combination without its pets.
        AddCombinationIDByLibID(combination);
        add(std::move(combination));
    });
}

void CPetCombinationLib::AddCombinationIDByLibID(const SPetCombinationData& combination) {
    for (int pet : combination.pets) {
        std::vector<int>& ids = m_byPet[pet].combinationIds;
        // A pet keeps each id once and at most kMaxCombinations of them; later ones are dropped
        // from its list but stay in the table.
        if (ids.size() < SLibIDForCombination::kMaxCombinations && std::ranges::count(ids, combination.id) == 0)
            ids.push_back(combination.id);
    }
}

const SLibIDForCombination* CPetCombinationLib::GetLibIDForCombinationByLibID(int libId) const {
    const auto found = m_byPet.find(libId);
    return found == m_byPet.end() ? nullptr : &found->second;
}

int CPetCombinationLib::GetPetCombinationByCurLineupInfo(std::span<const int> libIds) const {
    // The line-up ends at the first empty slot, while the sizes tried below start from the number
    // of slots.
    const std::span lineup(libIds.begin(), std::ranges::find(libIds, kNoId));
    // Stopping at 2 keeps the unsigned size from wrapping, and an empty line-up never enters the
    // loop.
    for (size_t size = libIds.size(); size >= 2; --size) {
        // Rank does not count among combinations of the whole line-up; either way the later of equals wins.
        const bool whole = size == libIds.size();
        const SPetCombinationData* best = nullptr;
        for (const auto& [id, combination] : *this) {
            if (combination.pets.size() != size)
                continue;
            // For part of a line-up the rank decides: among matches of ranks 2, 3 and 1, met in
            // that order, the 3 stays. A larger size wins over any rank.
            if (whole ? std::ranges::is_permutation(combination.pets, lineup)
                      : isAmong(combination, lineup) && combination.rank >= (best ? best->rank : 0))
                best = &combination;
        }
        if (best)
            return best->id;
    }
    return kNoId;
}

} // namespace game
