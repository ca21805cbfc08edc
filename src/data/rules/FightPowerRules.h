// The one figure that sums up how well a character fights, from its attribute record alone.
#pragma once

#include "protocol/records/CharacterRecords.h"

#include <cstdint>

namespace game::FightPower {

float caculateFightVim(const protocol::SPlayerAttrib& player);
float caculateFightVim(const protocol::SDBCommunityAttr& pet);
/// The figure as it is shown: cut to a whole number, and held within the range of one.
uint32_t shown(float fightPower);

} // namespace game::FightPower
