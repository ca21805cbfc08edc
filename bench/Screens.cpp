// The screens that the HUD opens: how soon each is whole after its tap, what a busy one costs to draw, what the bag
// costs to redraw, and what memory they take and keep.
#include "bench/Client.h"
#include "bench/FrameMeter.h"
#include "engine/scene/TransitionScene.h"
#include "screens/activities/arena/Arena.h"
#include "screens/activities/contest/Cross.h"
#include "screens/activities/star/Fulong.h"
#include "screens/battle/formation/Embattle.h"
#include "screens/character/horoscope/HoroscopeLayer.h"
#include "screens/character/talisman/TalismanLayer.h"
#include "screens/character/window/CharacterGrowingLayer.h"
#include "screens/city/GameWorld.h"
#include "screens/city/hud/HudIcon.h"
#include "screens/city/hud/MainUILayer.h"
#include "screens/city/missions/MissionList.h"
#include "screens/city/worldmap/WorldMapLayer.h"
#include "screens/items/bag/PropsBagLayer.h"
#include "screens/shop/activity/ActivityMain.h"
#include "screens/shop/eggs/SmashEggsLayer.h"
#include "screens/shop/fortune/MoneyTreeLayer.h"
#include "screens/shop/fortune/TreasureHunt.h"
#include "screens/shop/fortune/WealthLayer.h"
#include "screens/shop/gift/GiftLayer.h"
#include "screens/shop/peach/Peach.h"
#include "screens/shop/topup/GoldCharge.h"
#include "screens/shop/vip/VIP.h"
#include "screens/shop/vitality/Vitality.h"
#include "screens/shop/wheel/VIPRotate.h"
#include "screens/social/friends/Friend.h"
#include "screens/social/settings/SystemSetting.h"
#include "screens/workshop/EquipLayer.h"
#include "ui/dialogs/DialogLayer.h"

#include <thread>

