#include "net/transport/Socket.h"

#include "engine/base/Log.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <system_error>

namespace game {
namespace {

using namespace std::chrono;

/// Repeats a system call that a signal interrupted.
auto uninterrupted(auto call) {
    auto result = call();
    while (result < 0 && errno == EINTR)
        result = call();
    return result;
}

std::optional<sockaddr_in> resolve(const ServerAddress& server) {
    const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(server.host.c_str(), nullptr, &wanted, &found) != 0)
        return std::nullopt;
    sockaddr_in address = *reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    freeaddrinfo(found);
    address.sin_port = htons(static_cast<uint16_t>(server.port));
    return address;
}

/// The error number, or 0 once connected.
int connectWithin(int descriptor, const sockaddr_in& address, milliseconds timeout, const Socket::GiveUp& giveUp) {
    if (::connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        return 0;
    if (errno != EINPROGRESS)
        return errno;

    const auto deadline = steady_clock::now() + timeout;
    pollfd writable{descriptor, POLLOUT};
    for (;;) {
        if (giveUp && giveUp())
            return ECANCELED;
        const auto left = std::max(ceil<milliseconds>(deadline - steady_clock::now()), 0ms);
        const auto wait = std::min(left, Socket::kGiveUpInterval);
        const int ready = poll(&writable, 1, static_cast<int>(wait.count()));
        if (ready > 0)
            break;
        if (ready < 0 && errno != EINTR)
            return errno;
        if (ready == 0 && wait == left)
            return ETIMEDOUT;
    }

    int error = 0;
    socklen_t size = sizeof error;
    return getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &error, &size) == 0 ? error : errno;
}

int portOf(int descriptor, int (*name)(int, sockaddr*, socklen_t*)) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    name(descriptor, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

} // namespace

Socket& Socket::operator=(Socket other) noexcept {
    std::swap(m_descriptor, other.m_descriptor);
    return *this;
}

Socket::~Socket() {
    if (*this)
        close(m_descriptor);
}

Socket Socket::connect(const ServerAddress& server, milliseconds timeout, const GiveUp& giveUp) {
    const auto address = resolve(server);
    if (!address) {
        engine::logLine("GetHost[%s] failed", server.host.c_str());
        return {};
    }
    const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    Socket owner(descriptor);
    if (!owner) {
        engine::logLine(" (sock = socket(AF_INET, SOCK_STREAM, 0))  == INVALID_SOCKET ");
        return {};
    }
    if (const int error = connectWithin(descriptor, *address, timeout, giveUp)) {
        engine::logLine("Connect Error(%d)  errno_str = %s ", error, std::generic_category().message(error).c_str());
        engine::logLine("connect(sock, (struct sockaddr *) &serv_addr, sizeof(serv_addr)) == SOCKET_ERROR");
        return {};
    }
    fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);

    // Writes are batched already; without this a request would wait behind any message that gets no answer.
    const int on = 1;
    setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return owner;
}

int Socket::localPort() const {
    return portOf(m_descriptor, getsockname);
}

int Socket::peerPort() const {
    return portOf(m_descriptor, getpeername);
}

bool Socket::sendAll(std::span<const uint8_t> bytes) const {
    while (!bytes.empty()) {
        const auto sent = uninterrupted([&] { return send(m_descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL); });
        if (sent <= 0)
            return false;
        bytes = bytes.subspan(sent);
    }
    return true;
}

std::span<const uint8_t> Socket::receive(std::span<uint8_t> buffer) const {
    const auto received = uninterrupted([&] { return recv(m_descriptor, buffer.data(), buffer.size(), 0); });
    return buffer.first(received > 0 ? received : 0);
}

void Socket::shutDown() const {
    if (*this)
        shutdown(m_descriptor, SHUT_RDWR);
}

} // namespace game
