#include "ui/ReplyWait.h"

#include "net/servers/ServerConnection.h"
#include "ui/GlobalUIController.h"

namespace game::ui {
namespace {

constexpr std::string_view kTimerName = "replyWait";

} // namespace

void awaitReply(Node& screen, std::function<void()> release, TextKey word) {
    // A running timer keeps the time it has waited, and the new press deserves the whole reply time.
    screen.unschedule(kTimerName);
    screen.scheduleOnce(kTimerName, std::chrono::duration<float>(ServerConnection::kReplyTimeout).count(),
                        [release = std::move(release), word](float) {
                            release();
                            globalUi().showSimpleTextToastByConfigTxt(word, kRed);
                        });
}

void replyCame(Node& screen) {
    screen.unschedule(kTimerName);
}

bool isAwaitingReply(const Node& screen) {
    return screen.isScheduled(kTimerName);
}

} // namespace game::ui
