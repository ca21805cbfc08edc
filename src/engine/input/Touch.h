// The finger, the nodes that ask for it, and the dispatcher that decides who gets it.
#pragma once

#include "engine/base/Clock.h"
#include "engine/scene/Node.h"

#include <chrono>

namespace engine {

/// Posted before a button's or another control's callback: the player is not idle.
inline constexpr std::string_view kPlayerInput = "engine_player_input";

/// A second tap within this time and reach of the first belongs to the same gesture, whatever now lies under it. A
/// hand's double tap comes 80 to 250 ms apart, and a tap meant for what just showed comes a third of a second after it
/// or later. A touch that ends beyond the reach of where it began is a drag, and no first tap.
inline constexpr std::chrono::milliseconds kDoubleTapTime{300};
/// In world points: about a fingertip.
inline constexpr float kDoubleTapReach = 40;

/// In world points.
struct Touch {
    Vec2 location, previous, start;
    /// Whether it began within the double tap's time and reach of the last lift, as the second tap of a double tap.
    bool secondTap = false;

    Vec2 delta() const { return location - previous; }
};

/// Which of the touches that reach a node it claims: a modal window claims every one while it is shown, whatever its
/// own controls do with it; anything else claims those its onTouchBegan says.
enum class Claims { Every, Own };

/// A node that is asked about touches while they are enabled and it is on stage, wherever they land.
///
/// A finger lands where it is, not where the player looked, so the second tap of a double tap falls on whatever the
/// first one uncovered, enabled or brought. So a press within the double tap's time and reach of the last lift goes no
/// further than that touch went: it stops at the first shown node that was not offered it, old or new: the map beneath
/// a dialog that the first tap closed, a table that it enabled again, a window that it opened, or a whole scene that it
/// brought back. Only when everything that the first tap was offered stands as it did, the node that kept it from the
/// rest included, has nothing been uncovered. Then what was shown beyond that node is offered the second tap too, as a
/// button of another menu just beside the first, as far as all that was shown beyond it stands as it did, in the order
/// the first tap asked it: one that has gone, hidden, stopped taking touches or changed may have lain over what comes
/// after it, so the second tap stops there, as it does at the map beneath them, which cannot tell. A press beyond the
/// reach is a tap of its own, however soon it comes.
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
    /// For what is meant to be caught the moment it shows or while it moves, as a prize that hops: it is offered the
    /// second tap of a double tap as any other.
    void takePressesAtOnce() { m_atOnce = true; }
    bool takesPressesAtOnce() const { return m_atOnce; }

protected:
    /// Whether all of it that a finger could reach is as it was at that time. A node that cannot tell says no, and so
    /// keeps the second tap of a double tap from going beyond it.
    virtual bool standsAsAt(Clock::Duration) const { return false; }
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

    int m_touchPriority = 0;
    Claims m_claims = Claims::Own;
    bool m_touchEnabled = false, m_swallowsTouches = true, m_claimsTouch = false, m_atOnce = false;
    /// Touches are counted from the first: the last that it was offered while shown.
    uint64_t m_offeredTouch = 0;
};

/// Follows one finger. Registrations made or dropped during a call apply after it.
struct TouchDispatcher {
    static void begin(Vec2 location);
    static void move(Vec2 location);
    static void end(Vec2 location);
    static void cancel();
    /// Whether a press there now would be the second tap of a double tap, and go no further than the first.
    static bool isSecondTap(Vec2 location);
    /// Forgets the last touch, as when everything on stage goes, so that the next press is a tap of its own.
    static void forgetLastTouch();

private:
    /// Whether the last touch was swallowed, and all that it was offered stands as it did then. What it passed over is
    /// weighed only as far as a second tap goes, since a node asked after the one that tap reaches, as the map's
    /// walking that cannot tell, has no say in it.
    static bool lastOfferStands();
    /// What the last touch passed over, in the order asked, up to the first node that no longer stands as it did. A
    /// copy, since a callback during a touch may forget the last one.
    static std::vector<Weak<TouchNode>> passedOverStanding();
    /// Taking touches, on stage, shown, and as it was at the last touch.
    static bool standsAsOffered(const Weak<TouchNode>& node);
    static void deliver(void (TouchNode::*phase)(const Touch&), bool last);
};

} // namespace engine
