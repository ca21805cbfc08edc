/*
 * Serves the game's TCP ports and runs all work on the realm from one thread. Socket waits, a
 * repeating timer and call() each lead to pump(), which accepts connections, reads and handles
 * their messages, and ends in flush(). That saves changed accounts, writes the outboxes and drops
 * closed connections. Sessions are shared with the realm: either side may close one, but the
 * connection goes away only in flush().
 */
#include "devserver/core/GamePorts.h"

#include "devserver/core/Realm.h"
#include "engine/base/Log.h"
#include "protocol/Frame.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>

#include <future>
#include <thread>

namespace devserver {
namespace {

using asio::ip::tcp;

constexpr std::chrono::milliseconds kTickInterval{50};
/// A client that leaves this much unread is given up.
constexpr size_t kMaxBacklog = 1 << 20;

/// A listening or connected socket, and whether a wait for it is under way.
template <class Socket>
struct Watched {
    Socket socket;
    bool isWatched = false;
};

struct Listener : Watched<tcp::acceptor> {
    Service service;
};

// The session comes from Realm::open(). flush() passes it to Realm::end() once, just before the
// connection is dropped, and the reference is not used after that.
struct Connection : Watched<tcp::socket> {
    Session& session;
    FrameReader frames{FrameReader::Start::OpeningText};
    ConnectionTraffic traffic;
};

} // namespace

/// Asio only says when to look. All reading and writing is done without blocking in pump(), which can therefore be
/// run at any moment to catch up with the clients.
class GamePorts::Loop {
public:
    explicit Loop(Realm& realm) : m_realm(realm) {
        for (size_t i = 0; i < kServiceCount; ++i)
            listen(static_cast<Service>(i), realm.options.ports.game[i]);
        // The timer is set before the thread starts, and it is renewed at each tick, so run()
        // always has work pending and does not return until it is stopped.
        scheduleTick();
        pump();
        m_thread = std::jthread([this] { m_io.run(); });
    }

    // Only stops the loop. The thread is joined when m_thread is destroyed, right after this body.
    ~Loop() { m_io.stop(); }

    void call(const std::function<void()>& work) {
        std::exception_ptr failure;
        std::promise<void> done;
        const std::future<void> finished = done.get_future();
        // The work and `failure` are captured by reference, as the caller waits for them. The
        // promise is moved in, because the caller may wake and leave while set_value() is still
        // finishing.
        asio::post(m_io, [&, done = std::move(done)]() mutable {
            pump();
            try {
                work();
            } catch (...) {
                failure = std::current_exception();
            }
            // Runs after a failure too, so whatever the work changed or sent before it threw is
            // still saved and written.
            flush();
            done.set_value();
        });
        finished.wait();
        if (failure)
            std::rethrow_exception(failure);
    }

    TrafficByPort traffic() const {
        TrafficByPort open;
        for (const auto& connection : m_connections) {
            std::error_code error;
            // Bytes waiting in the outbox count as written: 300 sent and 40 waiting give 340, so
            // the sum does not depend on how far the writing has got.
            const auto& [requests, written] = connection->traffic;
            if (!connection->session.isClosed())
                open[{connection->socket.remote_endpoint(error).port(),
                      connection->socket.local_endpoint(error).port()}] = {
                    requests, written + connection->session.outbox().size()};
        }
        return open;
    }

    void close() {
        m_listeners.clear();
        // Sessions are only closed here. The flush at the end of the surrounding call() ends them
        // and drops their connections.
        for (Session& session : m_realm.allSessions())
            session.close();
    }

private:
    void listen(Service service, int& port) {
        try {
            tcp::acceptor acceptor(m_io, {asio::ip::make_address(kHost), static_cast<uint16_t>(port)});
            acceptor.non_blocking(true);
            // `port` refers to the realm's options. With port 0 the system picks a free one, and
            // this line puts the real number there.
            port = acceptor.local_endpoint().port();
            m_listeners.push_back(std::make_shared<Listener>(Listener{{std::move(acceptor)}, service}));
        } catch (const std::system_error&) {
            failToListen(port);
        }
    }

    void scheduleTick() {
        m_timer.expires_after(kTickInterval);
        m_timer.async_wait([this](std::error_code) {
            // The option holds back the tick alone; sockets are still served at each interval.
            if (!m_realm.options.ticksOnlyWhenSettling)
                m_realm.tick();
            pump();
            scheduleTick();
        });
    }

