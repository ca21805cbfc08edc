// A blocking stream socket that owns its descriptor.
#pragma once

#include "app/config/NetConfig.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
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

    /// Waits at most `timeout` of real time for the look-up of the host's name and the connect together; `giveUp`
    /// ends either wait. A failure is logged and gives an empty socket.
    static Socket connect(const ServerAddress& server, std::chrono::milliseconds timeout, const GiveUp& giveUp = {});

    /// Finds the IPv4 address, in network order, that a host's name stands for; empty when it stands for none. It may
    /// block for as long as the network's resolver takes, and runs on a thread of its own.
    using NameLookup = std::function<std::optional<uint32_t>(const std::string& host)>;
    /// In the place of the system's resolver, for a resolver that a test imitates; empty gives the system's back.
    static void setNameLookup(NameLookup lookup);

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
