// An invisible touch area that tells a single tap from a double one.
#pragma once

#include "app/Prelude.h"
#include "engine/base/Clock.h"
#include "engine/input/Touch.h"

namespace game {

class TouchDelegateSingle;

class TouchDelegateSingleListener {
public:
    /// True takes the touch wherever it lands.
    virtual bool TouchDelegateSingle_TouchBegin_Pre(TouchDelegateSingle&, const Touch&) { return false; }
    virtual void TouchDelegateSingle_TouchBegin(TouchDelegateSingle&, const Touch&) {}
    /// In place of the begin, for the second tap.
    virtual void TouchDelegateSingle_TouchDouble(TouchDelegateSingle&, const Touch&) {}
    virtual void TouchDelegateSingle_TouchMoved(TouchDelegateSingle&, const Touch&) {}
    virtual void TouchDelegateSingle_TouchEnded(TouchDelegateSingle&, const Touch&) {}
    virtual void TouchDelegateSingle_TouchCancelled(TouchDelegateSingle&, const Touch&) {}

protected:
    ~TouchDelegateSingleListener() = default;
};

/// The area is centred on the node's position, whatever its anchor and scale.
class TouchDelegateSingle : public TouchNode {
public:
    TouchDelegateSingle() { takeTouches(0, Claims::Own); }

    /// The listener is one of the node's ancestors, which are held while it is called.
    void SetListener(TouchDelegateSingleListener* listener) { m_listener = listener; }
    /// Refuses new touches without giving up one in progress or its turn among equals.
    void SetTouchEnable(bool enabled) { m_accepting = enabled; }
    /// 0, or -1 when nothing changed.
    int SetTouchPrioritySwallow(int priority, bool swallow);
    void SetTouchSize(Size size) { m_touchSize = size; }

    bool IsTouchMe(const Touch& touch) const;
    bool IsDoubleTouch() const { return m_isDouble; }

protected:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    using Phase = void (TouchDelegateSingleListener::*)(TouchDelegateSingle&, const Touch&);
    void tell(Phase phase, const Touch& touch);

    TouchDelegateSingleListener* m_listener = nullptr;
    Size m_touchSize{50, 50};
    /// A slot's own, longer than the kit's double tap: a second tap within it of the first is a double one.
    std::chrono::milliseconds m_doubleTapInterval{500};
    std::optional<Clock::Duration> m_lastTouch;
    bool m_accepting = true, m_isDouble = false;
};

} // namespace game
