// What the connections to the six game servers have in common: building, releasing, sending and dispatching.
#pragma once

#include "app/Prelude.h"
#include "engine/base/Clock.h"
#include "net/transport/NetClient.h"
#include "protocol/Codec.h"

#include <functional>

namespace game {

/// Used on the GL thread; only IsConnecting() and sending may also happen on another.
class ServerConnection {
public:
    /// `body` is the whole message, ready for protocol::decode. The handler may send, build and release.
    using ReplyHandler = std::function<void(protocol::MessageId id, protocol::BodyView body)>;
    using RequestSink = std::function<void(protocol::BodyView body)>;

    /// How long a server that was asked something may stay silent before it is taken for gone. One that accepts the
    /// connection and never answers would otherwise keep the player waiting for good.
    static constexpr std::chrono::seconds kReplyTimeout{10};

    /// Selects the entry of the server list that later builds take their addresses from.
    static void chooseServer(int id) { s_chosenServer = id; }
    static int chosenServer() { return s_chosenServer; }

    void setReplyHandler(ReplyHandler handler) { m_onReply = std::move(handler); }
    /// Called from Tick() once an awaited reply has not come within kReplyTimeout. The connection is closed by then,
    /// and reads as lost.
    void setSilenceHandler(std::function<void()> handler) { m_onSilence = std::move(handler); }
    /// Takes the network's place: while a sink is set, every build succeeds and requests go to the sink. Releases the
    /// present connection.
    void divert(RequestSink sink);

    /// True from a successful build until the release, also after the connection has dropped.
    bool isBuilt() const { return m_built; }
    bool IsConnecting() const { return m_sink ? isBuilt() : m_client.IsConnected(); }
    /// Built, but dropped, and all that had arrived has been dispatched.
    bool isLost() const;
    const CNetClient& client() const { return m_client; }
    /// Replies that were not yet dispatched are dropped.
    void Release();

    /// Dispatches what has arrived, oldest first.
    void Tick();
    void OnReceiveMsg(protocol::BodyView body);
    /// Appends the game's date and time. While the connection is down the request is dropped for good.
    void OnSendMsg(protocol::Body body);

protected:
    /// The two texts are what this server's failures are logged as; the second may be null. `keepAliveReply` is the
    /// id of the server's answer to a keep-alive, if it gives one.
    explicit ServerConnection(const char* connectFailed, const char* sendDropped = nullptr,
                              protocol::MessageId keepAliveReply = kNoKeepAliveReply)
        : m_connectFailed(connectFailed), m_sendDropped(sendDropped), m_keepAliveReply(keepAliveReply) {}

    /// False when already built, which leaves the connection as it is.
    bool connect(const ServerAddress& server);
    /// The same, to an address of the chosen entry of the server list.
    bool connect(ServerAddress ServerConfig::*server);

    void send(auto message) { OnSendMsg(protocol::encode(std::move(message))); }
    /// From now until anything but a keep-alive's answer arrives, the server must answer within kReplyTimeout. A server
    /// that answers only keep-alives is there, but it leaves the player waiting all the same.
    void awaitReply();

private:
    static constexpr protocol::MessageId kNoKeepAliveReply = 0;
    static inline int s_chosenServer = 0;

    const char* m_connectFailed;
    const char* m_sendDropped;
    protocol::MessageId m_keepAliveReply;
    CNetClient m_client;
    std::atomic<bool> m_built = false;
    ReplyHandler m_onReply;
    RequestSink m_sink;
    std::function<void()> m_onSilence;
    std::optional<engine::Clock::Duration> m_replyDue;
};

} // namespace game
