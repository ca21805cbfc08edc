/*
 * Checks Http against a local server that can answer, cut off, stall or redirect without end. Most
 * requests go through fetch, which waits for the outcome; the last test calls send directly
 * because it has to act while one request still hangs.
 */
#include "engine/io/Http.h"

#include "support/HttpServer.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using namespace std::chrono_literals;
using support::HttpServer;
using testing::HasSubstr;
using Delivery = HttpServer::Reply::Delivery;

HttpResponse fetch(HttpRequest request) {
    HttpResponse result;
    Http::send(std::move(request), [&](const HttpResponse& response) { result = response; });
    // The callback writes to a local variable, so every request must be finished before this
    // function returns.
    EXPECT_TRUE(support::finishHttpRequests());
    return result;
}

TEST(Http, APostCarriesItsHeadersAndBodyAndBringsBackAnyBytes) {
    HttpServer server;
    server.handle("/echo", [](const auto& request) { return HttpServer::Reply{request.body}; });
    // The explicit length keeps the zero byte and the b after it; without it the text would stop
    // at a.
    const std::string body("a\0b", 3);

    const auto response = fetch({server.url("/echo?id=7"), HttpRequest::Method::Post, {"X-Kind: test"}, body, "echo"});

    EXPECT_TRUE(response.succeeded);
    EXPECT_EQ(response.body, body);
    EXPECT_EQ(response.tag, "echo");
    const auto request = server.requests().at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.query.at("id"), "7");
    EXPECT_EQ(request.headers.at("X-Kind"), "test");
}

TEST(Http, EveryFailureCompletesAndIsLoggedWithoutItsUrl) {
    HttpServer server;
    server.serve("/cut", {"0123456789", 200, Delivery::Cut});
    server.serve("/stall", {"0123456789", 200, Delivery::Stalled});
    server.serve("/huge", {std::string(Http::kMaxBodySize + 1, 'x')});
    server.serve("/loop", {.status = 302, .headers = {{"Location", "/loop"}}});
    const HttpRequest requests[] = {
        {server.url("/missing?secret")},
        {server.url("/cut?secret")},
        {server.url("/huge?secret")},
        {server.url("/loop?secret")},
        {HttpServer::deadUrl("/secret")},
        {"file:///dev/null?secret"},
        {"not a secret url"},
        {.url = server.url("/stall?secret"), .timeout = 50ms},
    };
    for (const HttpRequest& request : requests) {
        // A new capture for each request, so that exactly one line is expected from each failure.
        support::LogCapture log;
        const auto response = fetch(request);
        EXPECT_FALSE(response.succeeded) << request.url;
        EXPECT_NE(response.error, "");
        EXPECT_THAT(log.lines(), ElementsAre(Not(HasSubstr("secret"))));
    }
    EXPECT_EQ(fetch(requests[0]).status, 404);
}

TEST(Http, AStalledRequestHoldsItsTargetButHoldsUpNeitherOthersNorTheShutdown) {
    HttpServer server;
    server.serve("/stall", {"0123456789", 200, Delivery::Stalled});
    server.serve("/quick", {"ok"});
    const auto target = std::make_shared<int>();
    Http::send({.url = server.url("/stall"), .timeout = 24h}, [target](const auto&) { ADD_FAILURE(); });
    // The stalled request must have reached the server before the quick one is sent.
    ASSERT_TRUE(server.waitForRequests(1));

    Http::send({server.url("/quick")}, [&](const auto&) {
        // The test and the waiting callback hold one reference each. Shutting down drops the
        // callback without calling it, which leaves a count of 1, and a later request still works.
        EXPECT_EQ(target.use_count(), 2);
        Http::shutDown();
    });

    EXPECT_TRUE(support::finishHttpRequests());
    EXPECT_EQ(target.use_count(), 1);
    EXPECT_EQ(fetch({server.url("/quick")}).body, "ok");
}

} // namespace
} // namespace engine
