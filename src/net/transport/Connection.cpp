/*
 * PushToSend() packs frames into batches, which the send loop takes one at a time and writes,
 * while the receive loop cuts the incoming stream into bodies for the owner's chain. Either loop
 * may find the connection broken, but the flag is cleared by DisConnected(), which also wakes the
 * sender.
 */
#include "net/transport/Connection.h"

#include "engine/base/Log.h"
#include "net/transport/ConnectPoint.h"
#include "protocol/Frame.h"

#include <array>

namespace game {

void CConnection::Init(Socket socket) {
    std::scoped_lock lock(m_mutex);
    m_socket = std::move(socket);
    m_requestsQueued = m_bytesDelivered = 0;
    m_connected = true;
}

void CConnection::Clear() {
    std::scoped_lock lock(m_mutex);
    m_connected = false;
    m_socket = {};
    m_batches.clear();
}

void CConnection::DisConnected() {
    std::scoped_lock lock(m_mutex);
    m_connected = false;
    m_socket.shutDown();
    // The send loop may be asleep with nothing queued, and shutting down the socket would not wake
    // it.
    m_wake.notify_one();
}

bool CConnection::PushToSend(std::span<const uint8_t> body) {
    if (body.size() > protocol::kMaxFramedBodySize) {
        engine::logLine("nSize < 0 || nSize > MAX_MPACK_DATA_SIZE %zu", body.size());
        return false;
    }
    std::scoped_lock lock(m_mutex);
    if (!m_connected)
        return false;
    // Small frames share a write. With 2000 bytes in the last batch, a frame of 40 in all still
    // fits, while one of 50 would make 2050 and starts a new batch.
    if (m_batches.empty() || m_batches.back().size() + protocol::kFrameHeaderSize + body.size() > kBatchSize)
        m_batches.emplace_back().reserve(kBatchSize);
    ++m_requestsQueued;
    // The sender is not woken here; that takes SendNow().
    return protocol::appendFrame(m_batches.back(), body);
}

void CConnection::RecvFromConnection(CConnectPoint& owner) {
    protocol::FrameReader frames;
    std::array<uint8_t, kReadSize> buffer;
    while (m_connected && !frames.broken()) {
        const auto bytes = m_socket.receive(buffer);
        if (bytes.empty())
            break;
        frames.feed(bytes);
        while (const auto body = frames.next())
            owner.InsertToRecvChain(*body);
        // Counted after the inserts, so the bodies completed by these bytes are in the chain
        // before the count shows them.
        m_bytesDelivered += bytes.size();
    }
    // Still set here means that the stream ended or broke without a call to DisConnected().
    if (m_connected)
        engine::logLine("pC->GetConnection()->IsConnected() = FALSE");
    DisConnected();
}

void CConnection::SendToConnection() {
    for (Batch batch = waitForBatch(); !batch.empty(); batch = waitForBatch()) {
        if (m_socket.sendAll(batch))
            continue;
        engine::logLine("Client Send Data Failed!");
        // The receive loop marks the connection as down, after it has read the server's last words.
        m_socket.shutDown();
        return;
    }
}

CConnection::Batch CConnection::waitForBatch() {
    std::unique_lock lock(m_mutex);
    m_wake.wait(lock, [this] { return !m_connected || !m_batches.empty(); });
    // Checked before the queue, so batches still waiting when the connection goes down are not
    // written.
    if (!m_connected)
        return {};
    Batch batch = std::move(m_batches.front());
    m_batches.pop_front();
    return batch;
}

} // namespace game
