// One client's connection to one of the six servers, as the features see it.
#pragma once

#include "devserver/core/Accounts.h"

namespace devserver {

class Realm;

class Session {
public:
    Session(Realm& realm, Service service) : realm(realm), service(service) {}

    Realm& realm;
    const Service service;
    /// Null until the client has shown whose connection this is.
    Account* account = nullptr;
    /// The client has loaded its city, and is seen by the others there.
    bool inStreet = false;

    Player& player() const { return account->player; }
    bool hasCharacter() const { return account && account->player.hasCharacter(); }

    template <class Message>
    void send(Message message) {
        sendBody(protocol::encode(std::move(message)));
    }
    void sendBody(protocol::BodyView body);
    /// What was sent before still goes out. The session lives on until the running handler has returned.
    void close() { m_closed = true; }
    bool isClosed() const { return m_closed; }

    /// The frames that wait for the socket.
    std::vector<uint8_t>& outbox() { return m_outbox; }

private:
    std::vector<uint8_t> m_outbox;
    bool m_closed = false;
};

} // namespace devserver
