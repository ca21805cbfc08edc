// Shows one cell per page, and turns the page on a flick or a long enough drag.
#pragma once

#include "app/Prelude.h"
#include "engine/base/Clock.h"
#include "engine/widgets/TableView.h"

namespace game {

class SingleDisplayView;

class SingleDisplayViewListener {
public:
    /// When a slide starts, and again when it has ended.
    virtual void SingleDisplayView_SwitchPage(SingleDisplayView&) {}
    /// False leaves the touch alone.
    virtual bool SingleDisplayView_TouchBegin(SingleDisplayView&, const Touch&) { return true; }
    virtual void SingleDisplayView_TouchMoved(SingleDisplayView&, const Touch&) {}
    virtual void SingleDisplayView_TouchEnded(SingleDisplayView&, const Touch&) {}
    virtual void SingleDisplayView_TouchCancelled(SingleDisplayView&, const Touch&) {}

protected:
    ~SingleDisplayViewListener() = default;
};

struct SingleDisplayViewDataSource {
    std::function<int()> count;
    std::function<Ptr<TableCell>(TableView& table, int page)> cellAt;
};

/// Centred on its position. Its pages are loaded afresh whenever it enters the stage.
class SingleDisplayView : public TouchNode {
public:
    enum class Direction { Horizontal, Vertical };
    /// Each slide is followed by its ending, which is the action only during the closing call of the listener.
    enum class SwitchAction { Idle, SlidingBack, SlidBack, ToPrevious, AtPrevious, ToNext, AtNext };

    SingleDisplayView(int touchPriority, SingleDisplayViewDataSource source, Size pageSize,
                      Direction direction = Direction::Horizontal);

    /// The listener is one of the view's ancestors.
    void SetListener(SingleDisplayViewListener* listener) { m_listener = listener; }
    void SetEnable(bool enabled) { m_enabled = enabled; }

    int GetPageIndex() const { return m_page; }
    SwitchAction GetSwitchPageAction() const { return m_action; }
    /// Whether the finger has moved too little to drag the page.
    bool IsTouchIgnore() const { return m_touchIgnored; }
    bool IsTouchMe(const Touch& touch) const;

    TableCell* GetViewCell(int page) const { return m_table->cellAt(page); }
    void ReloadData();

protected:
    void onEnter() override { ReloadData(); }
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    Vec2 alongAxis(Vec2 vector) const;
    Vec2 offsetOfPage() const;
    SwitchAction turnPage(const Touch& touch);
    void RunSwitchAction(SwitchAction slide);
    void announce(SwitchAction action);

    Direction m_direction;
    Ptr<TableView> m_table;
    SingleDisplayViewListener* m_listener = nullptr;
    int m_page = 0;
    SwitchAction m_action = SwitchAction::Idle;
    Clock::Duration m_touchBegan{};
    bool m_enabled = true, m_touchIgnored = true;
};

} // namespace game
