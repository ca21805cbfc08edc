// A window onto larger content that the finger drags along one axis.
#pragma once

#include "engine/input/Touch.h"

namespace engine {

/// Placed by its bottom-left corner; its content size is the window's. It takes touches at priority 0 without
/// swallowing them. Content that is shorter than the window stays at the edge where it starts.
class ScrollView : public TouchNode {
public:
    /// The axis, and the edge where the content starts.
    enum class Flow { LeftToRight, TopDown, BottomUp };

    /// How long content that was dragged past an end takes to come back.
    static constexpr float kSlideSeconds = 0.15f;

    ScrollView(Size size, Flow flow);

    Flow flow() const { return m_flow; }
    /// The parent of all that scrolls.
    Node& content() const { return *m_content; }
    /// The content's length along the axis. The view keeps its distance from the starting edge, as far as it can.
    void setLength(float length);

    /// Where the content's bottom-left corner is in the window, so it runs negative.
    Vec2 contentOffset() const { return m_content->position(); }
    /// At once or over a time. The offset may lie past the ends, and stays there.
    void setContentOffset(Vec2 offset, float seconds = 0);
    /// The nearest offset at which the content can rest.
    Vec2 clampedOffset(Vec2 offset) const;

    /// Where the last touch that it took began, moved or ended, in world points: a cell's touched callback reads it
    /// to tell which part of the cell was hit.
    Vec2 lastTouch() const { return m_lastTouch; }

    void visit(Renderer& renderer, const Transform& parentWorld) override;

protected:
    virtual void onScrolled() {}
    /// A touch that ended without having become a drag, in the content's points.
    virtual void onTapped(Vec2) {}

    /// The part of a vector that lies along the axis.
    Vec2 alongAxis(Vec2 vector) const { return m_flow == Flow::LeftToRight ? Vec2(vector.x, 0) : Vec2(0, vector.y); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch&) override { letGo(); }
    void onExit() override { letGo(); }

private:
    // Children go into content().
    using Node::addChild;
    using Node::place;

    void moveContent(Vec2 offset);
    void stopMoving();
    void trackSpeed(float seconds);
    void letGo() { m_held = false; }
    void coast(float seconds);
    void settle();

    Flow m_flow;
    Ptr<Node> m_content;
    Vec2 m_velocity, m_draggedThisFrame, m_lastTouch;
    bool m_held = false, m_dragged = false;
};

} // namespace engine
