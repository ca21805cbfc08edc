// The arena server's rank boards. One request asks for every kind; each activity draws up its own.
#pragma once

#include "devserver/core/Realm.h"
#include "protocol/battle/ArenaServerMessages.h"

#include <map>

namespace devserver {

/// Who draws up each kind of rank board. A realm's state, filled by the activities' features.
struct RankBoards {
    std::map<RankKind, void (*)(Session& arena, int32_t playerId)> boards;
};

} // namespace devserver
