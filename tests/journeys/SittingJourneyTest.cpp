#include "journeys/Journey.h"
#include "screens/activities/SitDialog.h"

namespace support {
namespace {

using SittingJourney = Journey;

TEST_F(SittingJourney, AnIdlePlayerSitsAndCanStillCancelWhenTheServerHasStopped) {
    server.editPlayer("veteran", [](devserver::Player& player) { player.level = 31; });
    logIn("veteran");
    run(170);
    EXPECT_FALSE(sees(node<SitDialog>()));
    waitFor<SitDialog>();
    waitUntil([&] { return server.player("veteran").experience > 0; }, "the first experience");
    const auto earned = game::format("%s:%d", text("Cmn_Obain_Exp"_key), server.player("veteran").experience);
    waitFor(caption(earned).in(node<SitDialog>()));
    screenshot("sitting");

    server.stop();
    run(1);
    tap(caption("Cmn_CANCEL"_key).in(node<SitDialog>()));
    waitGone(node<SitDialog>());
    waitFor(caption("commonMessageReconnectCommonServer"_key));
}

} // namespace
} // namespace support
