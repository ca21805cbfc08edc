// The finger, the nodes that ask for it, and the dispatcher that decides who gets it.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Posted before a button's or another control's callback: the player is not idle.
inline constexpr std::string_view kPlayerInput = "engine_player_input";

/// In world points.
struct Touch {
    Vec2 location, previous, start;

    Vec2 delta() const { return location - previous; }
};

/// A node that is asked about touches while they are enabled and it is on stage, wherever they land.
class TouchNode : public Node {
public:
    ~TouchNode() override;

    bool isTouchEnabled() const { return m_touchEnabled; }
    void setTouchEnabled(bool enabled);
    int touchPriority() const { return m_touchPriority; }
    /// The lower number is asked first; among equals, the one that registered or changed its priority last.
    void setTouchPriority(int priority);
    /// Whether a claimed touch is kept from those asked later. True at first.
    bool swallowsTouches() const { return m_swallowsTouches; }
    void setSwallowsTouches(bool swallows) { m_swallowsTouches = swallows; }
    /// Enables touches at a priority.
    void takeTouches(int priority);

protected:
    /// True claims the touch, and only then do the other three follow.
    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}

private:
    friend struct TouchDispatcher;

    void stageChanged() final;

    int m_touchPriority = 0;
    bool m_touchEnabled = false, m_swallowsTouches = true, m_claimsTouch = false;
};

/// Follows one finger. Registrations made or dropped during a call apply after it.
struct TouchDispatcher {
    static void begin(Vec2 location);
    static void move(Vec2 location);
    static void end(Vec2 location);
    static void cancel();

private:
    static void deliver(void (TouchNode::*phase)(const Touch&), bool last);
};

} // namespace engine
