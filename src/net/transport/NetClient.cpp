/*
 * Build() connects, writes the opening text and starts one thread for each loop of the connection;
 * Destroy() undoes this and can be called in any state, also when nothing was built.
 */
#include "net/transport/NetClient.h"

#include "protocol/Frame.h"

#include <system_error>

namespace game {

bool CNetClient::Build(const ServerAddress& server, std::string_view openingHost) {
    Destroy();
    Socket socket = Socket::connect(server, kConnectTimeout, s_giveUp);
    if (!socket)
        return false;

    // If this write fails, the receive thread finds the connection closed.
    const std::string opening = protocol::openingText(openingHost);
    // Written before the threads exist, so no queued frame can get ahead of it.
    socket.sendAll(std::vector<uint8_t>(opening.begin(), opening.end()));

    m_connection.Init(std::move(socket));
    return BuildWorker();
}

bool CNetClient::BuildWorker() {
    try {
        m_receiveThread = std::jthread([this] { m_connection.RecvFromConnection(*this); });
        m_sendThread = std::jthread([this] { m_connection.SendToConnection(); });
        return true;
    } catch (const std::system_error&) {
        // If only the second thread failed to start, the first is already running and has to be
        // stopped.
        Destroy();
        return false;
    }
}

void CNetClient::Destroy() {
    // This must come first, since it makes the loops return and the joins would otherwise wait on.
    // The socket and the chain are cleared only once no thread uses them.
    m_connection.DisConnected();
    for (std::jthread* thread : {&m_receiveThread, &m_sendThread})
        if (thread->joinable())
            thread->join();
    m_connection.Clear();
    clearRecvChain();
}

bool CNetClient::send(std::span<const uint8_t> body) {
    if (!m_connection.PushToSend(body))
        return false;
    m_connection.SendNow();
    return true;
}

} // namespace game
