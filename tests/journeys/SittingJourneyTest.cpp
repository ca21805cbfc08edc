#include "journeys/Journey.h"
#include "screens/activities/SitDialog.h"
#include "ui/dialogs/DialogLayer.h"

namespace support {
namespace {

using SittingJourney = Journey;

TEST_F(SittingJourney, AnIdlePlayerSitsAndALostConnectionIsAnsweredAboveTheRest) {
    server.editPlayer("veteran", [](devserver::Player& player) { player.level = 31; });
    logIn("veteran");
    run(170);
    EXPECT_FALSE(sees(node<SitDialog>()));
    waitFor<SitDialog>();
    waitUntil([&] { return server.player("veteran").experience > 0; }, "the first experience");
    const auto earned = game::format("EXP gained: %d", server.player("veteran").experience);
    waitFor(caption(earned).in(node<SitDialog>()));
    screenshot("sitting");

    // The offer to reconnect lies above the rest, as every global dialog does, and leads out of both.
    server.stop();
    waitFor(caption("commonMessageReconnectCommonServer"_key));
    const Finder reconnect = caption("Cmn_OK"_key).in(node<DialogLayer>());
    EXPECT_TRUE(isSeen(reconnect));
    screenshot("reconnect-over-rest");
    tap(reconnect);
    waitGone(node<SitDialog>());
    waitFor(startButton());
}

} // namespace
} // namespace support
