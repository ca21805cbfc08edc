// Random play on a failing network: no crash, no leak, no dead end, and no screen of the HUD left unopened.
#include "journeys/endurance/Monkey.h"

#include "journeys/endurance/Dials.h"
#include "screens/character/recruit/Recruit.h"
#include "screens/shop/gift/ActivationCode.h"
#include "screens/shop/market/BlackMarket.h"

#include <fstream>

namespace support {
namespace {

constexpr int kEventsPerSpree = 250;
constexpr const char* kAccounts[] = {"stranger", "newcomer", "veteran"};

/// What the townspeople offer, which the monkey reports but need not find.
const std::type_info* const kServices[] = {&typeid(Recruit), &typeid(BlackMarket), &typeid(ActivationCode)};

/// Where each account's run leaves the names of the screens it opened, so that the last of the three can check them.
std::filesystem::path reportOf(const std::string& account, int events) {
    return buildDir() / "monkey" / format("%s-%u-%d.txt", account.c_str(), chosenSeed(), events);
}

void writeReport(const Monkey& monkey, const std::string& account, int events) {
    const std::filesystem::path report = reportOf(account, events);
    std::filesystem::create_directories(report.parent_path());
    std::ofstream out(report);
    std::set<std::string> noted;
    const auto note = [&](const std::type_info* screen) {
        if (!monkey.saw(*screen) || !noted.insert(nameOf(*screen)).second)
            return;
        out << nameOf(*screen) << "\n";
        std::printf("opened %s\n", nameOf(*screen).c_str());
    };
    std::ranges::for_each(kHudScreens, note, &HudScreen::type);
    std::ranges::for_each(kServices, note);
}

/// The HUD's screens that no account's run opened, or nothing while a run's report is missing or older than this
/// program: the same program, seed and length open the same screens.
std::optional<std::vector<std::string>> unopenedByAll(int events) {
    const auto built = std::filesystem::last_write_time("/proc/self/exe");
    std::set<std::string> opened;
    for (const char* account : kAccounts) {
        std::error_code error;
        const std::filesystem::path report = reportOf(account, events);
        if (const auto written = std::filesystem::last_write_time(report, error); error || written < built)
            return std::nullopt;
        std::ifstream in(report);
        for (std::string name; std::getline(in, name);)
            opened.insert(name);
    }
    std::vector<std::string> unopened;
    for (const HudScreen& screen : kHudScreens)
        if (opened.insert(nameOf(*screen.type)).second)
            unopened.push_back(nameOf(*screen.type));
    return unopened;
}

using namespace std::chrono_literals;

/// The peach garden opens at four, the contest at five and the world boss's city at eight: a run spends a third in each
/// hour.
constexpr std::chrono::sys_seconds kGardenHour = std::chrono::sys_days(2024y / 6 / 3) + 16h;
constexpr std::chrono::sys_seconds kContestHour = std::chrono::sys_days(2024y / 6 / 3) + 17h + 1min;
constexpr std::chrono::sys_seconds kBossHour = std::chrono::sys_days(2024y / 6 / 3) + 20h + 1min;

struct MonkeyJourney : Journey, testing::WithParamInterface<const char*> {
    MonkeyJourney()
        : Journey([](devserver::Options& options) {
              options.strollersPerCity = 2;
              options.serverTime = kGardenHour;
          }) {}
};

TEST_P(MonkeyJourney, LeavesNoLeakAndAlwaysAWayBack) {
    logIn(GetParam());
    quit();
    const size_t objects = Object::liveCount();

    logIn(GetParam());
    Monkey monkey(*this, chosenSeed());
    const int events = dial("TARNVALE_MONKEY_EVENTS", 1500);
    for (int event = 1; event <= events; ++event) {
        monkey.act();
        if (event % kEventsPerSpree != 0)
            continue;
        if (!monkey.findWayBack()) {
            Stage::screenshot(format("monkey-%s-%u", GetParam(), chosenSeed()));
            FAIL() << "No way back after event " << event << ", at " << testing::PrintToString(wordsOf(anyCaption()));
        }
        const int sprees = events / kEventsPerSpree;
        if (event == sprees / 3 * kEventsPerSpree)
            server.setServerTime(kContestHour);
        if (event == sprees * 2 / 3 * kEventsPerSpree)
            server.setServerTime(kBossHour);
        // So that a long run does not end with empty pockets.
        server.editPlayer(GetParam(), [](devserver::Player& player) { player.vim = 100; });
        std::printf("%d events\n", event);
        std::fflush(stdout);
    }
    writeReport(monkey, GetParam(), events);
    if (const auto unopened = unopenedByAll(events)) {
        EXPECT_THAT(*unopened, testing::IsEmpty()) << "the HUD's screens that none of the accounts opened";
    }

    quit();
    EXPECT_EQ(Object::liveCount(), objects);
}

INSTANTIATE_TEST_SUITE_P(Endurance, MonkeyJourney, testing::ValuesIn(kAccounts),
                         [](const auto& account) { return account.param; });

} // namespace
} // namespace support
