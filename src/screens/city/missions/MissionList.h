// The quest log: a tab of the accepted missions and one of those on offer, with the chosen mission beside the list.
#pragma once

#include "app/files/SheetHandle.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/TableView.h"
#include "features/city/missions/MissionController.h"

namespace game {

class MissionPage;

/// It enters itself in the mission controller, and pops its scene when it closes.
class MissionList final : public MissionListView {
public:
    MissionList();

    void flushList() override;

private:
    struct Tab {
        Ptr<MenuItem> button;
        std::vector<const SMissionData_Usual*> missions;
        int selected = 0;
    };

    void buildButtons();
    void buildTable(const Rect& area);
    Ptr<TableCell> cellAt(TableView& table, int index) const;
    void select(int index);

    void changePage(Tab& tab);
    void updateRight();
    /// Null on an empty tab.
    const SMissionData_Usual* shownMission() const;

    void giveUp();
    void findWay();
    void closeList();

    SheetHandle m_sheet{"mission/mission.plist"};
    Tab m_accepted, m_available;
    Tab* m_tab = &m_accepted;
    Ptr<TableView> m_table;
    Ptr<Sprite> m_right;
    Ptr<MissionPage> m_page;
};

} // namespace game
