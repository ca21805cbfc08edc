// The chat centre, whose one job is to hand out the address of a chat server.
#pragma once

#include "protocol/Codec.h"
#include "protocol/records/HandOver.h"

namespace protocol {

struct ChatCenterConnectRequest {
    static constexpr MessageId kId = 620002;

    int32_t playerId = 0;

    void fields(auto& io) { io(playerId); }
};

struct ChatCenterConnectReply {
    static constexpr MessageId kId = 620003;

    int32_t result = 0;
    NextServer chatServer;

    void fields(auto& io) {
        io(result);
        if (result != kSuccess)
            return;
        io.skip(4);
        io(chatServer);
    }
};

struct ChatCenterPingReply {
    static constexpr MessageId kId = 620005;
};

} // namespace protocol
