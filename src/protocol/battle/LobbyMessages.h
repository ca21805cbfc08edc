// The battle-room lobby, which opens a chapter's dungeons and hands out the instance server for one of them.
#pragma once

#include "protocol/Codec.h"
#include "protocol/records/HandOver.h"

namespace protocol {

struct LobbyConnectRequest {
    static constexpr MessageId kId = 970002;

    int32_t playerId = 0;
    int32_t sceneId = 0;

    void fields(auto& io) { io(playerId, sceneId); }
};

struct LobbyConnectReply {
    static constexpr MessageId kId = 970003;
    static constexpr int32_t kMapClosed = 0;

    int32_t result = 0;
    int32_t highestOpenMap = 0;

    void fields(auto& io) {
        io(result);
        if (result == kSuccess)
            io(highestOpenMap);
    }
};

struct LobbyPingRequest {
    static constexpr MessageId kId = 970004;

    void fields(auto& io) { io.constant(0); }
};

struct LobbyCreateRoomRequest {
    static constexpr MessageId kId = 970006;
    static constexpr int32_t kHeroMap = -1;

    int32_t playerId = 0;
    int32_t sceneId = 0;
    int32_t mapId = 0;

    void fields(auto& io) {
        io(playerId, sceneId, mapId);
        io.skip(4 + 32); // A zero and an empty text.
    }
};

struct LobbyCreateRoomReply {
    static constexpr MessageId kId = 970007;
    static constexpr int32_t kLevelTooLow = 9933012;

    int32_t result = 0;

    void fields(auto& io) { io(result); }
};

/// The game has no use for this request, so the meaning of its values is the lobby's alone.
struct LobbyEnterRoomRequest {
    static constexpr MessageId kId = 970010;

    std::array<int32_t, 3> values{};
    std::array<uint8_t, 16> block{};

    void fields(auto& io) { io(values, block); }
};

/// Also follows a room that was created.
struct LobbyEnterRoomReply {
    static constexpr MessageId kId = 970011;

    int32_t result = 0;
    InstanceHandOver handOver;
    NextServer instanceServer;

    void fields(auto& io) {
        io(result);
        if (result == kSuccess)
            io(handOver, instanceServer);
    }
};

struct LobbyReEnterRequest {
    static constexpr MessageId kId = 970014;

    int32_t value = 0;

    void fields(auto& io) { io(value); }
};

struct LobbyReEnterReply {
    static constexpr MessageId kId = 970015;
};

} // namespace protocol
