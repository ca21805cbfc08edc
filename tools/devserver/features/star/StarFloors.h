// The stand-in's star challenge tower: what each floor offers, whom it fields, and what a buff adds.
#pragma once

#include "data/rules/StarChallengeRules.h"
#include "devserver/features/battle/Simulator.h"
#include "protocol/records/StarChallengeRecords.h"

namespace devserver {

using game::StarChallengeRules::Difficulty;

/// A floor's hard foes are this much of the climber's own troop, and each floor above the first adds a tenth.
inline constexpr float kHardStrength = 0.8f, kStrengthPerFloor = 0.1f;

protocol::SChooseDifficultyResult difficultyOffer(const StarClimb& climb);
protocol::SChooseBuffResult buffOffer(const StarClimb& climb);
/// Adds the offer's percentages to the bonuses.
void addBuff(StarClimb& climb, const protocol::BuffOffer& offer);

/// The climber's troop, with the bonuses won.
Troop climberTroop(Troop own, const StarClimb& climb);
/// The foes of one of the floor's line-ups, the monsters that its offer names, as strong as the floor demands of the
/// climber's own troop.
Troop floorFoes(const World& world, const Troop& climber, uint32_t floor, Difficulty difficulty);

/// Of a floor's gold award.
int32_t awardGold(uint32_t floor);

} // namespace devserver
