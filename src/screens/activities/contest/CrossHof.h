// The contest's hall of fame: the stages on the left, and on the right the players of the chosen stage's hall, four
// cards to a page.
#pragma once

#include "engine/widgets/TableView.h"
#include "screens/activities/contest/StageWindow.h"
#include "ui/widgets/SingleDisplayView.h"

namespace game {

class CrossHof final : public StageWindow {
public:
    CrossHof();

private:
    Ptr<TableCell> stageCell(TableView& table, int stage) const override;
    void stageChosen(int stage) override;
    /// The pages afresh, from the hall as it stands.
    void initRight();
    static Ptr<TableCell> page(TableView& table, int index);
    static Ptr<Node> card(int entry);

    Ptr<SingleDisplayView> m_pages;
};

} // namespace game
