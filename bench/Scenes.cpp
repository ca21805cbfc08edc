// The subjects that play the real client.
#include "app/Notify.h"
#include "app/files/FileHelper.h"
#include "app/settings/SafeAccountInfor.h"
#include "bench/FrameMeter.h"
#include "bench/Subjects.h"
#include "engine/render/Window.h"
#include "features/battle/BattleController.h"
#include "host/desktop/services/DesktopHost.h"
#include "host/desktop/window/GameWindow.h"
#include "journeys/harness/Finder.h"
#include "launch/GameApp.h"
#include "screens/battle/replay/Battle.h"
#include "screens/city/GameWorld.h"
#include "screens/city/map/MainMap.h"
#include "support/Folders.h"
#include "support/Stage.h"

#include <GLES2/gl2.h>

namespace bench {

using namespace support;
using namespace std::chrono_literals;

namespace {

constexpr int kMeasuredFrames = 400, kWarmUpFrames = 10, kStillFrames = 70, kFramesPerStroll = 120;
constexpr int kCrowdRounds = 5, kFramesPerCrowd = 24;
constexpr size_t kFullSide = 9;
constexpr double kPatienceMs = 60'000;

Finder startButton() {
    return picture("base_button_start_game_normal.png");
}

void repeatUntil(const std::function<bool()>& done, const std::string& what, const std::function<void()>& frame) {
    for (const Stopwatch watch; !done(); frame())
        if (watch.milliseconds() > kPatienceMs)
            throw std::runtime_error("Waited in vain for " + what + ".");
}

struct Host : DesktopHost {
    explicit Host(Profile profile) : DesktopHost({assetsDir(), profile, kAccount}) {
        using enum std::filesystem::copy_options;
        std::filesystem::create_directories(installPath() / kResourceFolder);
        std::filesystem::copy(profile / kAddressFolder, installPath() / kResourceFolder, recursive | skip_existing);
    }
};

/// The game on a stepped clock, logged in and standing in the city.
class Client : public Stage {
public:
    explicit Client(Profile profile) : m_host(profile) {
        director.purge();
        GameApp::applicationDidFinishLaunching(director.frameSize());
        waitFor(startButton());
        tapOn(caption("BTxt_NO"_key));
        tapOn(startButton());
        const auto loaded = node<GameWorld>([](const GameWorld& world) { return !world.isLoading(); });
        m_map = static_cast<GameWorld&>(waitFor(loaded)).sceneMap();
    }
    ~Client() override {
        m_map = nullptr;
        GameApp::shutDown();
    }

    /// The servers answer in real time, so the frames of a wait are paced.
    void waitUntil(const std::function<bool()>& done, const std::string& what) {
        repeatUntil([&] { return !director.isChangingScene() && done(); }, what,
                    [&] {
                        std::this_thread::sleep_for(5ms);
                        step();
                    });
    }

    Node& waitFor(const Finder& finder) {
        waitUntil([&] { return finder.find() != nullptr; }, finder.description());
        return *finder.find();
    }

    void drawFrames(int count) {
        for (int i = 0; i < count; ++i) {
            step();
            director.draw();
            glFinish();
        }
    }

    void showPlayers(int count) {
        SafeAccountInfor::setCurrentPlayersAmount(count);
        post(notify::kMaxShowCountOfPlayerChanged);
        waitUntil([&] { return m_map->crowd().GetCurrentPlayerCount() == count; }, "the other players");
    }

    /// To be called before each frame.
    void keepEveryoneWalking() {
        if (m_walkedFrames++ % kFramesPerStroll == 0)
            request(kStroll);
        Player& hero = *m_map->crowd().mainPlayer();
        if (hero.isWalking())
            return;
        const Vec2 goal(hero.position().x < (kHeroLeft + kHeroRight) / 2 ? kHeroRight : kHeroLeft, hero.position().y);
        hero.setPath({goal});
        m_map->crowd().PetFollowMove(hero.dbId, goal);
    }

private:
    void tapOn(const Finder& finder) {
        waitFor(finder);
        drawFrames(1);
        run(1);
        tap(pointOnScreen(waitFor(finder)).value(), 0.1f);
    }

