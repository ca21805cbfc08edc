// Random play on a failing network: no crash, no leak and no dead end.
#include "journeys/endurance/Monkey.h"

#include "journeys/endurance/Dials.h"

namespace support {
namespace {

constexpr int kEventsPerSpree = 250;

struct MonkeyJourney : Journey, testing::WithParamInterface<const char*> {
    MonkeyJourney() : Journey([](devserver::Options& options) { options.strollersPerCity = 2; }) {}
};

TEST_P(MonkeyJourney, LeavesNoLeakAndAlwaysAWayBack) {
    logIn(GetParam());
    quit();
    const size_t objects = Object::liveCount();

    logIn(GetParam());
    Monkey monkey(*this, chosenSeed());
    const int events = dial("TARNVALE_MONKEY_EVENTS", 500);
    for (int event = 1; event <= events; ++event) {
        monkey.act();
        if (event % kEventsPerSpree != 0)
            continue;
        if (!monkey.findWayBack()) {
            screenshot(format("monkey-%s-%u", GetParam(), chosenSeed()));
            FAIL() << "No way back after event " << event << ", at " << testing::PrintToString(wordsOf(anyCaption()));
        }
        // So that a long run does not end with empty pockets.
        server.editPlayer(GetParam(), [](devserver::Player& player) { player.vim = 100; });
        std::printf("%d events\n", event);
        std::fflush(stdout);
    }
    for (const std::string& sight : monkey.sights())
        std::printf("saw %s\n", sight.c_str());

    quit();
    EXPECT_EQ(Object::liveCount(), objects);
}

INSTANTIATE_TEST_SUITE_P(Endurance, MonkeyJourney, testing::Values("stranger", "newcomer", "veteran"),
                         [](const auto& account) { return account.param; });

} // namespace
} // namespace support
