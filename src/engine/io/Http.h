// The asynchronous HTTP client.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct HttpRequest {
    enum class Method { Get, Post };

    /// http or https. It may carry credentials, so it is never logged.
    std::string url;
    Method method = Method::Get;
    /// Whole lines, such as "Content-Type: text/plain".
    std::vector<std::string> headers;
    std::string body;
    /// Names the request in the log and in its response.
    std::string tag;
    std::chrono::milliseconds timeout = std::chrono::seconds(60);
};

struct HttpResponse {
    /// The whole body arrived, with a status of 200 to 299.
    bool succeeded = false;
    /// 0 when no server answered.
    int status = 0;
    std::string body;
    std::string error;
    std::string tag;
};

/// Used on the GL thread; the transfers run side by side on a thread of the client's own.
struct Http {
    /// It is called and destroyed on the GL thread, so it may hold its target in a Ptr.
    using Completion = std::function<void(const HttpResponse&)>;

    static constexpr size_t kMaxBodySize = 16 << 20;

    /// The completion is called once, also on failure, and never before send() has returned.
    static void send(HttpRequest request, Completion completion = nullptr);
    /// The director calls this every frame.
    static void deliverCompleted();
    /// Requests sent and not yet delivered.
    static size_t pendingCount();
    /// Abandons all transfers at once and drops their completions. A later send() starts afresh.
    static void shutDown();
};

} // namespace engine
