// A blocking stream socket that owns its descriptor.
#pragma once

#include "app/config/NetConfig.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <span>
#include <utility>

namespace game {

class Socket {
public:
    Socket() = default;
    explicit Socket(int descriptor) : m_descriptor(descriptor) {}
    Socket(Socket&& other) noexcept : m_descriptor(std::exchange(other.m_descriptor, -1)) {}
    Socket& operator=(Socket other) noexcept;
    ~Socket();

    /// Asked on the connecting thread before each short wait for the answer; true gives the connect up at once.
    using GiveUp = std::function<bool()>;
    /// How long the connect waits before it asks again.
    static constexpr std::chrono::milliseconds kGiveUpInterval{50};

    /// Blocks for the look-up and at most `timeout` of real time. A failure is logged and gives an empty socket.
    static Socket connect(const ServerAddress& server, std::chrono::milliseconds timeout, const GiveUp& giveUp = {});

    explicit operator bool() const { return m_descriptor >= 0; }

    int localPort() const;
    int peerPort() const;

    bool sendAll(std::span<const uint8_t> bytes) const;
    /// The part of `buffer` that was filled: empty at the end of the stream and on failure.
    std::span<const uint8_t> receive(std::span<uint8_t> buffer) const;
    /// Ends the stream and wakes whoever is blocked on it. The descriptor stays ours, so no thread can find its
    /// number given to another file.
    void shutDown() const;

private:
    int m_descriptor = -1;
};

} // namespace game
