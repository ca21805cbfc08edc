// The one figure that sums up how well a character fights.
#pragma once

#include "data/Records.h"
#include "data/rules/FightPowerRules.h"

#include <array>

namespace game {

struct SCharacterAttrib;

namespace FightPower {

/// The second of the attribute details, which no record holds.
uint32_t caculateFirstAttack(const SCharacterAttrib& character);

/// The fourteen values of the details popup, in the order shown: hp, first attack, then the attacks and defences and
/// the six ratings as the records declare them. Fractions are cut off, and what lies below 0 shows as 0.
using AttributeDetails = std::array<uint32_t, 14>;
AttributeDetails attributeDetails(const SPlayerAttrib& player, uint32_t firstAttack);
AttributeDetails attributeDetails(const SDBCommunityAttr& pet, uint32_t firstAttack);

} // namespace FightPower
} // namespace game
