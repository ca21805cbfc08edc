// A TCP connection to one server, served by a receive thread and a send thread of its own.
#pragma once

#include "net/transport/ConnectPoint.h"
#include "net/transport/Connection.h"

#include <string_view>
#include <thread>

namespace game {

class CNetClient : public CConnectPoint {
public:
    static constexpr std::chrono::seconds kConnectTimeout{5};

    ~CNetClient() { Destroy(); }

    /// Asked by every build while its look-up or its connect waits. Builds run on the thread that reads the window's
    /// events, so this is how a close that comes meanwhile ends the wait. Set before the first build, on its thread.
    static void setGiveUp(Socket::GiveUp giveUp) { s_giveUp = std::move(giveUp); }

    /// Ends any earlier connection, connects, writes the opening text that names `openingHost`, and starts the
    /// threads. Blocks for at most kConnectTimeout for the look-up and the connect together, unless the give-up check
    /// ends the wait.
    bool Build(const ServerAddress& server, std::string_view openingHost);
    /// Ends the connection and its threads. What was not yet sent, or not yet taken from the chain, is dropped.
    void Destroy();

    /// This and send() may be called from any thread.
    bool IsConnected() const { return m_connection.IsConnected(); }
    /// Never waits on the socket. False when the connection is down or the body too long for a frame.
    bool send(std::span<const uint8_t> body);
    Traffic traffic() const { return m_connection.traffic(); }

private:
    static inline Socket::GiveUp s_giveUp;

    bool BuildWorker();

    CConnection m_connection;
    std::jthread m_receiveThread, m_sendThread;
};

} // namespace game
