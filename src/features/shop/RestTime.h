// The time between two of the server's dates, for count-downs.
#pragma once

#include "protocol/records/TimeInfo.h"

#include <chrono>

namespace game {

struct SVIPRestTime {
    int days = 0, hours = 0, minutes = 0, seconds = 0;

    bool operator==(const SVIPRestTime&) const = default;
};

/// Negative when `end` comes first. A day past its month's last counts on into the next month.
std::chrono::seconds timeBetween(protocol::SCommunityTimeInfo start, protocol::SCommunityTimeInfo end);
/// All zero once the end has passed.
SVIPRestTime calculateRestTime(protocol::SCommunityTimeInfo end, protocol::SCommunityTimeInfo start);

} // namespace game
