/*
 * Checks the calendar arithmetic and the game clock that runs on it. The fixture drives both
 * through a stepped clock, so the tests decide how much time passes, and it records the listener's
 * logins and elapsed times.
 */
#include "net/time/GameClock.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using namespace std::chrono_literals;
using protocol::SCommunityTimeInfo;
using std::chrono::milliseconds;

// 2000 has a 29 February and 2100 has none. The last case crosses two month ends: 29 April plus 40
// days is 8 June.
TEST(CalendarTime, CarriesAcrossMonthsAndLeapYears) {
    const struct {
        CalendarTime from;
        milliseconds added;
        CalendarTime to;
    } cases[] = {
        {{2016, 2, 28, 23, 59, 59, 500}, 1500ms, {2016, 2, 29, 0, 0, 1, 0}},
        {{2015, 2, 28, 23, 59, 59, 500}, 1500ms, {2015, 3, 1, 0, 0, 1, 0}},
        {{2000, 2, 28}, 24h, {2000, 2, 29}},
        {{2100, 2, 28}, 24h, {2100, 3, 1}},
        {{2013, 12, 31, 23, 59, 59, 999}, 1ms, {2014, 1, 1}},
        {{2024, 4, 29, 12}, 40 * 24h + 100s, {2024, 6, 8, 12, 1, 40}},
    };
    for (auto [time, added, expected] : cases) {
        time.AddSeconds(added);
        EXPECT_EQ(time, expected) << "towards " << ReceiveSystem(expected).date;
    }
}

// Fields out of range fall back one by one: hour 25 becomes 0, and month 13 with day 32 becomes 1
// January. A date of 0, or UINT32_MAX in either half, leaves the time as it was.
TEST(CalendarTime, CorrectsAServerTimeFieldByField) {
    const CalendarTime before{2013, 4, 2, 17, 7, 30};
    const std::pair<SCommunityTimeInfo, CalendarTime> cases[] = {
        {{20140105, 80309}, {2014, 1, 5, 8, 3, 9}},
        {{20240531, 250000}, {2024, 5, 31}},
        {{100001332, 126060}, {1970, 1, 1, 12, 0, 0}},
        {{0, 120000}, before},
        {{UINT32_MAX, 120000}, before},
        {{20240531, UINT32_MAX}, before},
    };
    for (const auto& [sent, expected] : cases) {
        CalendarTime time = before;
        time.Transform(sent);
        EXPECT_EQ(time, expected) << sent.date << ' ' << sent.time;
    }
    EXPECT_EQ(FillSystem({19991231, 235958}), (CalendarTime{2000, 1, 1, 23, 59, 58}));
}

class GameClock : public testing::Test {
protected:
    GameClock() {
        clock.setListener({[this] { ++logins; }, [this](milliseconds elapsed, float) { heard.push_back(elapsed); }});
    }

    // The clock must move before the tick, which reads the time that has passed from it.
    void frame(Clock::Duration length) {
        time.advance(length);
        clock.tick(toSeconds(length));
    }

    SteppedClock time;
    CGameClock clock;
    int logins = 0;
    std::vector<milliseconds> heard;
};

TEST_F(GameClock, RunsOnlyFromTheFirstServerTimeOfALoginUntilTheLogout) {
    frame(5s);
    EXPECT_EQ(clock.timeInfo(), (SCommunityTimeInfo{20130402, 170730}));

    clock.SetServerTime({20240531, 100000});
    // Ignored, because the login already has its time. The 100 s count from 10:00:00 to 10:01:40,
    // where Clear() freezes the calendar.
    clock.SetServerTime({20250101, 0});
    frame(100s);
    clock.Clear();
    frame(7s);
    EXPECT_EQ(clock.timeInfo(), (SCommunityTimeInfo{20240531, 100140}));

    clock.SetServerTime({20250101, 0});
    frame(1s);
    EXPECT_EQ(clock.timeInfo(), (SCommunityTimeInfo{20250101, 1}));
    EXPECT_EQ(logins, 2);
    EXPECT_THAT(heard, testing::ElementsAre(100s, 1s));
}

TEST_F(GameClock, NeitherDriftsNorFollowsTheDevicesTimeOfDay) {
    clock.SetServerTime({20240531, 100000});
    time.setWallTime(Clock::wallTime() + 5h);
    for (int i = 0; i < 3600; ++i)
        frame(16667us);
    // 3600 frames of 16667 us make 60.0012 s. Cutting each frame to 16 ms would lose over two
    // seconds.
    EXPECT_EQ(clock.now(), (CalendarTime{2024, 5, 31, 10, 1, 0, 1}));
}

TEST_F(GameClock, TimeInTheBackgroundIsReportedWithTheNextFrame) {
    clock.SetServerTime({20240531, 100000});
    time.advance(180s);
    // Moves the calendar but tells the listener nothing; the next tick reports 180 s and 20 ms as
    // one span.
    clock.advance();
    EXPECT_EQ(clock.timeInfo().time, 100300u);
    EXPECT_TRUE(heard.empty());

    frame(20ms);
    EXPECT_THAT(heard, testing::ElementsAre(180020ms));
}

} // namespace
} // namespace game
