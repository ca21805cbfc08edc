/*
 * Queues mouse changes in report() and passes them on in deliver(), which holds a release back
 * until its press has lasted kShortestPress.
 */
#include "host/desktop/window/Finger.h"

namespace game {

void Finger::report(TouchPhase phase, Vec2 pixel) {
    // Drops a press while the button is down, and a move or release while it is up.
    if (m_buttonDown == (phase == TouchPhase::Began))
        return;
    m_buttonDown = phase == TouchPhase::Began || phase == TouchPhase::Moved;
    m_waiting.emplace_back(phase, pixel);
}

void Finger::deliver(Clock::Duration lastUpdate) {
    for (; !m_waiting.empty(); m_waiting.pop_front()) {
        const auto [phase, pixel] = m_waiting.front();
        // The release stays at the front and what follows waits behind it: pressed at 100 ms, it
        // goes out once lastUpdate reaches 160 ms.
        if (phase == TouchPhase::Ended && lastUpdate - m_pressedAt < kShortestPress)
            return;
        if (phase == TouchPhase::Began)
            m_pressedAt = Clock::now();
        m_receiver(phase, pixel);
    }
}

} // namespace game
