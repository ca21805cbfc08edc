/*
 * Connects a second player's client to the development server and ends every body it sends with
 * the game clock's current time.
 */
#include "journeys/harness/OtherPlayer.h"

#include "devserver/core/Options.h"
#include "net/time/GameClock.h"

namespace support {

OtherPlayer::OtherPlayer(int port) {
    if (!m_client.Build({devserver::kHost, port}, devserver::kHost))
        throw std::runtime_error("The other player cannot connect.");
}

void OtherPlayer::sendBody(protocol::Body body) {
    protocol::append(body, game::CGameClock::sharedGameClock().timeInfo());
    m_client.send(body);
}

const std::vector<protocol::Body>& OtherPlayer::bodies() {
    // Moves newly received bodies behind the earlier ones, so each call returns all received so
    // far.
    while (auto body = m_client.GetRecvItem())
        m_bodies.push_back(std::move(*body));
    return m_bodies;
}

} // namespace support
