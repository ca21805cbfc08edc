// The troops that players and stages field.
#pragma once

#include "devserver/features/battle/Simulator.h"

namespace devserver {

/// Null for the hero and for a seat without a fighter.
const Pet* petInSeat(const Player& player, int32_t seatValue);

/// The line-up, with the bonuses of its pets' combination and the hero's talisman.
Troop troopOf(const World& world, const Player& player);
Troop troopOf(const World& world, std::span<const Foe> foes);

/// The attack value that the formation screen shows.
int32_t attackValue(const Troop& troop);

} // namespace devserver
