// A web server on loopback, for tests of whatever speaks HTTP.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace support {

/// Answers GET and POST on a free port; a path that is not served gives 404.
class HttpServer {
public:
    struct Request {
        std::string method, path;
        /// The path and the query, as they were sent.
        std::string target;
        /// The query's fields, decoded.
        std::map<std::string, std::string> query, headers;
        std::string body;
    };

    struct Reply {
        /// A cut or stalled reply announces the whole body and sends half. Then the one hangs up, and the other waits
        /// for release() before it sends the rest.
        enum class Delivery { Whole, Cut, Stalled };

        std::string body;
        int status = 200;
        Delivery delivery = Delivery::Whole;
        std::map<std::string, std::string> headers;
    };

    /// Runs on a thread of the server.
    using Handler = std::function<Reply(const Request&)>;

    HttpServer();
    ~HttpServer();

    int port() const;
    /// "http://127.0.0.1:<port>" followed by `path`.
    std::string url(std::string_view path = "") const;
    /// An address where nothing listens.
    static std::string deadUrl(std::string_view path = "");

    /// Both replace what the path gave before.
    void serve(const std::string& path, Reply reply);
    void handle(const std::string& path, Handler handler);
    /// Lets every stalled reply, present or future, go on.
    void release();

    /// All that came in, in order.
    std::vector<Request> requests() const;
    /// False when they have not come after a generous wait.
    bool waitForRequests(size_t count) const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

/// Delivers the engine's HTTP completions until none is pending; false when some still are after a generous wait.
bool finishHttpRequests();

} // namespace support
