// The one figure that sums up how well a character fights.
#pragma once

#include "data/Records.h"

namespace game {

struct SCharacterAttrib;

namespace FightPower {

float caculateFightVim(const SPlayerAttrib& player);
float caculateFightVim(const SDBCommunityAttr& pet);
/// The figure as it is shown: cut to a whole number, and held within the range of one.
uint32_t shown(float fightPower);

/// The second of the attribute details, which no record holds.
uint32_t caculateFirstAttack(const SCharacterAttrib& character);

} // namespace FightPower
} // namespace game
