// The subjects that play the real client.
#include "bench/Client.h"
#include "bench/FrameMeter.h"
#include "engine/render/Window.h"
#include "features/battle/BattleController.h"
#include "host/desktop/window/GameWindow.h"
#include "screens/battle/replay/Battle.h"

#include <GLES2/gl2.h>

namespace bench {

using namespace support;
using namespace std::chrono_literals;

namespace {

// Set at startup from the environment, hence not constexpr. In a brief run each of these is 1.
const int kMeasuredFrames = repeats(400), kWarmUpFrames = repeats(10), kStillFrames = repeats(70);
/// The crowd's frames are taken in threes.
const int kCrowdRounds = repeats(5), kFramesPerCrowd = repeats(24, 3);
const float kSettlingSeconds = repeats(10);
constexpr size_t kFullSide = 9;

} // namespace

// The request has no answer of its own; the fight shows by the script filling with fighters. The
// battle is left on top of the city, and whoever calls this must take it off again if the city is
// needed.
Ptr<Battle> enterBattle(Client& client) {
    request(kFight);
    const BattleScript& script = battleController().script;
    client.waitUntil(
        [&] { return script.own.fighters.size() == kFullSide && script.enemy.fighters.size() == kFullSide; },
        "eighteen fighters");
    // The fighters being there does not prove that the script is complete, so it gets half a
    // second more. The stopwatch starts when the lambda is made, after the wait above.
    client.waitUntil([watch = Stopwatch()] { return watch.milliseconds() > 500; }, "the rest of the script");
    const auto battle = Battle::createArena("Mirror", 1);
    Battle::push(battle);
    client.waitFor(node<Battle>());
    // The playback's idle frames are passed before the warm-up, so that they do not fall into what
    // is measured afterwards.
    client.run(Playback::kIdleFrames * toSeconds(Stage::kFrame));
    client.drawFrames(kWarmUpFrames);
    return battle;
}

// Two seconds of game time pass for each drawn frame, which brings the end within the patience of
// repeatUntil(). The caller must keep the battle alive meanwhile.
void playToTheEnd(Client& client, const Battle& battle) {
    repeatUntil([&] { return battle.playback().isOver(); }, "the battle's end",
                [&] {
                    client.run(2);
                    client.drawFrames(1);
                });
}

namespace {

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
        // The maximum is kept because a mean would hide a rare case: 7 allocations in one of 70
        // frames would average 0.1.
        between = std::max(between, allocationsIn(1us));
    }
    report("idle_allocations", between);
    report("mean_allocations_with_ticks", withTicks / kStillFrames);
}

void walkThroughCity(Client& client) {
    FrameMeter meter(client);
    for (int i = 0; i < kMeasuredFrames; ++i) {
        // Called outside the measured frame, so that sending the request and setting the hero's
        // path are not in its time.
        client.keepEveryoneWalking();
        meter.measureFrame();
    }
    meter.reportAs("city");
}

void watchBattle(Client& client) {
    // This pointer keeps the battle alive for playToTheEnd(), which only takes a reference.
    const Ptr<Battle> battle = enterBattle(client);
    FrameMeter meter(client);
    for (int i = 0; i < kMeasuredFrames; ++i)
        meter.measureFrame();
    // If the fight had ended, some of the samples would not show it. The check stands before the
    // report, so no figure is sent in that case.
    if (battle->playback().isOver())
        throw std::runtime_error("The battle was too short to be measured.");
    meter.reportAs("battle");
    client.screenshot("bench-battle");
    playToTheEnd(client, *battle);
}

} // namespace

// The city comes first because the battle is not taken off the stage afterwards. The peak is read
// last and so covers both.
void playCityAndBattle(Profile profile) {
    Client client(profile);
    client.showPlayers(kCityPlayers);
    client.run(kSettlingSeconds);
    client.drawFrames(kWarmUpFrames);
    // Counted before keepEveryoneWalking() is first called, while the hero has not been sent
    // anywhere.
    countIdleAllocations(client);
    walkThroughCity(client);
    client.screenshot("bench-city");
    watchBattle(client);
    report("city_and_battle_peak_mb", peakResidentMegabytes());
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
        // Frames of 1, 1 and 4 ms add up to 6, where their median would be 1. Twenty-four frames
        // give eight sums, and an incomplete group at the end is dropped.
        for (size_t i = 0; i + 2 < times.size(); i += 3)
            triples.push_back(times[i] + times[i + 1] + times[i + 2]);
        return median(triples);
    };
    Samples ratios;
    for (int round = 0; round < kCrowdRounds; ++round) {
        const double few = ownTimeWith(kCrowdPlayers / 10);
        // Both crowds are timed within the same round, so a machine that slows down over the run
        // weighs on both sides of the ratio: 2 ms and 12 ms give 6.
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
    // The menu has to be really drawn before it is announced, since the runner takes the time when
    // the line arrives. Its watch has run since before this process was started.
    glFinish();
    request(kAtStartMenu);
}

// No part of the game is set up here, so the figure is the memory of the program with just a
// window and GL. One frame is cleared and presented first, so that what GL takes for it is in the
// peak.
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
