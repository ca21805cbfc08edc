// Friendships: the lists, adding and deleting, a search by name, and another player's details.
#pragma once

#include "devserver/core/Realm.h"
#include "protocol/community/FriendMessages.h"

namespace devserver {

/// The details request shares its id with the request for sitting experience: its target lies above that range.
bool isDetailsTarget(int32_t target);
/// Answers in numbered parts: for a player four of grids, the pet ids and the attributes; for a pet two of grids and
/// the attributes.
void sendDetails(Session& session, const FriendDetailsRequest& request);

bool areFriends(const Player& player, int32_t otherId);

} // namespace devserver