namespace bench {

using namespace support;
using namespace std::chrono_literals;
using F = FunctionId;

namespace {

/// Enough for a 99th percentile that is not simply the slowest.
const int kOpensPerScreen = repeats(100), kSorts = repeats(100);
/// A brief run still plays the rounds after the first, whose growth is measured.
const int kRounds = repeats(10, 2), kMeasuredFrames = repeats(400), kWarmUpFrames = repeats(10);

struct Screen {
    std::string name;
    FunctionId icon;
    Finder shown;
    Finder closer;
    /// Of an icon that shows only in its hours.
    std::string_view hours = {};
};

template <class Layer>
Screen panel(FunctionId icon, std::string name) {
    return {std::move(name), icon, node<Layer>(), picture("main_close_0_normal.png").in(node<Layer>())};
}
/// A screen that is a scene of its own.
template <class Layer>
Screen scene(FunctionId icon, std::string name, std::string_view hours = {}) {
    return {std::move(name), icon, node<Layer>(), picture("main_back_0.png").in(node<Layer>()), hours};
}

// The world boss's icon shows only in its hours, which lie after the peaches', and the servers' day runs forwards.
const std::vector<Screen>& hudScreens() {
    static const std::vector<Screen> screens{
        panel<CharacterGrowingLayer>(F::Portrait, "portrait"),
        panel<GoldCharge>(F::TopUp, "top_up"),
        panel<VIP>(F::Vip, "vip"),
        {"vim", F::BuyVim, node<DialogLayer>(), caption("Cmn_CANCEL"_key).in(node<DialogLayer>())},
        scene<Arena>(F::Arena, "arena"),
        scene<Fulong>(F::StarChallenge, "star_challenge"),
        scene<Peach>(F::Peach, "peach", kPeachHours),
        scene<Cross>(F::CrossServer, "contest", kContestHours),
        panel<WealthLayer>(F::Wealth, "wealth"),
        panel<MoneyTreeLayer>(F::MoneyTree, "money_tree"),
        panel<GiftLayer>(F::LogonGift, "logon_gift"),
        panel<SystemSetting>(F::Settings, "settings"),
        scene<WorldMapLayer>(F::WorldMap, "world_map"),
        panel<EquipLayer>(F::Workshop, "workshop"),
        panel<CharacterGrowingLayer>(F::Character, "character"),
        panel<Embattle>(F::Formation, "formation"),
        panel<HoroscopeLayer>(F::Horoscope, "horoscope"),
        panel<TalismanLayer>(F::Talisman, "talisman"),
        panel<Friend>(F::Friends, "friends"),
        panel<MissionList>(F::QuestLog, "quest_log"),
        panel<TreasureHunt>(F::TreasureHunt, "treasure_hunt"),
        panel<ActivityMain>(F::Activities, "activities"),
        {"wheel", F::VipWheel, node<VIPRotate>(), picture("vip_rotation_close_button_normal.png")},
        panel<SmashEggsLayer>(F::SmashEggs, "eggs"),
        panel<Vitality>(F::Vitality, "vitality"),
    };
    return screens;
}

const Screen& screenOf(FunctionId icon) {
    return *std::ranges::find(hudScreens(), icon, &Screen::icon);
}

Finder hudIcon(FunctionId id) {
    return node<HudIcon>([id](const HudIcon& icon) { return icon.tag() == static_cast<int>(id); })
        .in(node<MainUILayer>());
}

bool standsInCity() {
    const auto* world = static_cast<GameWorld*>(node<GameWorld>().find());
    return world && !world->isLoading();
}

/// As a hand that waits to see the button, then a press and a lift a frame apart. Gives the moment of the lift, where a
/// button acts.
Stopwatch tapInRealTime(Client& client, const Finder& finder) {
    const Vec2 point = pointOnScreen(client.waitFor(finder)).value();
    client.waitForButtonsAt(point);
    client.press(point);
    client.drawInRealTime();
    const Stopwatch fromLift;
    client.lift(point);
    return fromLift;
}

/// On a stepped clock that stands still while anything is on its way, so that no reply is taken for late.
void waitBriefly(Client& client, const std::function<bool()>& done, const std::string& what) {
    repeatUntil([&] { return !client.director.isChangingScene() && done(); }, what,
                [&] {
                    if (client.isQuiet())
                        client.step();
                    else
                        std::this_thread::sleep_for(100us);
                });
}

/// Some of the icons show with the base bar folded, the others with it unfolded.
void showIcon(Client& client, const Screen& screen) {
    if (!screen.hours.empty() && !hudIcon(screen.icon).find()) {
        ask(screen.hours);
        waitBriefly(
            client, [&] { return hudIcon(screen.icon).find() != nullptr; }, "the hours of " + screen.name);
    }
    for (int tries = 0; !hudIcon(screen.icon).find(); ++tries) {
        if (tries == 3)
            throw std::runtime_error("The icon of \"" + screen.name + "\" does not show.");
        client.tapOn(picture("main_base_function_switcher.png"));
        client.run(0.5f);
    }
}

/// From the tap to the end of the first frame that is drawn with the screen shown, its scene in place and every
/// request it made answered and handed over; less the time of the transition that a screen with a scene of its own
/// comes in by, which is a fixed length of the design.
double open(Client& client, const Screen& screen) {
    showIcon(client, screen);
    client.drawFrames(1);
    const Stopwatch watch = tapInRealTime(client, hudIcon(screen.icon));
    constexpr double kNone = -1;
    double transitionBegan = kNone, inTransition = 0;
    const auto noteTransition = [&] {
        const bool during = dynamic_cast<engine::TransitionScene*>(client.director.runningScene());
        if (during && transitionBegan == kNone)
            transitionBegan = watch.milliseconds();
        if (!during && transitionBegan != kNone)
            inTransition += watch.milliseconds() - std::exchange(transitionBegan, kNone);
    };
    for (bool whole = false; !whole;) {
        const bool quiet = client.isQuiet();
        const uint64_t sent = Client::requestsSent();
        noteTransition();
        // The transition's time is not counted, so its frames need not wait for the real clock.
        if (transitionBegan == kNone)
            client.drawInRealTime();
        else
            client.drawFrames(1);
        noteTransition();
        whole = quiet && Client::requestsSent() == sent && !client.director.isChangingScene() && screen.shown.find();
        if (watch.milliseconds() > 60'000)
            throw std::runtime_error("The screen \"" + screen.name + "\" did not open.");
    }
    return watch.milliseconds() - inTransition;
}

void close(Client& client, const Screen& screen) {
    tapInRealTime(client, screen.closer);
    client.drawInRealTime();
    // A game under way asks first.
    if (const Finder confirm = caption("Cmn_OK"_key).in(node<DialogLayer>()); confirm.find())
        tapInRealTime(client, confirm);
    waitBriefly(
        client, [&] { return !screen.shown.find() && standsInCity(); }, "the way back from " + screen.name);
}

/// An arena battle of nine against nine, seen to its end.
void fight(Client& client) {
    playToTheEnd(client, *enterBattle(client));
    client.director.SafePopScene();
    waitBriefly(client, standsInCity, "the city");
}

void playRound(Client& client) {
    for (const Screen& screen : hudScreens()) {
        open(client, screen);
        close(client, screen);
    }
    fight(client);
}

void timeOpenings(Client& client) {
    double slowest = 0;
    std::string slowestName;
    for (const Screen& screen : hudScreens()) {
        Samples times;
        for (int i = 0; i < kOpensPerScreen; ++i) {
            times.push_back(open(client, screen));
            close(client, screen);
        }
        const double p99 = percentile(times, 99);
        report("open_ms_" + screen.name, p99);
        if (p99 > slowest) {
            slowest = p99;
            slowestName = screen.name;
        }
    }
    report("screen_open_ms", slowest);
    report("slowest_to_open_" + slowestName + "_ms", slowest);
}

/// Frames of the screen while `busy` keeps it moving; `busy` is called before each.
void timeFrames(
    Client& client, FunctionId icon, const std::string& name, const std::function<void()>& busy = [] {},
    const std::function<bool()>& mayClose = [] { return true; }) {
    const Screen& screen = screenOf(icon);
    open(client, screen);
    busy();
    client.drawFrames(kWarmUpFrames);
    FrameMeter meter(client);
    for (int i = 0; i < kMeasuredFrames; ++i) {
        busy();
        meter.measureFrame();
    }
    meter.reportAs(name);
    client.screenshot("bench-" + name);
    waitBriefly(client, mayClose, name + " to come to rest");
    close(client, screen);
}

void spinTheWheel(Client& client) {
    const auto& wheel = static_cast<const VIPRotate&>(client.waitFor(node<VIPRotate>()));
    if (wheel.spin().isSpinning())
        return;
    client.tapOn(picture("vip_rotation_begin_button_normal.png"));
    client.waitUntil([&] { return wheel.spin().isSpinning(); }, "the wheel to spin");
}

void startThePeaches(Client& client) {
    auto& garden = static_cast<game::Peach&>(client.waitFor(node<game::Peach>()));
    if (garden.isGameRunning())
        return;
    client.tapOn(node(garden.startButton()));
    client.waitUntil([&] { return garden.isGameRunning(); }, "the peaches to fall");
}

void timeBusyScreens(Client& client) {
    timeFrames(client, F::Workshop, "workshop");
    timeFrames(client, F::Horoscope, "horoscope");
    timeFrames(
        client, F::VipWheel, "wheel", [&] { spinTheWheel(client); },
        [] { return !static_cast<const VIPRotate*>(node<VIPRotate>().find())->spin().isSpinning(); });
    timeFrames(client, F::Peach, "peach", [&] { startThePeaches(client); });
}

// Each sort follows a reversal on the server's side, so that every grid moves.
void timeBagRedraws(Client& client) {
    const Screen& window = screenOf(F::Character);
    open(client, window);
    auto& layer = static_cast<CharacterGrowingLayer&>(client.waitFor(window.shown));
    const Finder sort = caption("Cmn_Arrange"_key).nearest(node(*layer.GetPropsBagInModuleEquip()));
    Samples times;
    for (int i = 0; i < kSorts; ++i) {
        ask(kScatterBag);
        client.drawFrames(1);
        const uint64_t sent = Client::requestsSent();
        tapInRealTime(client, sort);
        if (Client::requestsSent() == sent)
            throw std::runtime_error("The sort was not asked for.");
        repeatUntil([&] { return client.isQuiet(); }, "the sorted bag", [] { std::this_thread::sleep_for(100us); });
        const Stopwatch watch;
        client.drawInRealTime();
        times.push_back(watch.milliseconds());
    }
    report("bag_redraw_ms", percentile(times, 99));
    report("bag_median_redraw_ms", median(times));
    close(client, window);
}

} // namespace

void openEveryScreen(Profile profile) {
    Client client(profile);
    client.run(2);
    // While the peaches fall: the rounds move the servers' clock on to the contest's hours and back to the garden's.
    timeBusyScreens(client);
    playRound(client);
    report("round_peak_mb", peakResidentMegabytes());
    const double afterOne = residentMegabytes();
    for (int round = 1; round < kRounds; ++round)
        playRound(client);
    report("round_growth_mb", residentMegabytes() - afterOne);
    timeOpenings(client);
    timeBagRedraws(client);
}

} // namespace bench
