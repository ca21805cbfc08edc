// What the passing of the game's time sets off: connection dialogs, count-downs, sitting down, the half-hourly vim.
#pragma once

#include <chrono>

namespace game {

struct CalendarTime;

/// Hears the game's clock, so nothing happens between a logout and the next login.
class TimedEvents {
public:
    /// For every login, once the server's time is known.
    void start();
    void tick(std::chrono::milliseconds elapsed, float dt);

private:
    void askForVimGrant(const CalendarTime& now);

    /// The half hour of the login, then the last one whose vim was asked for.
    int m_settledHalfHour = 0;
};

} // namespace game
