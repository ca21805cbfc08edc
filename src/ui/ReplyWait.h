// The wait of a press whose buttons, or whose lock, hold until the server answers.
#pragma once

#include "app/Prelude.h"
#include "app/text/TextKey.h"
#include "engine/scene/Scheduler.h"

#include <functional>

namespace game::ui {

/// The word of a wait whose lapse gives the buttons back in silence, for a request that may rightly bring no reply.
inline constexpr TextKey kNoWord{};

/// The screen has locked its buttons for a request. Its own unlock, on the reply or on a refusal, calls replyCame;
/// should neither come within the servers' reply time, `release` gives the buttons back and the player reads `word`,
/// so that a silent server never leaves the screen deaf. A wait that was running starts over. It waits while the
/// screen is off stage, as under a replay.
void awaitReply(Node& screen, std::function<void()> release, TextKey word = "warningUnknow"_key);
/// Ends the wait, if one is running; whatever gives the buttons back, or answers the press, calls it.
void replyCame(Node& screen);

/// The same for a lock that belongs to no screen, such as a controller's. It runs in every scene, and ends with the
/// holder; `release` must not depend on where the holder lives, since a move takes the wait along.
class ReplyWait {
public:
    ReplyWait() = default;
    ReplyWait(ReplyWait&& other) noexcept : m_timer(std::exchange(other.m_timer, nullptr)) {}
    ReplyWait& operator=(ReplyWait&& other) noexcept;
    ~ReplyWait() { end(); }

    /// A wait that was running starts over.
    void begin(std::function<void()> release, TextKey word = "warningUnknow"_key);
    void end();
    bool isRunning() const { return m_timer && !m_timer->isStopped(); }

private:
    Ptr<TimerTask> m_timer;
};

} // namespace game::ui
