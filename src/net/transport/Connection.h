// One open socket with its send queue, and the two loops that move its frames.
#pragma once

#include "net/transport/Socket.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <vector>

namespace game {

class CConnectPoint;

/// Compared with the server's own count, this tells whether anything is still on its way.
struct Traffic {
    int localPort = 0, peerPort = 0;
    uint64_t requestsQueued = 0, bytesDelivered = 0;
};

/// Init() and Clear() are for the owner, while neither loop runs. The rest may be called from any thread.
class CConnection {
public:
    /// The most that one write carries.
    static constexpr size_t kBatchSize = 2047;
    /// The most that one read takes.
    static constexpr size_t kReadSize = 16 * 1024;

    void Init(Socket socket);
    /// Closes the socket and drops what was not sent.
    void Clear();

    /// When the peer or the network ends the connection, this stays true until the last body has been delivered.
    bool IsConnected() const { return m_connected; }
    /// Makes both loops return.
    void DisConnected();

    /// Queues a frame. False when the connection is down or the body too long.
    bool PushToSend(std::span<const uint8_t> body);
    void SendNow() { m_wake.notify_one(); }

    Traffic traffic() const { return {m_socket.localPort(), m_socket.peerPort(), m_requestsQueued, m_bytesDelivered}; }

    /// Delivers bodies to `owner` until the stream ends or a frame is bad.
    void RecvFromConnection(CConnectPoint& owner);
    /// Writes queued frames, oldest first, until the connection is down.
    void SendToConnection();

private:
    using Batch = std::vector<uint8_t>;

    /// Empty once the connection is down.
    Batch waitForBatch();

    Socket m_socket;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    // Both are written under the mutex, so the send loop cannot miss a change.
    std::deque<Batch> m_batches;
    std::atomic<bool> m_connected = false;
    std::atomic<uint64_t> m_requestsQueued = 0, m_bytesDelivered = 0;
};

} // namespace game
