/*
 * Reads time from the system, or from stepped values while g_stepped is set. In stepped mode
 * wallTime() is now() plus a stored offset, so one advance() moves both.
 */
#include "engine/base/Clock.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <ctime>
#include <limits>

namespace engine {

using namespace std::chrono;

namespace {
std::atomic<bool> g_stepped = false;
std::atomic<Clock::Duration> g_steppedNow;
std::atomic<Clock::Duration> g_wallOffset;
} // namespace

int wholeSeconds(float seconds) {
    if (std::isnan(seconds))
        return 0;
    // Clamped as double, which holds both int bounds exactly; as a float the upper one would round
    // to 2147483648, too large for the cast.
    return static_cast<int>(
        std::clamp<double>(seconds, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

Clock::Duration Clock::now() {
    if (g_stepped)
        return g_steppedNow;
    // Unlike the standard steady clock, this one goes on while a phone sleeps, as the servers' time does.
    timespec time{};
    clock_gettime(CLOCK_BOOTTIME, &time);
    return seconds(time.tv_sec) + duration_cast<Duration>(nanoseconds(time.tv_nsec));
}

sys_seconds Clock::wallTime() {
    if (g_stepped)
        return sys_seconds(floor<seconds>(now() + g_wallOffset.load()));
    return floor<seconds>(system_clock::now());
}

SteppedClock::SteppedClock() {
    // Both real times are read before the flag goes up, since afterwards they would come from the
    // stepped values.
    const sys_seconds wallTime = Clock::wallTime();
    g_steppedNow = Clock::now();
    setWallTime(wallTime);
    g_stepped = true;
}

SteppedClock::~SteppedClock() {
    g_stepped = false;
}

void SteppedClock::advance(Clock::Duration duration) {
    g_steppedNow = g_steppedNow.load() + duration;
}

void SteppedClock::setWallTime(sys_seconds wallTime) {
    g_wallOffset = wallTime.time_since_epoch() - g_steppedNow.load();
}

} // namespace engine
