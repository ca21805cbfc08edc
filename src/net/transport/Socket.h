// A blocking stream socket that owns its descriptor.
#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <utility>

namespace game {

struct Endpoint {
    static constexpr int32_t kNoPort = -1;

    /// A name or a dotted IPv4 address.
    std::string host;
    int32_t port = kNoPort;
};

class Socket {
public:
    Socket() = default;
    explicit Socket(int descriptor) : m_descriptor(descriptor) {}
    Socket(Socket&& other) noexcept : m_descriptor(std::exchange(other.m_descriptor, -1)) {}
    Socket& operator=(Socket other) noexcept;
    ~Socket();

    /// Blocks for the look-up and at most `timeout` of real time. A failure is logged and gives an empty socket.
    static Socket connect(const Endpoint& endpoint, std::chrono::milliseconds timeout);

    explicit operator bool() const { return m_descriptor >= 0; }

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
