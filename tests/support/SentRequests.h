// Stands in for the network behind one server connection, and keeps what the client sends on it.
#pragma once

#include "net/servers/ServerConnection.h"

#include <optional>

namespace support {

/// The connection starts released, and every build of it succeeds. Feed it replies with OnReceiveMsg().
class SentRequests {
public:
    explicit SentRequests(game::ServerConnection& connection) : m_connection(connection) {
        connection.divert([this](protocol::BodyView body) { m_bodies.emplace_back(body.begin(), body.end()); });
    }
    SentRequests(const SentRequests&) = delete;
    SentRequests& operator=(const SentRequests&) = delete;
    ~SentRequests() { m_connection.divert(nullptr); }

    /// Oldest first, each with its closing date and time.
    const std::vector<protocol::Body>& bodies() const { return m_bodies; }
    void clear() { m_bodies.clear(); }

    std::vector<protocol::MessageId> ids() const {
        std::vector<protocol::MessageId> result;
        for (const protocol::Body& body : m_bodies)
            result.push_back(protocol::messageId(body));
        return result;
    }

    /// The latest request with the id of `Request`.
    template <class Request>
    std::optional<Request> last() const {
        for (auto body = m_bodies.rbegin(); body != m_bodies.rend(); ++body)
            if (protocol::messageId(*body) == Request::kId)
                return protocol::decode<Request>(*body);
        return std::nullopt;
    }

private:
    game::ServerConnection& m_connection;
    std::vector<protocol::Body> m_bodies;
};

} // namespace support
