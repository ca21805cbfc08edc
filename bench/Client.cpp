/*
 * Drives the real game from its launch to a loaded city, and then frame by frame for the subjects
 * that measure it. Waits end in repeatUntil(), which throws when its patience runs out. Frames go
 * through step() or drawInRealTime(), which share m_lastFrame so that time spent in stepped frames
 * is not counted again. For the state of the servers the client asks the runner, over standard
 * output and input.
 */
#include "bench/Client.h"

#include "app/Notify.h"
#include "app/config/GlobalOnlineData.h"
#include "app/files/FileHelper.h"
#include "app/settings/SafeAccountInfor.h"
#include "bench/Measure.h"
#include "engine/io/Http.h"
#include "launch/GameApp.h"
#include "net/NetWorkGloble.h"
#include "screens/city/GameWorld.h"
#include "support/Folders.h"
#include "support/Quiet.h"

#include <GLES2/gl2.h>

#include <sstream>

namespace bench {

using namespace support;
using namespace std::chrono_literals;

namespace {

constexpr double kPatienceMs = 60'000;
constexpr int kFramesPerStroll = 120;

// Each connection takes four numbers: two ports, requests and reply bytes. "5000 7001 12 340 "
// becomes traffic[{5000, 7001}] = {12, 340}, and an empty line gives an empty map.
devserver::TrafficByPort serverTraffic() {
    devserver::TrafficByPort traffic;
    std::istringstream words(ask(kSettle));
    for (std::pair<int, int> ports; words >> ports.first >> ports.second;)
        words >> traffic[ports].requests >> traffic[ports].replyBytes;
    return traffic;
}

} // namespace

// A condition that already holds costs no frame. The limit is checked between frames, so a frame
// that hangs is not cut short.
void repeatUntil(const std::function<bool()>& done, const std::string& what, const std::function<void()>& frame) {
    for (const Stopwatch watch; !done(); frame())
        if (watch.milliseconds() > kPatienceMs)
            throw std::runtime_error("Waited in vain for " + what + ".");
}

Finder startButton() {
    return picture("base_button_start_game_normal.png");
}

Host::Host(Profile profile) : DesktopHost({assetsDir(), profile, kAccount}) {
    using enum std::filesystem::copy_options;
    std::filesystem::create_directories(installPath() / kResourceFolder);
    // Without skip_existing the copy would throw at the first file that is already there.
    std::filesystem::copy(profile / kAddressFolder, installPath() / kResourceFolder, recursive | skip_existing);
}

Client::Client(Profile profile) : m_host(profile) {
    director.purge();
    GameApp::applicationDidFinishLaunching(director.frameSize());
    waitFor(startButton());
    tapOn(caption("BTxt_NO"_key));
    tapOn(startButton());
    // The predicate keeps waitFor() going until loading is over, so the map is taken from a
    // finished world.
    const auto loaded = node<GameWorld>([](const GameWorld& world) { return !world.isLoading(); });
    m_map = static_cast<GameWorld&>(waitFor(loaded)).sceneMap();
    // A player closes the day's notice at once; open, it would cover the city that is measured.
    GlobalOnlineData::GetInstance().dailyAnnouncementShown = true;
}

Client::~Client() {
    // Members are destroyed after this body, so the map would otherwise be held beyond the
    // shutdown.
    m_map = nullptr;
    GameApp::shutDown();
}

void Client::step() {
    Stage::step();
    m_lastFrame = std::chrono::steady_clock::now();
}

void Client::waitUntil(const std::function<bool()>& done, const std::string& what) {
    // During a change of scene `done` is not even called, so no condition is judged on a scene
    // that is about to go.
    repeatUntil([&] { return !director.isChangingScene() && done(); }, what,
                [&] {
                    std::this_thread::sleep_for(5ms);
                    step();
                });
}

Node& Client::waitFor(const Finder& finder) {
    waitUntil([&] { return finder.find() != nullptr; }, finder.description());
    return *finder.find();
}

void Client::tapOn(const Finder& finder) {
    waitFor(finder);
    drawFrames(1);
    run(1);
    // The node is looked up again because the frame and the second of game time since the first
    // find may have moved or replaced it.
    tap(pointOnScreen(waitFor(finder)).value(), 0.1f);
}

void Client::drawFrames(int count) {
    for (int i = 0; i < count; ++i) {
        step();
        director.draw();
        glFinish();
    }
}

void Client::drawInRealTime() {
    const auto now = std::chrono::steady_clock::now();
    // std::exchange() stores this moment and yields the former one, so successive calls cover real
    // time without a gap: 16 ms after the last frame, the clock moves by 16 ms.
    clock.advance(std::chrono::duration_cast<engine::Clock::Duration>(now - std::exchange(m_lastFrame, now)));
    director.update();
    director.draw();
    glFinish();
}

bool Client::isQuiet() {
    // The local check comes first, since asking the runner blocks until its line is back.
    if (engine::Http::pendingCount() != 0)
        return false;
    const auto traffic = serverTraffic();
    return std::ranges::all_of(
        game::CNetWorkGloble::sharedNetWork().connections(),
        [&](const game::ServerConnection* each) { return support::isQuiet(each->client(), traffic); });
}

uint64_t Client::requestsSent() {
    uint64_t count = 0;
    for (const game::ServerConnection* connection : game::CNetWorkGloble::sharedNetWork().connections())
        count += connection->client().traffic().requestsQueued;
    return count;
}

void Client::showPlayers(int count) {
    SafeAccountInfor::setCurrentPlayersAmount(count);
    post(notify::kMaxShowCountOfPlayerChanged);
    // The count must match exactly, so a number that the city cannot supply ends in the exception
    // of repeatUntil().
    waitUntil([&] { return m_map->crowd().GetCurrentPlayerCount() == count; }, "the other players");
}

void Client::keepEveryoneWalking() {
    // Due on the first call and then on every 120th: frames 0, 120, 240.
    if (m_walkedFrames++ % kFramesPerStroll == 0)
        request(kStroll);
    Player& hero = *m_map->crowd().mainPlayer();
    if (hero.isWalking())
        return;
    // The hero turns to whichever end is farther. Between 100 and 500, say, the middle is 300, so
    // from 120 he goes to 500.
    const Vec2 goal(hero.position().x < (kHeroLeft + kHeroRight) / 2 ? kHeroRight : kHeroLeft, hero.position().y);
    hero.setPath({goal});
    m_map->crowd().PetFollowMove(hero.dbId, goal);
}

} // namespace bench
