// The steps that the battle activities have in common.
#pragma once

#include "net/NetWorkGloble.h"

namespace protocol {
enum class RankKind : int32_t;
}

namespace game::activity {

/// A request on a connection that is down is dropped, so only a sender that also changes state need test it.
inline CNetTransForCommunityServer& community() {
    return CNetWorkGloble::sharedNetWork().community;
}

/// The city lies under a map or a replay, and comes back afterwards.
void coverCity();
void uncoverCity();

/// Empties both rankings and asks the arena server for one, connecting first if need be.
void sendGetRank(protocol::RankKind kind);

/// Pops the replay, shows the result and then the rise in fight power that was held back meanwhile.
void endReplay(const std::function<void()>& showResult);

} // namespace game::activity
