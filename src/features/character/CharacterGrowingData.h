// The training and medicine records of the player and of each pet.
#pragma once

#include "features/character/CharacterMedicData.h"
#include "features/character/CharacterTrainData.h"

#include <map>

namespace game {

/// A record is made when it is first asked for, and stays where it is for as long as the process lives.
class CharacterGrowingData {
public:
    /// Stands for the player where a pet has its database id.
    static constexpr int kPlayer = 0;

    static CharacterGrowingData& sharedCharacterGrowingData() {
        static CharacterGrowingData instance;
        return instance;
    }

    CharacterTrainData& GetTrainDataByDBID(int dbId) { return m_training[dbId]; }
    CharacterMedicData& GetMedicDataByDBID(int dbId) { return m_medicine[dbId]; }

private:
    std::map<int, CharacterTrainData> m_training;
    std::map<int, CharacterMedicData> m_medicine;
};

} // namespace game
