// The troops that players and stages field.
#pragma once

#include "devserver/features/battle/Simulator.h"

namespace devserver {

/// Null for the hero and for a seat without a fighter.
const Pet* petInSeat(const Player& player, int32_t seatValue);

/// The line-up, with the bonuses of its pets' combination and the hero's talisman.
Troop troopOf(const World& world, const Player& player);
Troop troopOf(const World& world, std::span<const Foe> foes);

/// The fight power of the hero and the pets of the line-up, as the player's own HUD shows it. The formation screen
/// and a friend's card show the same figure.
uint32_t fightPowerOf(const World& world, const Player& player);

} // namespace devserver
