// A player without a screen, on a real connection to the stand-in server.
#pragma once

#include "devserver/DevServer.h"
#include "protocol/chat/ChatMessages.h"
#include "protocol/community/AccountMessages.h"
#include "protocol/community/CityMessages.h"
#include "support/LoopbackPeer.h"
#include "support/Quiet.h"

namespace support {

/// What the pack gives as the password of a channel's account, and so of the ready-made ones.
inline constexpr const char* kDefaultPassword = "870293";

/// Every operation keeps in step with the server, so a test never waits.
class Bot {
public:
    explicit Bot(devserver::DevServer& server, devserver::Service service = devserver::Service::Community)
        : m_server(server) {
        if (!m_client.Build({devserver::kHost, server.ports().of(service)}, "bot"))
            throw std::runtime_error("The bot cannot connect.");
    }

    /// Returns when the server has handled it.
    Bot& send(const auto& request) { return sendBody(protocol::encode(request)); }
    Bot& sendBody(protocol::Body body) {
        protocol::append(body, protocol::SCommunityTimeInfo{});
        m_client.send(body);
        catchUp();
        return *this;
    }
    Bot& logOn(const std::string& account, const std::string& password = kDefaultPassword) {
        return send(protocol::UserLogOnRequest{0, account, account, password});
    }
    /// Logs on and steps into the city.
    Bot& enter(const std::string& account) { return logOn(account).send(protocol::PlayerEnterRoomRequest{}); }
    /// For a bot on the chat server, whose account is logged on elsewhere.
    Bot& joinChat(const std::string& account) {
        const devserver::Player player = m_server.player(account);
        return send(protocol::ChatConnectRequest{player.dbId, player.nickname});
    }

    /// The messages of this kind in the inbox, oldest first.
    template <class Message>
    std::vector<Message> received() {
        std::vector<Message> found;
        for (const protocol::Body& body : inbox())
            if (protocol::messageId(body) == Message::kId)
                found.push_back(protocol::decode<Message>(body));
        return found;
    }
    /// The same, taken out of it.
    template <class Message>
    std::vector<Message> take() {
        auto found = received<Message>();
        std::erase_if(m_inbox, [](const protocol::Body& body) { return protocol::messageId(body) == Message::kId; });
        return found;
    }
    /// Takes them all and gives the newest. Throws when there is none.
    template <class Message>
    Message last() {
        const auto found = take<Message>();
        return found.at(found.size() - 1);
    }
    /// What has been received and not taken.
    const std::vector<protocol::Body>& inbox() {
        catchUp();
        return m_inbox;
    }
    const std::vector<protocol::Body>& bodies() { return inbox(); }
    /// The ids of what has been received and not taken, in order.
    std::vector<protocol::MessageId> ids() {
        std::vector<protocol::MessageId> found;
        for (const protocol::Body& body : inbox())
            found.push_back(protocol::messageId(body));
        return found;
    }
    /// Empties the inbox, so that what follows stands alone.
    Bot& forget() {
        catchUp();
        m_inbox.clear();
        return *this;
    }

    bool isConnected() {
        catchUp();
        return m_client.IsConnected();
    }
    void hangUp() { m_client.Destroy(); }
    const game::CNetClient& client() const { return m_client; }

private:
    void catchUp() {
        if (!eventually([this] { return isQuiet(m_client, m_server.settle()); }))
            throw std::runtime_error("The bot's connection is stuck.");
        while (auto body = m_client.GetRecvItem())
            m_inbox.push_back(std::move(*body));
    }

    devserver::DevServer& m_server;
    game::CNetClient m_client;
    std::vector<protocol::Body> m_inbox;
};

} // namespace support
