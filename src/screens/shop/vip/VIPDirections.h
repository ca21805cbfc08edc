// The privileges of the twelve VIP levels, a page each: swiped sideways to change the page, dragged up and down to read
// a long one.
#pragma once

#include "app/Prelude.h"
#include "engine/widgets/TableView.h"

#include <functional>

namespace game {

class VIPDirections final : public TouchNode {
public:
    static constexpr int kPages = 12;
    /// A swipe shorter than this keeps the page.
    static constexpr float kSwipe = 50;
    /// The touch area stands this far above the view.
    static constexpr float kRaise = 40;

    /// Drawn around its origin. `pageChanged` hears of each page shown.
    VIPDirections(Size size, std::function<void(int page)> pageChanged);

    int page() const { return m_page; }
    void setDisplayPage(int page);
    /// The lines of a level's privileges; empty for a level without any.
    static Ptr<Node> loadVIPDoc(int level, float width);
    /// The page's text block, while its page is in view.
    Node* pageText() const;

    /// The page that a swipe of `distance` along x leads to.
    static int pageAfterSwipe(int page, float distance);
    /// Where a text block comes to rest after a drag: not below where it started, nor further up than shows its end.
    static float restingY(float y, float startY, float blockHeight);

private:
    enum class Gesture { Undecided, Horizontal, Vertical };

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onEnter() override;

    Ptr<TableCell> cellAt(TableView& table, int index) const;
    Rect touchArea() const;
    void updatePagesByHorizon(Vec2 point);
    void announcePage() const;

    Size m_size;
    std::function<void(int)> m_pageChanged;
    Ptr<TableView> m_table;
    int m_page = 0;
    Gesture m_gesture = Gesture::Undecided;
    Vec2 m_startOffset, m_startTouch, m_reference;
    std::optional<float> m_restingY;
};

} // namespace game
