// Fighting a player's battle, and sending its script.
#pragma once

#include "devserver/core/Realm.h"
#include "devserver/features/battle/Troops.h"

namespace devserver {

/// By player id, for tests to compare with what the client shows.
struct LastBattles : std::map<int32_t, Battle> {};

/// Simulates with the realm's next seed.
const Battle& fight(Session& session, const Troop& own, const Troop& enemy, int maxBouts = kMaxBouts);

// Each follows the result message of its kind of battle.
void sendStageScript(Session& instance, const Battle& battle);
void sendActivityScript(Session& community, BattleMode mode, const Battle& battle);

/// The result and the script of an arena battle against a copy of the player's own troop. It earns nothing.
const Battle& sendArenaBattle(Session& community);

} // namespace devserver
