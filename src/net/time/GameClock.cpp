/*
 * The first server time after a Clear() sets the calendar and starts the clock; advance() then
 * adds the time since the last reading. The same amount gathers in m_unreported until tick()
 * passes it to the listener, so time added by an advance() from another thread is still reported.
 */
#include "net/time/GameClock.h"

namespace game {

using std::chrono::milliseconds;

CGameClock& CGameClock::sharedGameClock() {
    static CGameClock clock;
    return clock;
}

void CGameClock::SetServerTime(protocol::SCommunityTimeInfo serverTime) {
    {
        std::scoped_lock lock(m_mutex);
        if (m_lastReading)
            return;
        // An unset server time changes nothing here, yet the clock still starts, from the time it
        // already held.
        m_time.Transform(serverTime);
        m_lastReading = Clock::now();
    }
    // Called after the lock is released, because the listener may ask for now(), which takes the
    // same mutex.
    if (m_listener.synchronised)
        m_listener.synchronised();
}

void CGameClock::Clear() {
    std::scoped_lock lock(m_mutex);
    m_lastReading.reset();
    // Otherwise the next login would be told of time from before it.
    m_unreported = {};
}

void CGameClock::tick(float dt) {
    advance();
    const auto elapsed = takeElapsed();
    if (elapsed && m_listener.ticked)
        m_listener.ticked(*elapsed, dt);
}

bool CGameClock::isSynchronised() const {
    std::scoped_lock lock(m_mutex);
    return m_lastReading.has_value();
}

CalendarTime CGameClock::now() const {
    std::scoped_lock lock(m_mutex);
    return m_time;
}

void CGameClock::advance() {
    std::scoped_lock lock(m_mutex);
    if (!m_lastReading)
        return;
    // The fraction of a millisecond is left for the next reading, or the calendar would fall behind.
    const auto elapsed = std::chrono::floor<milliseconds>(Clock::now() - *m_lastReading);
    *m_lastReading += elapsed;
    m_time.AddSeconds(elapsed);
    m_unreported += elapsed;
}

std::optional<milliseconds> CGameClock::takeElapsed() {
    std::scoped_lock lock(m_mutex);
    if (!m_lastReading)
        return std::nullopt;
    return std::exchange(m_unreported, {});
}

} // namespace game
