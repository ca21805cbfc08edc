// Random play on a failing network: no crash, no leak, no dead end, and no screen of the HUD left unopened.
#include "journeys/endurance/Monkey.h"

#include "journeys/endurance/Dials.h"
#include "screens/activities/arena/Arena.h"
#include "screens/activities/boss/BossHud.h"
#include "screens/activities/contest/Cross.h"
#include "screens/activities/star/Fulong.h"
#include "screens/battle/formation/Embattle.h"
#include "screens/character/horoscope/HoroscopeLayer.h"
#include "screens/character/recruit/Recruit.h"
#include "screens/character/talisman/TalismanLayer.h"
#include "screens/character/window/CharacterGrowingLayer.h"
#include "screens/city/missions/MissionList.h"
#include "screens/city/worldmap/WorldMapLayer.h"
#include "screens/shop/activity/ActivityMain.h"
#include "screens/shop/eggs/SmashEggsLayer.h"
#include "screens/shop/events/DailyActivity.h"
#include "screens/shop/fortune/MoneyTreeLayer.h"
#include "screens/shop/fortune/TreasureHunt.h"
#include "screens/shop/fortune/WealthLayer.h"
#include "screens/shop/gift/ActivationCode.h"
#include "screens/shop/gift/GiftLayer.h"
#include "screens/shop/market/BlackMarket.h"
#include "screens/shop/peach/Peach.h"
#include "screens/shop/topup/GoldCharge.h"
#include "screens/shop/vip/VIP.h"
#include "screens/shop/vitality/Vitality.h"
#include "screens/shop/wheel/VIPRotate.h"
#include "screens/social/friends/Friend.h"
#include "screens/social/settings/SystemSetting.h"
#include "screens/workshop/EquipLayer.h"

#include <fstream>

namespace support {
namespace {

constexpr int kEventsPerSpree = 250;
constexpr const char* kAccounts[] = {"stranger", "newcomer", "veteran"};

/// What the icons of the HUD open. The vim's icon opens a dialog, and the online award's pays out.
const std::type_info* const kHudScreens[] = {&typeid(CharacterGrowingLayer),
                                             &typeid(GoldCharge),
                                             &typeid(VIP),
                                             &typeid(Arena),
                                             &typeid(Fulong),
                                             &typeid(BossHud),
                                             &typeid(game::Peach),
                                             &typeid(Cross),
                                             &typeid(WealthLayer),
                                             &typeid(MoneyTreeLayer),
                                             &typeid(GiftLayer),
                                             &typeid(SystemSetting),
                                             &typeid(WorldMapLayer),
                                             &typeid(EquipLayer),
                                             &typeid(Embattle),
                                             &typeid(HoroscopeLayer),
                                             &typeid(TalismanLayer),
                                             &typeid(Friend),
                                             &typeid(MissionList),
                                             &typeid(game::TreasureHunt),
                                             &typeid(ActivityMain),
                                             &typeid(VIPRotate),
                                             &typeid(SmashEggsLayer),
                                             &typeid(game::Vitality),
                                             &typeid(DailyActivity)};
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
    const auto note = [&](const std::type_info* screen) {
        if (!monkey.saw(*screen))
            return;
        out << nameOf(*screen) << "\n";
        std::printf("opened %s\n", nameOf(*screen).c_str());
    };
    std::ranges::for_each(kHudScreens, note);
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
    for (const std::type_info* screen : kHudScreens)
        if (!opened.contains(nameOf(*screen)))
            unopened.push_back(nameOf(*screen));
    return unopened;
}

using namespace std::chrono_literals;

/// The peach garden opens at four and the world boss's city at eight: a run spends its first half in one hour and its
/// second in the other.
constexpr std::chrono::sys_seconds kGardenHour = std::chrono::sys_days(2024y / 6 / 3) + 16h;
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
            screenshot(format("monkey-%s-%u", GetParam(), chosenSeed()));
            FAIL() << "No way back after event " << event << ", at " << testing::PrintToString(wordsOf(anyCaption()));
        }
        if (event == events / kEventsPerSpree / 2 * kEventsPerSpree)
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
