#include "ui/ReplyWait.h"

#include "Kit.h"
#include "support/Toasts.h"

namespace game {
namespace {

using support::red;
using support::takeToasts;
using testing::ElementsAre;

/// The servers' reply time is ten seconds.
constexpr float kShortOfTheReplyTime = 9.9f, kPastIt = 0.2f, kLongAfter = 30;

class ReplyWaits : public Kit {
protected:
    int released = 0;
    std::function<void()> release = [this] { ++released; };
};

/// A screen's wait lapses once, with its word, a whole reply time after the last press; a reply ends it.
TEST_F(ReplyWaits, AScreensWaitLapsesOnceAfterTheLastPressUnlessTheReplyComes) {
    const auto screen = scene().addChild(make<Node>());
    ui::awaitReply(*screen, release);
    run(kShortOfTheReplyTime);
    ui::awaitReply(*screen, release);
    run(kShortOfTheReplyTime);
    EXPECT_EQ(released, 0) << "the second press waits the whole time again";
    run(kPastIt);
    EXPECT_EQ(released, 1);
    EXPECT_THAT(takeToasts(), ElementsAre(red("warningUnknow"_key)));
    run(kLongAfter);
    EXPECT_EQ(released, 1);

    ui::awaitReply(*screen, release, "ConnectServerFailed"_key);
    ui::replyCame(*screen);
    run(kLongAfter);
    EXPECT_EQ(released, 1);
}

/// A controller's wait lapses the same way, and ends with its holder, also when a fresh holder takes its place.
TEST_F(ReplyWaits, AControllersWaitEndsWithItsHolder) {
    ui::ReplyWait wait;
    wait.begin(release, "ConnectServerFailed"_key);
    EXPECT_TRUE(wait.isRunning());
    run(kShortOfTheReplyTime + kPastIt);
    EXPECT_EQ(released, 1);
    EXPECT_FALSE(wait.isRunning());
    EXPECT_THAT(takeToasts(), ElementsAre(red("ConnectServerFailed"_key)));

    wait.begin(release);
    wait = ui::ReplyWait();
    ui::ReplyWait taken;
    taken.begin(release);
    ui::ReplyWait holder = std::move(taken);
    holder.end();
    { ui::ReplyWait().begin(release); }
    run(kLongAfter);
    EXPECT_EQ(released, 1);
}

} // namespace
} // namespace game
