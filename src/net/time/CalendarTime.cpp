/*
 * Dates and times travel as decimal numbers, two digits to a field below the year or hour, and are
 * split into fields or joined again here. Time is added by passing a carry from the milliseconds
 * up to the hours, and the days left over are counted through the calendar one by one.
 */
#include "net/time/CalendarTime.h"

#include <algorithm>

namespace game {
namespace {

using protocol::SCommunityTimeInfo;

constexpr uint32_t kUnset = UINT32_MAX;

// For example, date 20130402 gives 2013, 4 and 2, and time 170730 gives 17, 7 and 30. The
// milliseconds stay 0.
CalendarTime split(SCommunityTimeInfo info) {
    const auto high = [](uint32_t digits) { return static_cast<int>(digits / 10000); };
    const auto middle = [](uint32_t digits) { return static_cast<int>(digits / 100 % 100); };
    const auto low = [](uint32_t digits) { return static_cast<int>(digits % 100); };
    return {high(info.date), middle(info.date), low(info.date), high(info.time), middle(info.time), low(info.time)};
}

uint32_t join(uint32_t high, uint32_t middle, uint32_t low) {
    return high * 10000 + middle * 100 + low;
}

/// Adds to a field that counts up to `limit`, and returns the carry.
int64_t carry(int& field, int64_t amount, int limit) {
    // With a field at 45, an amount of 80 and a limit of 60, the sum is 125: the field becomes 5
    // and 2 is carried.
    const int64_t sum = field + amount;
    field = static_cast<int>(sum % limit);
    return sum / limit;
}

void addDay(CalendarTime& time) {
    using namespace std::chrono;
    // The day is raised even when the test fails. January 31 becomes the invalid January 32, and
    // the lines below turn that into February 1; leap years are left to std::chrono.
    if (year_month_day(year(time.year), month(time.month), day(++time.day)).ok())
        return;
    time.day = 1;
    if (++time.month > 12) {
        time.month = 1;
        ++time.year;
    }
}

} // namespace

void CalendarTime::AddSeconds(std::chrono::milliseconds elapsed) {
    const int64_t seconds = carry(millisecond, elapsed.count(), 1000);
    const int64_t minutes = carry(second, seconds, 60);
    const int64_t hours = carry(minute, minutes, 60);
    for (int64_t days = carry(hour, hours, 24); days > 0; --days)
        addDay(*this);
}

CalendarTime FillSystem(SCommunityTimeInfo info) {
    return split({std::max(info.date, SCommunityTimeInfo::kEmptyDate), info.time});
}

// Milliseconds have no place in this form and are left out.
SCommunityTimeInfo ReceiveSystem(const CalendarTime& time) {
    return {join(time.year, time.month, time.day), join(time.hour, time.minute, time.second)};
}

void CalendarTime::Transform(SCommunityTimeInfo info) {
    if (info.date == 0 || info.date == kUnset || info.time == kUnset)
        return;
    const CalendarTime sent = split(info);
    // A field above its highest value falls back alone, the others stay as sent: month 13 becomes
    // 1.
    const auto checked = [](int value, int highest, int start) { return value > highest ? start : value; };
    *this = {checked(sent.year, 9999, 1970), checked(sent.month, 12, 1),  checked(sent.day, 31, 1),
             checked(sent.hour, 24, 0),      checked(sent.minute, 59, 0), checked(sent.second, 59, 0)};
}

} // namespace game
