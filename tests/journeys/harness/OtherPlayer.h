// A second player whom the test scripts, message by message, on a connection of its own.
#pragma once

#include "net/transport/NetClient.h"
#include "protocol/Codec.h"

namespace support {

/// Made by Journey::connect() or Journey::logInOther(). What it sends is answered before the game's next frame.
class OtherPlayer {
public:
    explicit OtherPlayer(int port);

    void send(auto request) { sendBody(protocol::encode(std::move(request))); }
    void sendBody(protocol::Body body);
    void hangUp() { m_client.Destroy(); }

    /// All of that kind so far, oldest first.
    template <class Reply>
    std::vector<Reply> received() {
        std::vector<Reply> replies;
        for (const protocol::Body& body : bodies())
            if (protocol::messageId(body) == Reply::kId)
                replies.push_back(protocol::decode<Reply>(body));
        return replies;
    }
    const std::vector<protocol::Body>& bodies();
    const game::CNetClient& client() const { return m_client; }

private:
    game::CNetClient m_client;
    std::vector<protocol::Body> m_bodies;
};

} // namespace support
