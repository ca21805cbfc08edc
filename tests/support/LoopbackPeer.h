// A hand-driven server on a loopback port, for tests of the client's side of a connection.
#pragma once

#include "protocol/Frame.h"

#include <functional>
#include <vector>

namespace support {

/// Waits in real time for another thread to make `condition` true. False when it gives up, after many seconds.
[[nodiscard]] bool eventually(const std::function<bool()>& condition);

/// A client can connect at any time, on the test's own thread. The first call that needs the client accepts it;
/// after hangUp() that is the next client. A wait that comes to nothing throws.
class LoopbackPeer {
public:
    static constexpr const char* kHost = "127.0.0.1";

    LoopbackPeer();
    LoopbackPeer(const LoopbackPeer&) = delete;
    LoopbackPeer& operator=(const LoopbackPeer&) = delete;
    ~LoopbackPeer();

    int port() const { return m_port; }

    /// Sends one body in a frame.
    void send(std::span<const uint8_t> body);
    void sendRaw(std::span<const uint8_t> bytes);

    /// The client's next body, the opening text skipped. Nothing once the client has closed.
    std::optional<std::vector<uint8_t>> receive();
    /// Every byte that receive() has read from this client, as it travelled.
    const std::string& transcript() const { return m_transcript; }

    /// Closes in good order: the client can still read what was sent.
    void hangUp();

private:
    int client();

    int m_listener = -1, m_client = -1, m_port = 0;
    protocol::FrameReader m_frames;
    std::string m_transcript;
};

/// A listener on loopback whose backlog is full, so that a connect to it is never answered: what a server behind a
/// network that swallows everything looks like.
class SilentListener {
public:
    SilentListener();
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;
    ~SilentListener();

    int port() const { return m_port; }

private:
    /// The listener, then the callers that fill its backlog.
    std::vector<int> m_descriptors;
    int m_port = 0;
};

} // namespace support