    Host m_host;
    Ptr<MainMap> m_map;
    int m_walkedFrames = 0;
};

// After each ordinary frame comes one so short that no tick falls due in it.
void countIdleAllocations(Client& client) {
    const auto allocationsIn = [&](Clock::Duration length) {
        const size_t before = allocationCount();
        client.clock.advance(length);
        client.director.update();
        client.director.draw();
        glFinish();
        return static_cast<double>(allocationCount() - before);
    };
    double withTicks = 0, between = 0;
    for (int i = 0; i < kStillFrames; ++i) {
        withTicks += allocationsIn(Stage::kFrame);
        between = std::max(between, allocationsIn(1us));
    }
    report("idle_allocations", between);
    report("mean_allocations_with_ticks", withTicks / kStillFrames);
}

void walkThroughCity(Client& client) {
    FrameMeter meter(client);
    for (int i = 0; i < kMeasuredFrames; ++i) {
        client.keepEveryoneWalking();
        meter.measureFrame();
    }
    meter.reportAs("city");
}

void watchBattle(Client& client) {
    request(kFight);
    const BattleScript& script = battleController().script;
    client.waitUntil(
        [&] { return script.own.fighters.size() == kFullSide && script.enemy.fighters.size() == kFullSide; },
        "eighteen fighters");
    client.waitUntil([watch = Stopwatch()] { return watch.milliseconds() > 500; }, "the rest of the script");
    const auto battle = Battle::createArena("Mirror", 1);
    Battle::push(battle);
    client.waitFor(node<Battle>());
    client.run(Playback::kIdleFrames * toSeconds(Stage::kFrame));
    client.drawFrames(kWarmUpFrames);

    FrameMeter meter(client);
    for (int i = 0; i < kMeasuredFrames; ++i)
        meter.measureFrame();
    if (battle->playback().isOver())
        throw std::runtime_error("The battle was too short to be measured.");
    meter.reportAs("battle");
    client.screenshot("bench-battle");

    repeatUntil([&] { return battle->playback().isOver(); }, "the battle's end",
                [&] {
                    client.run(2);
                    client.drawFrames(1);
                });
}

} // namespace

void playCityAndBattle(Profile profile) {
    Client client(profile);
    client.showPlayers(kCityPlayers);
    client.run(10);
    client.drawFrames(kWarmUpFrames);
    countIdleAllocations(client);
    walkThroughCity(client);
    client.screenshot("bench-city");
    watchBattle(client);
    report("peak_mb", peakResidentMegabytes());
}

// With the hero's own pair, 9 and 99 other players make 20 and 200 figures.
void growCrowd(Profile profile) {
    Client client(profile);
    FrameMeter meter(client);
    const auto ownTimeWith = [&](int players) {
        client.showPlayers(players);
        Samples times;
        for (int i = 0; i < kFramesPerCrowd; ++i) {
            client.keepEveryoneWalking();
            times.push_back(meter.measureFrame());
        }
        // One frame in three holds the map's tick, so the median frame would leave the walking out.
        Samples triples;
        for (size_t i = 0; i + 2 < times.size(); i += 3)
            triples.push_back(times[i] + times[i + 1] + times[i + 2]);
        return median(triples);
    };
    Samples ratios;
    for (int round = 0; round < kCrowdRounds; ++round) {
        const double few = ownTimeWith(kCrowdPlayers / 10);
        ratios.push_back(ownTimeWith(kCrowdPlayers) / few);
    }
    report("crowd_growth", median(ratios));
    client.screenshot("bench-crowd");
}

void reachStartMenu(Profile profile) {
    const auto window = Window::open("Tarnvale", kDesignSize, Window::Mode::OffScreen);
    if (!window)
        throw std::runtime_error("There is no off-screen GL context.");
    Host host(profile);
    GameWindow game(*window, host);
    repeatUntil([] { return startButton().find() != nullptr; }, "the start menu", [&] { game.runFrame(); });
    glFinish();
    request(kAtStartMenu);
}

void openEmptyWindow(Profile) {
    const auto window = Window::open("Empty", kDesignSize, Window::Mode::OffScreen);
    if (!window)
        throw std::runtime_error("There is no off-screen GL context.");
    glClear(GL_COLOR_BUFFER_BIT);
    window->present();
    glFinish();
    report("empty_window_mb", peakResidentMegabytes());
}

} // namespace bench
