/*
 * Turns the server's dates into moments on one time line, so that their difference holds across
 * days, months and years.
 */
#include "features/shop/RestTime.h"

#include "net/time/CalendarTime.h"

#include <algorithm>

namespace game {
namespace {

using namespace std::chrono;

sys_seconds momentOf(protocol::SCommunityTimeInfo info) {
    constexpr int kLastYear = 9999;
    const CalendarTime time = FillSystem(info);
    // A std::chrono::year holds no more than 32767, so greater years are cut first.
    const year_month month = year(std::min(time.year, kLastYear)) / January + months(time.month - 1);
    // Days are added to the month's first: day 32 of January becomes 1 February.
    return sys_days(month / 1) + days(time.day - 1) + hours(time.hour) + minutes(time.minute) + seconds(time.second);
}

} // namespace

seconds timeBetween(protocol::SCommunityTimeInfo start, protocol::SCommunityTimeInfo end) {
    return momentOf(end) - momentOf(start);
}

SVIPRestTime calculateRestTime(protocol::SCommunityTimeInfo end, protocol::SCommunityTimeInfo start) {
    const seconds left = std::max(timeBetween(start, end), 0s);
    // Each part is the remainder of the next larger one: 90061 seconds give 1, 1, 1 and 1.
    return {static_cast<int>(left / 24h), static_cast<int>(left / 1h % 24), static_cast<int>(left / 1min % 60),
            static_cast<int>(left / 1s % 60)};
}

} // namespace game
