// The contest's hall of fame: the stages on the left, and on the right the players of the chosen stage's hall, four
// cards to a page.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/widgets/TableView.h"
#include "ui/widgets/SingleDisplayView.h"

namespace game {

/// A layer over the contest screen, which it frees as it closes.
class CrossHof final : public Layer {
public:
    CrossHof();

private:
    bool onTouchBegan(const Touch&) override { return true; }

    void initBackground();
    void initLeft();
    Ptr<TableCell> stageCell(TableView& table, int stage) const;
    void selectStage(int stage);
    /// The pages afresh, from the hall as it stands.
    void initRight();
    static Ptr<TableCell> page(TableView& table, int index);
    static Ptr<Node> card(int entry);
    void end();

    Rect m_leftPanel, m_rightPanel;
    Ptr<TableView> m_stages;
    Ptr<SingleDisplayView> m_pages;
    int m_selectedStage = 0;
};

} // namespace game
