/*
 * Shows a table one page at a time and turns pages by dragging. The table takes no touches itself:
 * this view moves it with the finger, and on release turnPage() picks the page and
 * RunSwitchAction() slides there. m_page is the page to rest on, and m_action refuses new touches
 * until the slide has ended.
 */
#include "ui/widgets/SingleDisplayView.h"

#include "ui/widgets/UIUtil.h"

namespace game {

namespace {
constexpr float kSlideSeconds = 0.2f;
constexpr float kIgnoredOffset = 5;
constexpr std::chrono::milliseconds kFlickTime{200};
constexpr float kFlickOffset = 20;
} // namespace

SingleDisplayView::SingleDisplayView(int touchPriority, SingleDisplayViewDataSource source, Size pageSize,
                                     Direction direction)
    : m_direction(direction) {
    setContentSize(pageSize);
    takeTouches(touchPriority, Claims::Own);
    const auto flow = direction == Direction::Horizontal ? TableView::Flow::LeftToRight : TableView::Flow::TopDown;
    // Shifted by half a page, so the view's position is the middle of the page, as IsTouchMe()
    // expects.
    m_table = place(make<TableView>(pageSize, flow, TableView::Source{pageSize, source.count, source.cellAt}),
                    -pageSize.centre());
    m_table->setTouchEnabled(false);
}

bool SingleDisplayView::IsTouchMe(const Touch& touch) const {
    return Rect::centredOn(UIUtil::getNodePositionInWorld(*this), contentSize()).contains(touch.location);
}

void SingleDisplayView::ReloadData() {
    m_table->reload();
    // The table may have shrunk: page 4 of what are now 3 pages becomes page 2, and an empty table
    // gives 0.
    m_page = std::clamp(m_page, 0, std::max(m_table->count() - 1, 0));
    m_table->setContentOffset(offsetOfPage());
}

bool SingleDisplayView::onTouchBegan(const Touch& touch) {
    if (!m_enabled || !IsTouchMe(touch) || !isShown() || m_action != SwitchAction::Idle)
        return false;
    post(kPlayerInput);
    m_touchBegan = Clock::now();
    m_touchIgnored = false;
    // The listener can still refuse the touch; without one it is taken.
    return !m_listener || m_listener->SingleDisplayView_TouchBegin(*this, touch);
}

void SingleDisplayView::onTouchMoved(const Touch& touch) {
    if (!IsTouchMe(touch))
        return;
    const Vec2 dragged = alongAxis(touch.location - touch.start);
    m_touchIgnored = dragged.length() <= kIgnoredOffset;
    // Reckoned from the resting page and the whole drag, not added up, so a skipped move leaves no
    // error behind.
    if (!m_touchIgnored)
        m_table->setContentOffset(offsetOfPage() + dragged);
    if (m_listener)
        m_listener->SingleDisplayView_TouchMoved(*this, touch);
}

void SingleDisplayView::onTouchEnded(const Touch& touch) {
    // Measured afresh, because moves outside the view are skipped and leave m_touchIgnored out of
    // date.
    if (alongAxis(touch.location - touch.start).length() > kIgnoredOffset)
        RunSwitchAction(turnPage(touch));
    else
        m_table->setContentOffset(offsetOfPage());
    if (m_listener)
        m_listener->SingleDisplayView_TouchEnded(*this, touch);
}

void SingleDisplayView::onTouchCancelled(const Touch& touch) {
    m_table->setContentOffset(offsetOfPage());
    if (m_listener)
        m_listener->SingleDisplayView_TouchCancelled(*this, touch);
}

Vec2 SingleDisplayView::alongAxis(Vec2 vector) const {
    return m_direction == Direction::Horizontal ? Vec2(vector.x, 0) : Vec2(0, vector.y);
}

Vec2 SingleDisplayView::offsetOfPage() const {
    // Rows are counted from the bottom: with 3 pages 200 high, page 0 lies at y = -400 and page 2
    // at 0. Sideways, page 2 of width 300 lies at x = -600.
    return alongAxis(-contentSize().at({m_page, m_table->count() - 1 - m_page}));
}

SingleDisplayView::SwitchAction SingleDisplayView::turnPage(const Touch& touch) {
    const Vec2 dragged = alongAxis(touch.location - touch.start);
    // Dragging left or up leads to the next page; alongAxis() has already zeroed the other part.
    const float forwards = dragged.y - dragged.x;
    const bool flick = Clock::now() - m_touchBegan < kFlickTime;
    // A page 300 wide needs a slow drag of more than 100, but a flick under 200 ms only more than
    // 20.
    const float threshold = flick ? kFlickOffset : alongAxis(contentSize().at({1, 1})).length() / 3;
    if (forwards > threshold && m_page + 1 < m_table->count()) {
        ++m_page;
        return SwitchAction::ToNext;
    }
    if (forwards < -threshold && m_page > 0) {
        --m_page;
        return SwitchAction::ToPrevious;
    }
    return SwitchAction::SlidingBack;
}

void SingleDisplayView::RunSwitchAction(SwitchAction slide) {
    announce(slide);
    m_table->setContentOffset(offsetOfPage(), kSlideSeconds);
    scheduleOnce("slide", kSlideSeconds, [this, slide] {
        // Relies on SwitchAction listing the end state of each slide directly after it. The
        // listener hears of both, but not of the return to Idle.
        announce(static_cast<SwitchAction>(static_cast<int>(slide) + 1));
        m_action = SwitchAction::Idle;
    });
}

void SingleDisplayView::announce(SwitchAction action) {
    m_action = action;
    if (m_listener)
        m_listener->SingleDisplayView_SwitchPage(*this);
}

} // namespace game
