#include "journeys/Journey.h"
#include "journeys/harness/OtherPlayer.h"
#include "protocol/community/AccountMessages.h"

namespace support {
namespace {

TEST_F(Journey, AReadyMadeAccountLogsIn) {
    launch("veteran");
    waitFor(captionWith("51%"));
    screenshot("home-loading");
    waitFor(startButton());
    screenshot("home-sound");
    reachStartMenu();
    screenshot("home");
    logInOther("newcomer");
    logIn("veteran");
    restart();
    logIn("veteran");
    EXPECT_EQ(server.received<protocol::UserLogOnRequest>().size(), 3u);
}

} // namespace
} // namespace support
