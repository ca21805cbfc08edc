/*
 * Plays the server's side of a TCP connection by hand, with blocking calls on the test's own
 * thread. LoopbackPeer listens from its construction, and sending, receiving and hanging up all go
 * through client(), which accepts a connection if none is held. Received bytes pass through a
 * frame reader that starts afresh with each client. SilentListener instead fills its own backlog
 * and accepts nobody.
 */
#include "support/LoopbackPeer.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <utility>

namespace support {
namespace {

using namespace std::chrono;

// In milliseconds because poll() takes its timeout so: 20 s becomes 20000.
constexpr milliseconds kPatience = 20s;

void require(bool ok, const char* failure) {
    if (!ok)
        throw std::runtime_error(failure);
}

bool becomesReadable(int descriptor) {
    pollfd readable{descriptor, POLLIN};
    // Also true when the other side has closed or failed; the recv() that follows tells which. On
    // a listener it means that a connection waits to be accepted.
    return poll(&readable, 1, kPatience.count()) > 0;
}

/// Gives the descriptor and sets `address` to where it listens.
int listenOnLoopback(int backlog, sockaddr_in& address) {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    // The port is left at zero, so the system picks a free one, and getsockname() then writes it
    // into the address.
    address = {.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    require(bind(listener, generic, size) == 0 && listen(listener, backlog) == 0 &&
                getsockname(listener, generic, &size) == 0,
            "cannot listen on loopback");
    return listener;
}

} // namespace

bool eventually(const std::function<bool()>& condition) {
    const auto deadline = steady_clock::now() + kPatience;
    // The condition is tested before the clock, so it is tried at least once.
    while (!condition()) {
        if (steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(200us);
    }
    return true;
}

LoopbackPeer::LoopbackPeer() {
    sockaddr_in address;
    m_listener = listenOnLoopback(SOMAXCONN, address);
    m_port = ntohs(address.sin_port);
}

LoopbackPeer::~LoopbackPeer() {
    if (m_client >= 0)
        close(m_client);
    close(m_listener);
}

int LoopbackPeer::client() {
    // A descriptor of -1 means that no client is held.
    if (m_client >= 0)
        return m_client;
    require(becomesReadable(m_listener), "no client connected");
    m_client = accept(m_listener, nullptr, nullptr);
    const int on = 1;
    // Small frames go out at once instead of waiting to be joined with later ones.
    setsockopt(m_client, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    m_frames = protocol::FrameReader(protocol::FrameReader::Start::OpeningText);
    m_transcript.clear();
    return m_client;
}

void LoopbackPeer::send(std::span<const uint8_t> body) {
    std::vector<uint8_t> frame;
    require(protocol::appendFrame(frame, body), "the body is too long for a frame");
    sendRaw(frame);
}

void LoopbackPeer::sendRaw(std::span<const uint8_t> bytes) {
    // Without MSG_NOSIGNAL, writing to a closed connection would raise SIGPIPE and end the whole
    // test program. A partial send counts as failure too.
    require(::send(client(), bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes), "the client has gone");
}

std::optional<std::vector<uint8_t>> LoopbackPeer::receive() {
    const int descriptor = client();
    while (true) {
        // One read can bring several frames, so those already buffered are used up before the
        // socket is read again.
        if (const auto body = m_frames.next())
            return std::vector(body->begin(), body->end());
        require(!m_frames.broken(), "the client sent a bad frame");
        require(becomesReadable(descriptor), "the client sent nothing");

        std::array<uint8_t, 4096> buffer;
        const auto count = recv(descriptor, buffer.data(), buffer.size(), 0);
        // A reset connection counts as closed, like an orderly end. The descriptor is kept until
        // hangUp().
        if (count <= 0)
            return std::nullopt;
        m_frames.feed(std::span(buffer).first(count));
        m_transcript.append(buffer.begin(), buffer.begin() + count);
    }
}

void LoopbackPeer::hangUp() {
    shutdown(client(), SHUT_WR);
    // Back to -1, so that the next call accepts another client.
    close(std::exchange(m_client, -1));
}

SilentListener::SilentListener() {
    sockaddr_in address;
    m_descriptors.push_back(listenOnLoopback(0, address));
    m_port = ntohs(address.sin_port);
    // Callers take the places in the backlog, which nobody accepts, until one of them gets no answer.
    for (bool answered = true; answered;) {
        // The listener counts as one of the 16, which leaves room for 15 callers.
        require(m_descriptors.size() < 16, "the backlog of a listener does not fill");
        const int caller = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        m_descriptors.push_back(caller);
        connect(caller, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        pollfd writable{caller, POLLOUT};
        // A caller turns writable once its connection is made. One that is still waiting after 20
        // ms has found the backlog full.
        answered = poll(&writable, 1, 20) > 0;
    }
}

SilentListener::~SilentListener() {
    for (const int descriptor : m_descriptors)
        close(descriptor);
}

} // namespace support
