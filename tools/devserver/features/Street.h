// Who is seen in a city: the players whose clients have loaded it, and the scripted strollers.
#pragma once

#include "devserver/core/Realm.h"
#include "protocol/community/CityMessages.h"

namespace devserver {

struct Stroller {
    /// Only what others can see of a player is filled in.
    Player player;
    Time nextWalk;
};

struct Street {
    std::vector<Stroller> strollers;
    int32_t nextStrollerId = kFirstStrollerId;
    /// Called when a client has loaded a city.
    std::vector<std::function<void(Session&)>> onEnter;
};

// Each tells the other players in the person's city.
void announceArrival(Realm& realm, const Player& person);
void announceDeparture(Realm& realm, const Player& person);
/// Also puts the person at the end of the path.
void walk(Realm& realm, Player& person, const WalkPath& path);

/// The player is unseen, and sees nobody, until the client has loaded a city again.
void leaveStreet(Session& session);

} // namespace devserver
