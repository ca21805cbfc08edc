#include "devserver/core/HttpPort.h"

#include "devserver/core/GamePorts.h"

#include <httplib.h>

namespace devserver {

HttpPort::HttpPort(int port, std::function<HttpReply(const HttpHit&)> answer)
    : m_server(std::make_unique<httplib::Server>()), m_port(port) {
    const auto handler = [answer = std::move(answer)](const httplib::Request& request, httplib::Response& response) {
        const HttpReply reply = answer({request.method, request.target});
        response.status = reply.status;
        response.set_content(reply.body, reply.contentType);
    };
    // Matched against the unescaped path, in which "." would stop at an escaped line break.
    constexpr const char* kAnyPath = R"([\s\S]*)";
    m_server->Get(kAnyPath, handler).Post(kAnyPath, handler);
    m_server->new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(4).release(); };
    m_server->set_payload_max_length(1 << 16);
    m_server->set_tcp_nodelay(true);
    // An idle connection would hold up the stop.
    m_server->set_keep_alive_max_count(1);
    // The library's default lets a second server share the port unnoticed.
    m_server->set_socket_options([](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    if (port == 0)
        m_port = m_server->bind_to_any_port(kHost);
    if (m_port < 0 || (port != 0 && !m_server->bind_to_port(kHost, port)))
        failToListen(port);
    m_thread = std::jthread([this] { m_server->listen_after_bind(); });
    // A stop before this point would be lost.
    while (!m_server->is_running())
        std::this_thread::yield();
}

HttpPort::~HttpPort() {
    m_server->stop();
}

} // namespace devserver
