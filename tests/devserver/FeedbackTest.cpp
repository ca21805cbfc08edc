/*
 * Sends feedback by HTTP and checks the status, the sentence in the answer and the log.
 */
#include "Fixture.h"
#include "support/LogCapture.h"

#include <httplib.h>

namespace devserver {
namespace {

TEST_F(StandIn, FeedbackFromAKnownAccountIsLoggedAndThankedAndAnythingElseIsRefusedWithAReason) {
    const std::string title(161, 't');
    const std::pair<std::string, int> sendings[] = {
        {"veteran/Bad%20road/The%0Abridge%20is%20gone/ro5q/2020001", 200},
        {"nobody/Hello/There/ro5q/2020001", 404},
        {"veteran//There/ro5q/2020001", 400},
        {"veteran/Hello/There", 400},
        {"veteran/" + title + "/There/ro5q/2020001", 413},
    };
    // Has to exist before the first request, as it collects the lines written from then on.
    const support::LogCapture log;
    for (const auto& [path, status] : sendings) {
        const auto reply = httplib::Client(kHost, server.ports().http).Get("/advice/" + path);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, status) << path;
        EXPECT_THAT(reply->body, EndsWith(".")) << path;
    }
    // The encoded line break has become a space, which keeps the entry on a single line.
    EXPECT_THAT(log.lines(), Contains("devserver: feedback from veteran: Bad road: The bridge is gone"));
    EXPECT_THAT(log.lines(), Not(Contains(HasSubstr("nobody"))));
}

} // namespace
} // namespace devserver
