/*
 * Stores a character's saved training totals beside the last roll and reads single attributes
 * through valueAt, which covers an attribute out of range.
 */
#include "features/character/CharacterTrainData.h"

#include "data/rules/Lookup.h"

#include <algorithm>

namespace game {

void CharacterTrainData::SetTrainValue(const TrainValues& total, const TrainValues& current) {
    m_total = total;
    m_current = current;
}

int CharacterTrainData::GetTotalTrainValue(int attribute) const {
    return valueAt(m_total, attribute);
}

int CharacterTrainData::GetCurrentTrainValue(int attribute) const {
    return valueAt(m_current, attribute);
}

bool CharacterTrainData::IsBadOfCurrentTrainValue() const {
    // One lowered attribute is enough: a roll of 5, -1 and 3 counts as bad.
    return std::ranges::min(m_current) < 0;
}

} // namespace game
