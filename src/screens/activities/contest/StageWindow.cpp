/*
 * Lays out a two-panel window and runs the stage list in its left panel. The constructor builds
 * only the frame, and loadStages() adds the list. A touched cell goes to select(), which moves the
 * mark and then hands the stage to the derived window's stageChosen().
 */
#include "screens/activities/contest/StageWindow.h"

#include "app/Notify.h"
#include "features/battle/ContestRules.h"
#include "ui/Builders.h"
#include "ui/TouchPriorities.h"
#include "ui/images/ImageResource.h"

namespace game {

namespace {
constexpr float kWidth = 778, kHeight = 400, kGap = 5, kBottom = 16;
}

StageWindow::StageWindow(TextKey title, float leftWidth, Size cellSize, RowTags tags)
    : m_tags(tags), m_cellSize(cellSize) {
    takeTouches(TouchPriority::kContestPanels, Claims::Every);
    addChild(ImageResource::createDefaultBGNode());
    const auto plate = place(ui::sprite("main_button_5_selected.png"), {80, 450});
    ui::shrunkToWidth(ui::addCaption(*plate, text(title), 24), plate->contentSize().width - 10);

    const float x0 = (kDesignSize.width - kWidth) / 2;
    // Three gaps are taken off, one at each edge and one between the panels: a left width of 200
    // leaves 778 - 200 - 15 = 563.
    const float rightWidth = kWidth - leftWidth - 3 * kGap;
    m_leftPanel = Rect(x0 + kGap, kBottom, leftWidth, kHeight);
    m_rightPanel = Rect(x0 + kWidth - kGap - rightWidth, kBottom, rightWidth, kHeight);
    place(ui::anchored(ui::background(11, m_leftPanel.size()), anchor::kBottomLeft), m_leftPanel.origin(), {}, 1);
    place(ui::anchored(ui::background(11, m_rightPanel.size()), anchor::kBottomLeft), m_rightPanel.origin(), {}, 2);
    const auto button = ui::closeButton([this] { end(); });
    addChild(ui::menuOf(button, TouchPriority::kContestMenus), 1);
    button->setPosition(Vec2(kDesignSize.width, kDesignSize.height) - button->contentSize().centre());
}

// Not for this class's constructor: the cells come from stageCell(), which is pure virtual here.
void StageWindow::loadStages() {
    TableView::Source source{
        .cellSize = m_cellSize,
        .count = [] { return ContestRules::kStageCount; },
        .cellAt = [this](TableView& table, int stage) { return stageCell(table, stage); },
        .touched = [this](TableCell& cell) { select(cell.index()); },
    };
    m_stages = place(make<TableView>(Size(m_cellSize.width, kHeight - 4), ScrollView::Flow::TopDown, std::move(source)),
                     {m_leftPanel.x + std::trunc((m_leftPanel.width - m_cellSize.width) / 2), m_leftPanel.y + 2});
    m_stages->takeTouches(TouchPriority::kContestTables, Claims::Own);
}

void StageWindow::select(int stage) {
    // Stage 0 counts as chosen from the start, so touching it first does nothing and stageChosen()
    // is not called for it.
    if (stage == m_selectedStage)
        return;
    // Set before stageChosen(), so that selectedStage() already gives the new stage there.
    m_selectedStage = stage;
    // Rows that have no cell at the moment are passed over.
    for (int shown = 0; shown < ContestRules::kStageCount; ++shown)
        if (const TableCell* cell = m_stages->cellAt(shown))
            if (const Node* row = cell->childByTag(m_tags.row))
                if (Node* mark = row->childByTag(m_tags.mark))
                    mark->setVisible(shown == stage);
    stageChosen(stage);
}

void StageWindow::end() {
    // The parent's reference may be the last, so no member is used after this.
    removeFromParent();
    post(notify::kCrossUnlockAll);
}

} // namespace game
