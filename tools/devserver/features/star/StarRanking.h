// The star challenge's ranking, which the arena server lists.
#pragma once

#include "devserver/core/Realm.h"

namespace devserver {

/// The climbers who are logged on, by their best floor, in three pages of four.
void sendStarChallengeRanking(Session& arena, int32_t playerId);

} // namespace devserver
