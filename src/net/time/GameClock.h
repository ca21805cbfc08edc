// The game's calendar time: the server's at login, and from then on advanced by the time that passes.
#pragma once

#include "app/Prelude.h"
#include "engine/base/Clock.h"
#include "engine/scene/FrameHook.h"
#include "net/time/CalendarTime.h"

#include <functional>
#include <mutex>
#include <optional>

namespace game {

class CGameClock final : public FrameHook {
public:
    /// How the game's timed events hear the clock. Both are called on the GL thread.
    struct Listener {
        /// Once per login, when the server's time has been taken.
        std::function<void()> synchronised;
        /// Every frame from then until Clear(). `elapsed` is how far the calendar has moved since the last call, time
        /// in the background included; `dt` is the frame time.
        std::function<void(std::chrono::milliseconds elapsed, float dt)> ticked;
    };

    static CGameClock& sharedGameClock();

    void setListener(Listener listener) { m_listener = std::move(listener); }

    /// Acts once per login: ignored until the next Clear().
    void SetServerTime(protocol::SCommunityTimeInfo serverTime);
    /// Stops the calendar where it is.
    void Clear();
    void tick(float dt) override;

    // These four may be called from any thread.
    bool isSynchronised() const;
    /// As of the last tick.
    CalendarTime now() const;
    /// The same, as it ends every request.
    protocol::SCommunityTimeInfo timeInfo() const { return ReceiveSystem(now()); }
    /// Brings the calendar up to date and tells no one.
    void advance();

private:
    std::optional<std::chrono::milliseconds> takeElapsed();

    Listener m_listener;
    mutable std::mutex m_mutex;
    CalendarTime m_time{2013, 4, 2, 17, 7, 30};
    /// Empty while not synchronised.
    std::optional<Clock::Duration> m_lastReading;
    std::chrono::milliseconds m_unreported{};
};

} // namespace game
