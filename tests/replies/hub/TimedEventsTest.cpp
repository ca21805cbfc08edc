/*
 * Drives the features that act on passing time and checks the requests, posts or dialogs that come
 * out. A test first enters the city at a chosen server time and level, then lets time pass in
 * frames of chosen length. Times are packed as hhmmss, so 120100 is 12:01:00.
 */
#include "net/time/GameClock.h"
#include "protocol/community/AccountMessages.h"
#include "protocol/community/CityMessages.h"
#include "replies/ReplyFixture.h"

namespace game {
namespace {

using namespace protocol;
using testing::ElementsAre;

class GameTime : public ReplyFixture {
protected:
    void enterAt(uint32_t time, uint32_t level) {
        receive(ServerTimeNotice{{20240531, time}});
        state.getCharacterPlayer()->attrib.level = level;
        state.idle.cityEntered = true;
    }

    /// In one frame.
    void pass(int milliseconds) {
        // Both clocks move by the same span, one in milliseconds and the other in seconds, so 1900
        // becomes a tick of 1.9.
        clock.advance(std::chrono::milliseconds(milliseconds));
        CGameClock::sharedGameClock().tick(static_cast<float>(milliseconds) / 1000);
    }
};

TEST_F(GameTime, AnIdlePlayerAboveLevelThirtySitsDownAndIsPolled) {
    enterAt(120100, 30);
    // These 200 seconds at level 30 must not count later, or the next 179 would already send a
    // request.
    pass(200'000);
    state.getCharacterPlayer()->attrib.level = 31;
    pass(179'000);
    state.idle.noteInput();
    pass(179'000);
    EXPECT_THAT(sent.ids(), ElementsAre());

    // With this second the idle time since the last input reaches 180, and the following 20
    // seconds must not repeat the unanswered request.
    pass(1000);
    pass(20'000);
    EXPECT_THAT(sent.ids(), ElementsAre(910048));
    receive(SitReply{kSuccess, SitKind::SitDown});
    pass(15'000);
    pass(14'000);
    EXPECT_THAT(sent.ids(), ElementsAre(910048, 910122));
}

TEST_F(GameTime, VimIsAskedForOnceEachHalfHourAnsweredOrNot) {
    // Starts at 12:29:58, so 1.9 seconds stop just short of the half hour and the ten short frames
    // cross it once.
    enterAt(122958, 20);
    pass(1900);
    EXPECT_THAT(sent.ids(), ElementsAre());
    for (int frame = 0; frame < 10; ++frame)
        pass(100);
    EXPECT_THAT(sent.ids(), ElementsAre(910351));
    pass(30 * 60'000 + 5000);
    EXPECT_THAT(sent.ids(), ElementsAre(910351, 910351));
}

TEST_F(GameTime, ThePeachShowsForItsHour) {
    watch({notify::kShowPeach, notify::kHidePeach});
    // From 09:59:58 the second frame reaches 10:00:00 and shows the peach, the third adds nothing,
    // and the last lands on 11:00:01.
    enterAt(95958, 90);
    pass(1000);
    EXPECT_THAT(takePosts(), ElementsAre());
    pass(1000);
    pass(1000);
    pass(3'600'000);
    EXPECT_THAT(takePosts(), ElementsAre(notify::kShowPeach, notify::kHidePeach));
}

TEST_F(GameTime, TheOnlineAwardCountsDownToOneAnnouncement) {
    watch({notify::kUpdateOnlineAwardTime, notify::kChangeOnlineButton});
    enterAt(120100, 20);
    // The first tick leaves 0.5, the second runs out and changes the button, and the third must
    // stay silent.
    state.onlineAwardCountdown = 1.5f;
    for (int second = 0; second < 3; ++second)
        pass(1000);
    EXPECT_THAT(takePosts(), ElementsAre(notify::kUpdateOnlineAwardTime, notify::kChangeOnlineButton));
}

TEST_F(GameTime, AConnectionDialogWaitsForTheForeground) {
    enterAt(120100, 20);
    net.accountError = net.inBackground = true;
    pass(10);
    EXPECT_TRUE(globalUi().getGlobalDialogNode().children().empty());
    net.inBackground = false;
    pass(10);
    EXPECT_EQ(globalUi().getGlobalDialogNode().children().size(), 1u);
    EXPECT_FALSE(net.accountError);
}

} // namespace
} // namespace game
