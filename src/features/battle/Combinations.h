// The combination that a line-up's pets form, and its bonuses in words.
#pragma once

#include "data/tables/PetCombinationTable.h"

namespace game {

struct BattleTeam;

/// Both are null when the pets form none.
const SPetCombinationData* combinationOfLineup();
const SPetCombinationData* combinationOf(const BattleTeam& team);

/// A line for each bonus, such as "Attack+10%". An unknown kind ends the list.
std::vector<std::string> bonusLinesOf(const SPetCombinationData& combination);

} // namespace game
