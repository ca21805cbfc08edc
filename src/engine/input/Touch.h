// The finger, the nodes that ask for it, and the dispatcher that decides who gets it.
#pragma once

#include "engine/base/Clock.h"
#include "engine/scene/Node.h"

#include <chrono>
#include <optional>

namespace engine {

/// Posted before a button's or another control's callback: the player is not idle.
inline constexpr std::string_view kPlayerInput = "engine_player_input";

/// A second tap within this time of the first belongs to the same gesture, whatever now lies under it. A hand's double
/// tap comes 80 to 250 ms apart, and a tap meant for what just showed comes a third of a second after it or later.
inline constexpr std::chrono::milliseconds kDoubleTapTime{300};

/// In world points.
struct Touch {
    Vec2 location, previous, start;

    Vec2 delta() const { return location - previous; }
};

/// Which of the touches that reach a node it claims: a modal window claims every one while it is shown, whatever its
/// own controls do with it; anything else claims those its onTouchBegan says.
enum class Claims { Every, Own };

/// A node that is asked about touches while they are enabled and it is on stage, wherever they land.
///
/// A finger lands where it is, not where the player looked, so the second tap of a double tap falls on whatever the
/// first one uncovered. For the double tap's time after a modal window (a node that claims every touch) closes or
/// hides, a press that begins is not offered to what the window lay over: the nodes asked after it, of its own scene,
/// or of every scene for a window that lies outside them all, as the global layers do. Nodes that take touches anew
/// meanwhile, and those asked before the window, are offered it as ever.
class TouchNode : public Node {
public:
    ~TouchNode() override;

    /// Starts asking the node about touches at a priority. The only way to begin, so that no node takes touches
    /// without saying which it claims.
    void takeTouches(int priority, Claims claims);
    bool isTouchEnabled() const { return m_touchEnabled; }
    /// Stops and resumes what takeTouches began.
    void setTouchEnabled(bool enabled);
    int touchPriority() const { return m_touchPriority; }
    /// The lower number is asked first; among equals, the one that registered or changed its priority last.
    void setTouchPriority(int priority);
    /// Whether a claimed touch is kept from those asked later. True at first.
    bool swallowsTouches() const { return m_swallowsTouches; }
    void setSwallowsTouches(bool swallows) { m_swallowsTouches = swallows; }
    /// For what is meant to be caught the moment it shows or while it moves, as a prize that hops: it is spared what
    /// keeps the second tap of a double tap from what the first one brought or uncovered.
    void takePressesAtOnce() { m_atOnce = true; }
    bool takesPressesAtOnce() const { return m_atOnce; }

protected:
    /// True claims the touch, and only then do the other three follow. A node that claims every touch is asked only
    /// while it is shown, and what it answers does not change its claim.
    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}

private:
    friend struct TouchDispatcher;

    void stageChanged() final;
    bool claimsBegan(const Touch& touch);
    bool isUncovered(Clock::Duration now) const;
    /// Whether it is a modal window that the player could see.
    bool coversWhenGone() const { return m_claims == Claims::Every && (m_seenShown || isShown()); }

    int m_touchPriority = 0;
    Claims m_claims = Claims::Own;
    bool m_touchEnabled = false, m_swallowsTouches = true, m_claimsTouch = false, m_atOnce = false;
    /// Whether it was shown when the dispatcher last looked.
    bool m_seenShown = false;
    /// When a modal window that lay over it last went.
    std::optional<Clock::Duration> m_uncoveredAt;
};

/// Follows one finger. Registrations made or dropped during a call apply after it.
struct TouchDispatcher {
    static void begin(Vec2 location);
    static void move(Vec2 location);
    static void end(Vec2 location);
    static void cancel();
    /// Once a frame, and before a touch begins: notes the modal windows that have hidden.
    static void watch();
    /// Whether a modal window went too lately for what it lay over to take a press.
    static bool isSettling();

private:
    friend class TouchNode;

    static void deliver(void (TouchNode::*phase)(const Touch&), bool last);
    static void uncoverBeneath(const TouchNode& window);
};

} // namespace engine
