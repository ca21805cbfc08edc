/*
 * Decides whether a touch belongs to the area and whether it is a second tap, then passes its
 * phases to the listener, if there is one. The kind of tap is settled when the touch begins and
 * holds through its moves and its ending.
 */
#include "ui/widgets/TouchDelegateSingle.h"

#include "ui/widgets/UIUtil.h"

namespace game {

using Listener = TouchDelegateSingleListener;

int TouchDelegateSingle::SetTouchPrioritySwallow(int priority, bool swallow) {
    if (priority == touchPriority() && swallow == swallowsTouches())
        return -1;
    setTouchPriority(priority);
    setSwallowsTouches(swallow);
    return 0;
}

bool TouchDelegateSingle::IsTouchMe(const Touch& touch) const {
    return Rect::centredOn(UIUtil::getNodePositionInWorld(*this), m_touchSize).contains(touch.location);
}

bool TouchDelegateSingle::onTouchBegan(const Touch& touch) {
    if (!m_accepting || !isRunning() || !isShown())
        return false;
    // The listener is asked first and can claim a touch outside the area; without one, only the
    // area counts.
    if (!(m_listener && m_listener->TouchDelegateSingle_TouchBegin_Pre(*this, touch)) && !IsTouchMe(touch))
        return false;
    post(kPlayerInput);

    // Measured from one beginning to the next: taps at 0 and 500 ms make a double, taps at 0 and
    // 501 ms two single ones.
    m_isDouble = m_lastTouch && Clock::now() - *m_lastTouch <= m_doubleTapInterval;
    // A third tap starts afresh.
    m_lastTouch = m_isDouble ? std::nullopt : std::optional(Clock::now());
    tell(m_isDouble ? &Listener::TouchDelegateSingle_TouchDouble : &Listener::TouchDelegateSingle_TouchBegin, touch);
    return true;
}

void TouchDelegateSingle::onTouchMoved(const Touch& touch) {
    tell(&Listener::TouchDelegateSingle_TouchMoved, touch);
}

void TouchDelegateSingle::onTouchEnded(const Touch& touch) {
    tell(&Listener::TouchDelegateSingle_TouchEnded, touch);
}

void TouchDelegateSingle::onTouchCancelled(const Touch& touch) {
    tell(&Listener::TouchDelegateSingle_TouchCancelled, touch);
}

void TouchDelegateSingle::tell(Phase phase, const Touch& touch) {
    if (m_listener)
        (m_listener->*phase)(*this, touch);
}

} // namespace game
