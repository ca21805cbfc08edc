/*
 * Requests pass through OnSendMsg() to the network client, or to the sink if one is set, and
 * arriving bodies wait in the client's chain until Tick() hands them to the reply handler. A
 * deadline set by awaitReply() is cleared by the first reply that is not a keep-alive's answer; if
 * it runs out, Tick() closes the client and calls the silence handler.
 */
#include "net/servers/ServerConnection.h"

#include "app/config/PackagedSettings.h"
#include "engine/base/Log.h"
#include "net/time/GameClock.h"

namespace game {
namespace {

constexpr int kNoPort = -1;

} // namespace

// Released first, so the next request needs a new build. An empty sink gives the connection back
// to the network.
void ServerConnection::divert(RequestSink sink) {
    Release();
    m_sink = std::move(sink);
}

bool ServerConnection::connect(const ServerAddress& server) {
    if (m_built)
        return false;
    if (!m_sink && server.port == kNoPort) {
        logLine("LoginServerPort == ULONG_MAX");
        return false;
    }
    // With a sink set, the client is not built at all, so the address does not matter.
    m_built = m_sink || m_client.Build(server, PackagedSettings::probeHost());
    if (!m_built)
        logLine("%s", m_connectFailed);
    return m_built;
}

bool ServerConnection::connect(ServerAddress ServerConfig::*server) {
    const ServerConfig* entry = NetConfig::getInstance().getServerConfig(s_chosenServer);
    if (!entry && !m_sink) {
        logLine("!m_ClientCfg");
        return false;
    }
    return connect(entry ? entry->*server : ServerAddress{});
}

bool ServerConnection::isLost() const {
    // In this order: once the connection reads as down, the chain can no longer grow.
    return m_built && !IsConnecting() && m_client.GetRecvChainSize() == 0;
}

void ServerConnection::Release() {
    m_built = false;
    m_replyDue.reset();
    m_client.Destroy();
}

void ServerConnection::awaitReply() {
    if (!m_sink && IsConnecting())
        m_replyDue = engine::Clock::now() + kReplyTimeout;
}

void ServerConnection::Tick() {
    // Counted first, so that a server that never pauses cannot hold up the frame.
    for (size_t left = m_client.GetRecvChainSize(); left > 0; --left) {
        // A handler may release the connection, which empties the chain while `left` still counts
        // the old bodies. The empty result then ends the loop.
        const auto body = m_client.GetRecvItem();
        if (!body)
            return;
        OnReceiveMsg(*body);
    }
    if (!m_replyDue || engine::Clock::now() < *m_replyDue)
        return;
    logLine("%s: no reply within %d seconds", m_connectFailed, static_cast<int>(kReplyTimeout.count()));
    m_replyDue.reset();
    // Still built, so that it reads as lost like any other dropped connection.
    m_client.Destroy();
    if (m_onSilence)
        m_onSilence();
}

void ServerConnection::OnReceiveMsg(protocol::BodyView body) {
    const protocol::MessageId id = protocol::messageId(body);
    // Cleared before the handler runs, so that a deadline set by the handler's own next request
    // survives.
    if (id != m_keepAliveReply)
        m_replyDue.reset();
    if (m_built && m_onReply)
        m_onReply(id, body);
}

void ServerConnection::OnSendMsg(protocol::Body body) {
    if (!IsConnecting()) {
        if (m_sendDropped)
            logLine("%s", m_sendDropped);
        return;
    }
    // The time is added here and not by the builders, so a sink receives it as well.
    protocol::append(body, CGameClock::sharedGameClock().timeInfo());
    if (m_sink)
        m_sink(body);
    else
        m_client.send(body);
}

} // namespace game
