// The one source of time, readable from any thread.
#pragma once

#include <chrono>

namespace engine {

struct Clock {
    using Duration = std::chrono::microseconds;

    /// Time since some fixed moment; it never runs backwards.
    static Duration now();
    /// The device's date and time, which its owner can change: for showing and stamping, never for measuring.
    static std::chrono::sys_seconds wallTime();
};

constexpr float toSeconds(Clock::Duration duration) {
    return std::chrono::duration<float>(duration).count();
}

/// Towards zero. A count that is not a number reads as 0, and one past an int's range as its nearest end: a hostile
/// server may send either.
int wholeSeconds(float seconds);

/// While one exists, Clock stands still and moves only by advance().
class SteppedClock {
public:
    SteppedClock();
    SteppedClock(const SteppedClock&) = delete;
    SteppedClock& operator=(const SteppedClock&) = delete;
    ~SteppedClock();

    void advance(Clock::Duration duration);
    /// As if the device's owner had set its clock.
    void setWallTime(std::chrono::sys_seconds wallTime);
};

} // namespace engine