    template <class T>
    void watch(const std::shared_ptr<T>& watched) {
        // pump() runs far more often than sockets become ready, and without this check each run
        // would add another wait for the same socket.
        if (std::exchange(watched->isWatched, true))
            return;
        // The weak pointer lets a connection be dropped while its wait is pending; the handler
        // then finds nothing to mark. The mark is cleared before pump(), so that pump() can start
        // the next wait.
        watched->socket.async_wait(tcp::socket::wait_read, [this, weak = std::weak_ptr(watched)](std::error_code) {
            if (const auto alive = weak.lock())
                alive->isWatched = false;
            pump();
        });
    }

    void pump() {
        for (const auto& listener : m_listeners) {
            accept(*listener);
            watch(listener);
        }
        // Connections accepted just above are read in the same round.
        for (const auto& connection : m_connections) {
            read(*connection);
            watch(connection);
        }
        flush();
    }

    void accept(Listener& listener) {
        // Takes every waiting connection and ends on the first error, which is normally
        // would_block.
        for (std::error_code error;;) {
            tcp::socket socket = listener.socket.accept(error);
            if (error)
                return;
            socket.non_blocking(true, error);
            socket.set_option(tcp::no_delay(true), error);
            m_connections.push_back(
                std::make_shared<Connection>(Connection{{std::move(socket)}, m_realm.open(listener.service)}));
        }
    }

    void read(Connection& connection) {
        Session& session = connection.session;
        std::array<uint8_t, 4096> buffer;
        while (!session.isClosed()) {
            std::error_code error;
            const size_t size = connection.socket.read_some(asio::buffer(buffer), error);
            // The usual way out: the client has sent nothing more, and the session stays open.
            if (error == asio::error::would_block)
                return;
            connection.frames.feed(std::span(buffer).first(size));
            // A message may close the session, and those behind it in the buffer are then left
            // unhandled.
            for (auto body = connection.frames.next(); body && !session.isClosed(); body = connection.frames.next()) {
                ++connection.traffic.requests;
                m_realm.handle(session, *body);
            }
            if (connection.frames.broken())
                engine::logLine("devserver: a connection sent bad bytes and is closed");
            // Comes after the frames are handled, so complete messages that arrived before a
            // disconnect still take effect. The backlog limit is 1048576 bytes.
            if (error || connection.frames.broken() || session.outbox().size() > kMaxBacklog)
                session.close();
        }
        // A later connection of this round may be the same player's next logon.
        m_realm.signOut(session);
    }

    static void write(Connection& connection) {
        std::vector<uint8_t>& outbox = connection.session.outbox();
        std::error_code error;
        // Stops when the socket takes no more; the rest stays in the outbox for a later flush.
        while (!outbox.empty() && !error) {
            const size_t written = connection.socket.write_some(asio::buffer(outbox), error);
            outbox.erase(outbox.begin(), outbox.begin() + written);
            connection.traffic.replyBytes += written;
        }
        if (outbox.size() > kMaxBacklog)
            connection.session.close();
    }

    void flush() {
        // What a client is told has been stored.
        m_realm.accounts.saveChanged();
        // The end of one session can give the others something to write.
        for (size_t ended = 1; ended > 0;) {
            ended = m_connections.remove_if([this](const auto& connection) {
                write(*connection);
                if (!connection->session.isClosed())
                    return false;
                m_realm.end(connection->session);
                return true;
            });
        }
    }

    Realm& m_realm;
    asio::io_context m_io;
    asio::steady_timer m_timer{m_io};
    std::vector<std::shared_ptr<Listener>> m_listeners;
    std::list<std::shared_ptr<Connection>> m_connections;
    // Must stay the last member: it is destroyed first, which joins the thread before the sockets,
    // timer and context that it uses are gone.
    std::jthread m_thread;
};

void failToListen(int port) {
    throw std::runtime_error("Cannot listen on port " + std::to_string(port) +
                             ": it is in use, perhaps by another tarnvale-devserver. Stop that program and try again.");
}

GamePorts::GamePorts(Realm& realm) : m_loop(std::make_unique<Loop>(realm)) {}

GamePorts::~GamePorts() = default;

void GamePorts::call(const std::function<void()>& work) {
    m_loop->call(work);
}

TrafficByPort GamePorts::traffic() const {
    return m_loop->traffic();
}

void GamePorts::close() {
    call([this] { m_loop->close(); });
}

} // namespace devserver
