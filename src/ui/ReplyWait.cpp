/*
 * Runs a one-shot timer for each locked press: the reply ends it, or it fires and gives the lock
 * back. A screen keeps the timer under a fixed name on its own node, while a ReplyWait holds a
 * task that it hands to the Scheduler.
 */
#include "ui/ReplyWait.h"

#include "engine/scene/Node.h"
#include "net/servers/ServerConnection.h"
#include "ui/GlobalUIController.h"

namespace game::ui {
namespace {

constexpr std::string_view kTimerName = "replyWait";
constexpr float kReplySeconds = std::chrono::duration<float>(ServerConnection::kReplyTimeout).count();

TickCallback lapse(std::function<void()> release, TextKey word) {
    return [release = std::move(release), word](float) {
        release();
        if (word != kNoWord)
            globalUi().showSimpleTextToastByConfigTxt(word, kRed);
    };
}

} // namespace

void awaitReply(Node& screen, std::function<void()> release, TextKey word) {
    // A running timer keeps the time it has waited, and the new press deserves the whole reply time.
    screen.unschedule(kTimerName);
    screen.scheduleOnce(kTimerName, kReplySeconds, lapse(std::move(release), word));
}

void replyCame(Node& screen) {
    screen.unschedule(kTimerName);
}

ReplyWait& ReplyWait::operator=(ReplyWait&& other) noexcept {
    if (this != &other) {
        // The wait held so far is stopped first, since its timer is out of reach once the pointer
        // is replaced.
        end();
        m_timer = std::exchange(other.m_timer, nullptr);
    }
    return *this;
}

void ReplyWait::begin(std::function<void()> release, TextKey word) {
    end();
    m_timer = make<TimerTask>(nullptr, kTimerName);
    m_timer->set(kReplySeconds, lapse(std::move(release), word), true);
    Scheduler::addTimer(m_timer);
}

void ReplyWait::end() {
    // The member is emptied before the stop, so a second end() does nothing.
    if (const auto timer = std::exchange(m_timer, nullptr))
        timer->stop();
}

} // namespace game::ui
