// The HTTP server, which hands every request to one function.
#pragma once

#include "devserver/core/Traffic.h"

#include <functional>
#include <memory>
#include <thread>

namespace httplib {
class Server;
}

namespace devserver {

class HttpPort {
public:
    /// `answer` is called on the server's own threads.
    HttpPort(int port, std::function<HttpReply(const HttpHit&)> answer);
    ~HttpPort();

    int port() const { return m_port; }

private:
    std::unique_ptr<httplib::Server> m_server;
    int m_port;
    std::jthread m_thread;
};

} // namespace devserver
