// The groups of pets that earn a bonus when they fight together, and the search for a line-up's best one.
#pragma once

#include "data/tables/Table.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace game {

struct SPetCombinationData {
    static constexpr int kMaxPets = 4;

    struct Bonus {
        int type = 0, amount = 0;
    };

    int id = kNoId;
    /// Decides between matches of one size; the higher wins.
    int rank = 0;
    /// Library ids, in the designer's order.
    std::vector<int> pets;
    std::array<Bonus, 3> bonuses;
    std::string name, description;
};

/// The first combinations, in the file's order, that one pet takes part in.
struct SLibIDForCombination {
    static constexpr size_t kMaxCombinations = 4;

    std::vector<int> combinationIds;
};

class CPetCombinationLib : public Table<SPetCombinationData> {
public:
    void Load(TableReader& in);
    /// Only the low 16 bits of the id count.
    const SPetCombinationData* GetPetCombinationData(int id) const { return find(static_cast<uint16_t>(id)); }
    const SLibIDForCombination* GetLibIDForCombinationByLibID(int libId) const;
    /// The id of the largest combination among the pets, or kNoId. A kNoId ends the list.
    int GetPetCombinationByCurLineupInfo(std::span<const int> libIds) const;

private:
    void AddCombinationIDByLibID(const SPetCombinationData& combination);

    std::map<int, SLibIDForCombination> m_byPet;
};

} // namespace game
