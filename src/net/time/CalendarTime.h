// A date and time taken apart, and its conversions to and from the servers' decimal form.
#pragma once

#include "protocol/records/TimeInfo.h"

#include <chrono>

namespace game {

struct CalendarTime {
    int year = 0, month = 0, day = 0;
    int hour = 0, minute = 0, second = 0, millisecond = 0;

    /// Carries into days, months and years. `elapsed` is not negative.
    void AddSeconds(std::chrono::milliseconds elapsed);
    /// Takes a server's time, putting each field that is out of range back to its start. A date of 0 or -1, or a time
    /// of -1, changes nothing.
    void Transform(protocol::SCommunityTimeInfo info);

    bool operator==(const CalendarTime&) const = default;
};

/// A date before the empty one reads as the empty one; nothing else is checked.
CalendarTime FillSystem(protocol::SCommunityTimeInfo info);
protocol::SCommunityTimeInfo ReceiveSystem(const CalendarTime& time);

} // namespace game
