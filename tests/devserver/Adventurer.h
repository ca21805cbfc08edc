// A bot that also goes into dungeons.
#pragma once

#include "Fixture.h"
#include "protocol/battle/InstanceMessages.h"
#include "protocol/battle/LobbyMessages.h"

namespace devserver {

// The base connection stays in the city while lobby and instance use connections of their own;
// enterMap() must come before fight() and refusalOf(), which use the optional unchecked.
struct Adventurer : Bot {
    Adventurer(DevServer& server, std::string name) : Bot(server), server(server), account(std::move(name)) {
        // Uses the member, as the parameter has been moved from.
        enter(account);
    }

    Player player() const { return server.player(account); }

    // A refusal is returned like a success, for the caller to check; the lobby connection ends
    // with the function, and the room key outlives it.
    LobbyEnterRoomReply askForRoom(int chapter, int map) {
        const int32_t id = player().dbId;
        Bot lobby(server, Service::Lobby);
        lobby.send(LobbyConnectRequest{id, chapter}).send(LobbyCreateRoomRequest{id, chapter, map});
        return lobby.last<LobbyEnterRoomReply>();
    }
    /// The enemies are in the inbox of the connection that it gives.
    Bot& enterMap(int chapter, int map) {
        const InstanceHandOver key = askForRoom(chapter, map).handOver;
        // Replaces the connection of an earlier map together with its inbox.
        instance.emplace(server, Service::Instance);
        return instance->send(InstanceConnectRequest{})
            .send(InstanceEnterRequest{key})
            .send(InstanceEnterRoomRequest{});
    }
    StageResult fight(int32_t enemyId) {
        return instance->send(StageBattleRequest{.enemyId = enemyId}).last<StageBattleResultNotice>().result;
    }
    int32_t refusalOf(int32_t enemyId) {
        return instance->send(StageBattleRequest{.enemyId = enemyId}).last<StageBattleRefusal>().code;
    }

    DevServer& server;
    std::string account;
    std::optional<Bot> instance;
};

} // namespace devserver
