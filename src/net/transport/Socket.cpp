/*
 * Opens IPv4 stream connections under one time limit and then moves bytes with blocking calls.
 * Socket::connect() has the name looked up on a detached thread while the caller waits in short
 * slices, then connects a non-blocking descriptor the same way, so `giveUp` is asked between
 * slices. The waiting and the looking-up thread share one Answer under its mutex, while the
 * look-up function is process-wide, under g_lookupMutex. The descriptor is made blocking before it
 * is handed out, which sendAll() and receive() rely on.
 */
#include "net/transport/Socket.h"

#include "engine/base/Log.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <variant>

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

std::optional<uint32_t> askResolver(const std::string& host) {
    // Asking for IPv4 only is what makes the cast to sockaddr_in below valid.
    const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &wanted, &found) != 0)
        return std::nullopt;
    const uint32_t address = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr;
    freeaddrinfo(found);
    return address;
}

std::mutex g_lookupMutex;
Socket::NameLookup g_lookup = askResolver;

// Returns a copy, so the mutex is not held while a slow look-up runs.
Socket::NameLookup currentLookup() {
    const std::lock_guard lock(g_lookupMutex);
    return g_lookup;
}

/// What a look-up leaves for its caller, who may have stopped waiting for it.
struct Answer {
    std::mutex mutex;
    std::condition_variable given;
    // Empty until the look-up ends; after that the inner optional is empty if the name has no
    // address.
    std::optional<std::optional<uint32_t>> address;
};

/// The resolver cannot be interrupted, so a look-up that is given up goes on by itself, and its answer is dropped.
std::shared_ptr<Answer> startLookup(const std::string& host) {
    auto answer = std::make_shared<Answer>();
    // Everything is captured by value: the thread may outlive the caller and its `host`, and
    // shared ownership keeps the Answer alive until both sides are done.
    const auto lookUp = [answer, host, lookup = currentLookup()] {
        std::optional<uint32_t> address = lookup(host);
        const std::lock_guard lock(answer->mutex);
        answer->address = address;
        answer->given.notify_all();
    };
    try {
        std::thread(lookUp).detach();
    } catch (const std::system_error&) {
        // Without a thread the look-up blocks the caller, and the answer is in place before the
        // first wait.
        lookUp();
    }
    return answer;
}

/// The address in network order, or the error number.
std::variant<uint32_t, int> lookUpWithin(const std::string& host, milliseconds timeout, const Socket::GiveUp& giveUp) {
    // A written address needs no resolver, and none can hold it up.
    if (in_addr written{}; inet_pton(AF_INET, host.c_str(), &written) == 1)
        return written.s_addr;
    const std::shared_ptr<Answer> answer = startLookup(host);
    const auto deadline = steady_clock::now() + timeout;
    for (;;) {
        if (giveUp && giveUp())
            return ECANCELED;
        std::unique_lock lock(answer->mutex);
        // A timeout of 120 ms is waited out as about 50, 50 and 20 ms. Rounding up keeps a
        // remainder below 1 ms from becoming a zero wait that spins.
        const auto wait = std::min(ceil<milliseconds>(deadline - steady_clock::now()), Socket::kGiveUpInterval);
        if (answer->given.wait_for(lock, wait, [&] { return answer->address.has_value(); })) {
            if (*answer->address)
                return **answer->address;
            return EHOSTUNREACH;
        }
        if (steady_clock::now() >= deadline)
            return ETIMEDOUT;
    }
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
        // poll() takes a negative time as no limit at all, so a deadline already passed must
        // become 0.
        const auto left = std::max(ceil<milliseconds>(deadline - steady_clock::now()), 0ms);
        const auto wait = std::min(left, Socket::kGiveUpInterval);
        const int ready = poll(&writable, 1, static_cast<int>(wait.count()));
        if (ready > 0)
            break;
        if (ready < 0 && errno != EINTR)
            return errno;
        // Time is up only if this slice was all that was left: with 120 ms left the wait is 50 and
        // the loop goes on, with 30 left both are 30.
        if (ready == 0 && wait == left)
            return ETIMEDOUT;
    }

    // poll() reports a failed connect as ready too, so SO_ERROR has to tell how it ended.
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

// The swap leaves the old descriptor in `other`, whose destructor closes it. Moving a socket onto
// itself keeps its descriptor.
Socket& Socket::operator=(Socket other) noexcept {
    std::swap(m_descriptor, other.m_descriptor);
    return *this;
}

Socket::~Socket() {
    if (*this)
        close(m_descriptor);
}

Socket Socket::connect(const ServerAddress& server, milliseconds timeout, const GiveUp& giveUp) {
    const auto start = steady_clock::now();
    const auto found = lookUpWithin(server.host, timeout, giveUp);
    if (const int* error = std::get_if<int>(&found)) {
        engine::logLine("GetHost[%s] failed", server.host.c_str());
        if (*error != EHOSTUNREACH)
            engine::logLine("GetHost[%s]: %s", server.host.c_str(), std::generic_category().message(*error).c_str());
        return {};
    }
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(server.port))};
    address.sin_addr.s_addr = std::get<uint32_t>(found);
    const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    // Owned at once, so that each early return below closes the descriptor.
    Socket owner(descriptor);
    if (!owner) {
        engine::logLine(" (sock = socket(AF_INET, SOCK_STREAM, 0))  == INVALID_SOCKET ");
        return {};
    }
    // The look-up and the connect share the one limit.
    const milliseconds left = std::max(timeout - ceil<milliseconds>(steady_clock::now() - start), 0ms);
    if (const int error = connectWithin(descriptor, address, left, giveUp)) {
        engine::logLine("Connect Error(%d)  errno_str = %s ", error, std::generic_category().message(error).c_str());
        engine::logLine("connect(sock, (struct sockaddr *) &serv_addr, sizeof(serv_addr)) == SOCKET_ERROR");
        return {};
    }
    // Only this one flag is cleared. If it stayed set, sendAll() would take a full send buffer for
    // a failure, and receive() would take a quiet connection for an ended one.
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
        // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE,
        // which by default ends the process.
        const auto sent = uninterrupted([&] { return send(m_descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL); });
        if (sent <= 0)
            return false;
        // send() may accept only a part, so the rest goes round again. After a false return some
        // bytes may already have left.
        bytes = bytes.subspan(sent);
    }
    return true;
}

std::span<const uint8_t> Socket::receive(std::span<uint8_t> buffer) const {
    const auto received = uninterrupted([&] { return recv(m_descriptor, buffer.data(), buffer.size(), 0); });
    return buffer.first(received > 0 ? received : 0);
}

void Socket::setNameLookup(NameLookup lookup) {
    const std::lock_guard lock(g_lookupMutex);
    g_lookup = lookup ? std::move(lookup) : askResolver;
}

void Socket::shutDown() const {
    if (*this)
        shutdown(m_descriptor, SHUT_RDWR);
}

} // namespace game
