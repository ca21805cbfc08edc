// The window that the betting and the hall of fame share: a title, the stages listed in a panel on the left, a panel
// for the chosen stage on the right, and the close button. It lies over the contest screen, which it frees as it
// closes.
#pragma once

#include "app/Prelude.h"
#include "app/text/TextKey.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/TableView.h"

namespace game {

class StageWindow : public Layer {
protected:
    /// Each row of the list holds the mark of the chosen stage under these tags.
    struct RowTags {
        int row, mark;
    };

    StageWindow(TextKey title, float leftWidth, Size cellSize, RowTags tags);

    /// Fills the list; called once the derived window is built.
    void loadStages();
    virtual Ptr<TableCell> stageCell(TableView& table, int stage) const = 0;
    /// After another stage has been chosen.
    virtual void stageChosen(int stage) = 0;

    int selectedStage() const { return m_selectedStage; }
    const Rect& rightPanel() const { return m_rightPanel; }
    TableView& stages() const { return *m_stages; }
    void end();

private:
    void select(int stage);

    RowTags m_tags;
    Size m_cellSize;
    Rect m_leftPanel, m_rightPanel;
    Ptr<TableView> m_stages;
    int m_selectedStage = 0;
};

} // namespace game
