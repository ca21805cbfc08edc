#include "features/battle/BattleController.h"
#include "journeys/HudSteps.h"
#include "journeys/Journey.h"
#include "protocol/community/CityMessages.h"
#include "protocol/community/CrossServerMessages.h"
#include "screens/activities/SitDialog.h"
#include "screens/activities/contest/Cross.h"
#include "screens/city/worldmap/WorldMapLayer.h"
#include "screens/shop/events/DailyActivity.h"
#include "screens/social/DailyAnnouncementLayer.h"

namespace support {
namespace {

using namespace std::chrono;

/// Two minutes before the peaches, on a morning when the tourney takes bets.
constexpr sys_seconds kBeforeTen = sys_days(2024y / June / 3) + 9h + 58min;
constexpr int kReedmere = 4, kHighfell = 10005;
/// Past the three minutes after which an untouched player is seated.
constexpr float kLongerThanASitsWait = 185;

struct WaitsJourney : Journey {
    static Finder dailyEvents() { return picture("main_function_daily_activity.png"); }
    static Finder contestGo() {
        return node<MenuItem>(
                   [](const MenuItem& item) { return item.tag() == static_cast<int>(DailyEvent::CrossServer); })
            .in(node<DailyActivity>());
    }
    static Finder sitCancel() { return caption("Cmn_CANCEL"_key).in(node<SitDialog>()); }

    /// Whether the player can see the node: hiding it changes what is drawn at the point where a tap would land.
    bool isSeen(const Finder& finder) {
        Node& found = waitFor(finder);
        const Vec2 point = *pointOnScreen(found);
        const Rgba shown = pixelAt(point);
        found.setVisible(false);
        const Rgba hidden = pixelAt(point);
        found.setVisible(true);
        return shown != hidden;
    }
    /// The game's clock goes on by whole seconds at a time, as on a device left alone.
    void leaveAlone(seconds length) {
        constexpr auto kLeap = 5s;
        for (auto left = length; left > 0s; left -= kLeap) {
            clock.advance(kLeap - kFrame);
            step();
        }
    }
    void goToTheContest() {
        tap(dailyEvents());
        waitFor<DailyActivity>();
        tap(contestGo());
        waitGone(node<DailyActivity>());
    }
};

/// A long rest over the day's notice, and then another that begins while the daily events are being read: each is seen
/// above what it covers, and once it is cancelled the contest's Go opens the contest.
TEST_F(WaitsJourney, ARestIsSeenAboveWhatItCoversAndOnceCancelledTheTapsGoOn) {
    showsDailyNotice = true;
    server.setServerTime(kBeforeTen);
    logIn("veteran");
    waitFor<DailyAnnouncementLayer>();
    leaveAlone(90min);
    EXPECT_TRUE(isSeen(sitCancel()));
    screenshot("rest-over-notice");
    tap(sitCancel());
    waitGone(node<SitDialog>());
    tap(picture("main_close_0_normal.png").in(node<DailyAnnouncementLayer>()));
    waitGone(node<DailyAnnouncementLayer>());

    tap(dailyEvents());
    waitFor<DailyActivity>();
    run(kLongerThanASitsWait);
    waitFor<SitDialog>();
    EXPECT_TRUE(isSeen(sitCancel())) << "the rest takes every tap, so it must not lie under the panel";
    screenshot("rest-over-daily-events");
    tap(sitCancel());
    waitGone(node<SitDialog>());
    tap(contestGo());
    waitFor<Cross>();
}

/// An entry that no reply answers, and one whose reply opens nothing, each end with a word, and the next Go is heard.
TEST_F(WaitsJourney, AnEntryThatNothingAnswersEndsWithAWordAndTheNextGoIsHeard) {
    using protocol::EnterChallengeRequest;
    logIn("veteran");
    const std::function<void()> faults[] = {
        [&] { server.ignoreNext(EnterChallengeRequest::kId); },
        [&] { server.refuseNext(EnterChallengeRequest::kId, protocol::kSuccess); },
    };
    for (const auto& fault : faults) {
        fault();
        goToTheContest();
        waitForToast("warningUnknow"_key);
        EXPECT_FALSE(battleController().requestLock);
        EXPECT_FALSE(sees(node<Cross>()));
    }
    screenshot("contest-entry-unanswered");
    goToTheContest();
    waitFor<Cross>();
}

/// A change of city that the server never answers ends with a word, and the world map answers the next tap: a city
/// goes on to it, the back button closes the map.
TEST_F(WaitsJourney, ATravelThatNothingAnswersEndsWithAWordAndTheWorldMapAnswersAgain) {
    using protocol::ChangeCityRequest;
    const auto highfell = picture(format("map_world_city_%d.png", kHighfell));
    logIn("veteran");
    switchBaseBar(*this);
    tap(hudIcon(FunctionId::WorldMap));
    waitFor<WorldMapLayer>();
    server.ignoreNext(ChangeCityRequest::kId);
    tap(highfell);
    waitForToast("warningUnknow"_key);
    screenshot("world-map-travel-unanswered");
    EXPECT_EQ(server.player("veteran").place.city, kReedmere);

    tap(highfell);
    waitGone(node<WorldMapLayer>());
    waitForCity();
    EXPECT_EQ(battleController().currentSceneId, kHighfell);

    // Locked, the map cannot be closed either, until the wait ends.
    switchBaseBar(*this);
    tap(hudIcon(FunctionId::WorldMap));
    waitFor<WorldMapLayer>();
    server.ignoreNext(ChangeCityRequest::kId);
    tap(picture(format("map_world_city_%d.png", kReedmere)));
    waitForToast("warningUnknow"_key);
    tap(picture("main_back_0.png").in(node<WorldMapLayer>()));
    waitGone(node<WorldMapLayer>());
}

} // namespace
} // namespace support
