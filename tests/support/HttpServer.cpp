/*
 * Answers HTTP requests on loopback from handlers that a test registers by path, and keeps a copy
 * of each request it gets. The library's threads call State::answer(), which records the request,
 * looks up its handler and sends the reply whole or in halves. The test's thread reaches the same
 * State through the public methods. One mutex guards the handlers, the requests and the released
 * flag, and one condition variable announces new requests and the release.
 */
#include "support/HttpServer.h"

#include "engine/io/Http.h"

#include <httplib.h>

namespace support {

using namespace std::chrono_literals;

namespace {

constexpr auto kPatience = 20s;

} // namespace

struct HttpServer::State {
    void answer(const httplib::Request& incoming, httplib::Response& outgoing) {
        // The library's fields allow a name to repeat, but these maps keep one value for each.
        // Header names become case-sensitive here.
        const Request request{incoming.method,
                              incoming.path,
                              incoming.target,
                              {incoming.params.begin(), incoming.params.end()},
                              {incoming.headers.begin(), incoming.headers.end()},
                              incoming.body};
        // Recorded before the reply is made, so a path that gives 404 is listed too.
        const Handler handler = record(request);
        const Reply reply = handler ? handler(request) : Reply{.status = 404};
        outgoing.status = reply.status;
        outgoing.headers.insert(reply.headers.begin(), reply.headers.end());
        if (reply.delivery == Reply::Delivery::Whole)
            outgoing.body = reply.body;
        else
            outgoing.set_content_provider(
                reply.body.size(), "application/octet-stream",
                [this, reply](size_t, size_t, auto& sink) { return sendInHalves(reply, sink); });
    }

    Handler record(const Request& request) {
        const std::scoped_lock lock(mutex);
        requests.push_back(request);
        changed.notify_all();
        // Returns a copy, so the handler runs without the lock and may itself call serve() or
        // requests(). An unknown path gives an empty handler. The query plays no part: "/a?x=1"
        // finds the handler of "/a".
        return handlers[request.path];
    }

    bool sendInHalves(const Reply& reply, httplib::DataSink& sink) {
        // An odd byte goes to the second half: 5 bytes are sent as 2 and 3.
        const size_t half = reply.body.size() / 2;
        sink.write(reply.body.data(), half);
        if (reply.delivery == Reply::Delivery::Cut)
            return false;
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return released; });
        lock.unlock();
        return sink.write(reply.body.data() + half, reply.body.size() - half);
    }

    httplib::Server server;
    int port = 0;
    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::string, Handler> handlers;
    std::vector<Request> requests;
    // Never goes back to false, so stalled replies that start after the release do not wait.
    bool released = false;
    std::jthread thread;
};

HttpServer::HttpServer() : m_state(std::make_unique<State>()) {
    const auto answer = [this](const auto& incoming, auto& outgoing) { m_state->answer(incoming, outgoing); };
    // An idle connection that is kept open would hold up the stop.
    m_state->server.Get(".*", answer).Post(".*", answer).set_keep_alive_max_count(1);
    m_state->port = m_state->server.bind_to_any_port("127.0.0.1");
    if (m_state->port < 0)
        throw std::runtime_error("cannot listen on loopback");
    m_state->thread = std::jthread([this] { m_state->server.listen_after_bind(); });
    // stop() works only on a running server, so a test that ended at once could otherwise leave
    // the join waiting.
    while (!m_state->server.is_running())
        std::this_thread::yield();
}

HttpServer::~HttpServer() {
    // A stalled reply would keep its thread waiting, and the join with it, so it is let go first.
    release();
    m_state->server.stop();
    m_state->thread.join();
}

int HttpServer::port() const {
    return m_state->port;
}

std::string HttpServer::url(std::string_view path) const {
    return ("http://127.0.0.1:" + std::to_string(port())).append(path);
}

std::string HttpServer::deadUrl(std::string_view path) {
    return std::string("http://127.0.0.1:1").append(path);
}

void HttpServer::serve(const std::string& path, Reply reply) {
    handle(path, [reply = std::move(reply)](const Request&) { return reply; });
}

void HttpServer::handle(const std::string& path, Handler handler) {
    const std::scoped_lock lock(m_state->mutex);
    m_state->handlers[path] = std::move(handler);
}

void HttpServer::release() {
    const std::scoped_lock lock(m_state->mutex);
    m_state->released = true;
    m_state->changed.notify_all();
}

std::vector<HttpServer::Request> HttpServer::requests() const {
    const std::scoped_lock lock(m_state->mutex);
    return m_state->requests;
}

bool HttpServer::waitForRequests(size_t count) const {
    std::unique_lock lock(m_state->mutex);
    // Counts requests that have arrived, whose replies may still be on the way.
    return m_state->changed.wait_for(lock, kPatience, [&] { return m_state->requests.size() >= count; });
}

bool finishHttpRequests() {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (engine::Http::pendingCount() > 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(1ms);
        engine::Http::deliverCompleted();
    }
    // Counts again, so completions delivered in the last pass are seen even if the deadline has
    // passed.
    return engine::Http::pendingCount() == 0;
}

} // namespace support
