/*
 * Scrolls by moving one child node, whose position is the scroll offset. From touch to rest a
 * scheduled step runs each frame: trackSpeed() while the finger is down, then coast() after it
 * lets go, until settle() ends the step and slides the content back if it lies past an end. A new
 * touch or setContentOffset() first stops any coasting or sliding.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/render/Renderer.h"

namespace engine {

namespace {

constexpr std::string_view kMotion = "scrollMotion";
constexpr int kSlideTag = -0x5C01;

constexpr float kTapTolerance = 8;
/// The share of the finger's movement that the content follows past its ends.
constexpr float kOverscroll = 0.5f;
/// The share of its speed that coasting content has left after one second.
constexpr float kFriction = 0.05f;
constexpr float kRestingSpeed = 40;

} // namespace

ScrollView::ScrollView(Size size, Flow flow) : m_flow(flow), m_content(addChild(make<Node>())) {
    setAnchorIgnored(true);
    setContentSize(size);
    m_content->setContentSize(size);
    setSwallowsTouches(false);
    takeTouches(0, Claims::Own);
}

void ScrollView::setLength(float length) {
    Size size = contentSize();
    (m_flow == Flow::LeftToRight ? size.width : size.height) = length;
    Vec2 offset = contentOffset();
    // Positions are counted from the bottom, so top-down content must drop by what it gains: in a
    // window of 100, growing from 300 to 400 takes y from -200 to -300, and the top stays at 100.
    if (m_flow == Flow::TopDown)
        offset.y -= length - m_content->contentSize().height;
    m_content->setContentSize(size);
    moveContent(m_held ? offset : clampedOffset(offset));
}

Vec2 ScrollView::clampedOffset(Vec2 offset) const {
    // Negative when the content is longer: window 100 and content 300 give -200, so offsets run
    // from -200 to 0.
    const Vec2 spare = contentSize().at({1, 1}) - m_content->contentSize().at({1, 1});
    if (m_flow == Flow::TopDown && spare.y > 0)
        return {0, spare.y};
    return alongAxis(
        {std::clamp(offset.x, std::min(spare.x, 0.f), 0.f), std::clamp(offset.y, std::min(spare.y, 0.f), 0.f)});
}

void ScrollView::setContentOffset(Vec2 offset, float seconds) {
    stopMoving();
    if (seconds <= 0)
        return moveContent(offset);
    const auto slide = [this, from = contentOffset(), offset](float progress) {
        moveContent(lerp(offset, from, 1 - progress));
    };
    runAction(action::tween(seconds, slide), kSlideTag);
}

void ScrollView::moveContent(Vec2 offset) {
    m_content->setPosition(offset);
    onScrolled();
}

void ScrollView::stopMoving() {
    stopAction(kSlideTag);
    m_velocity = m_draggedThisFrame = {};
    // A held finger still needs trackSpeed(), which shares this schedule with coast().
    if (!m_held)
        unschedule(kMotion);
}

void ScrollView::visit(Renderer& renderer, const Transform& parentWorld) {
    const Renderer::Scissor scissor(renderer, (parentWorld * transform()).apply(Rect({}, contentSize())));
    Node::visit(renderer, parentWorld);
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (!isShown() || !containsWorldPoint(touch.location))
        return false;
    stopMoving();
    m_held = true;
    m_dragged = false;
    m_lastTouch = touch.location;
    schedule(kMotion, 0, [this](float seconds) { m_held ? trackSpeed(seconds) : coast(seconds); });
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    m_lastTouch = touch.location;
    if (!m_dragged && distance(touch.start, touch.location) < kTapTolerance)
        return;
    // The first step counts from where the touch began, so the distance spent on the tolerance is
    // not lost.
    const Vec2 from = std::exchange(m_dragged, true) ? touch.previous : touch.start;
    const Vec2 step = alongAxis(toLocal(touch.location) - toLocal(from));
    m_draggedThisFrame += step;

    // Resistance is worked out on the whole distance past the end, so it does not depend on the size of the steps.
    const auto stretch = [this](Vec2 offset, float factor) { return lerp(clampedOffset(offset), offset, factor); };
    // Undoes the resistance, adds the step and applies it anew: 10 past the end stands for 20, a
    // step of 6 makes 26, and 13 shows.
    moveContent(stretch(stretch(contentOffset(), 1 / kOverscroll) + step, kOverscroll));
}

void ScrollView::onTouchEnded(const Touch& touch) {
    letGo();
    m_lastTouch = touch.location;
    if (!m_dragged && distance(touch.start, touch.location) < kTapTolerance && isShown())
        onTapped(m_content->toLocal(touch.start));
}

void ScrollView::trackSpeed(float seconds) {
    // Switching touches off ends a touch without a word.
    if (!isTouchEnabled())
        return letGo();
    // Averages with earlier frames, so a finger that pauses before lifting loses half its speed
    // each frame.
    if (seconds > 0)
        m_velocity = lerp(m_velocity, std::exchange(m_draggedThisFrame, {}) / seconds, 0.5f);
}

void ScrollView::coast(float seconds) {
    if (m_velocity.length() < kRestingSpeed || clampedOffset(contentOffset()) != contentOffset())
        return settle();
    const Vec2 step = m_velocity * seconds;
    // The power makes the slowing independent of the frame rate.
    m_velocity = m_velocity * std::pow(kFriction, seconds);
    moveContent(contentOffset() + step);
}

void ScrollView::settle() {
    unschedule(kMotion);
    if (const Vec2 rest = clampedOffset(contentOffset()); rest != contentOffset())
        setContentOffset(rest, kSlideSeconds);
}

} // namespace engine
