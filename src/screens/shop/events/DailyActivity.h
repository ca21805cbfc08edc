// The daily events: a row for each event that opens at fixed hours, with its hours and a button to go there.
#pragma once

#include "app/files/SheetHandle.h"
#include "engine/widgets/TableView.h"
#include "features/shop/DailyActivityController.h"
#include "ui/Panel.h"

namespace game {

/// Lies over the city in the dialog layer. The rows are as the events stood when it opened.
class DailyActivity final : public ui::Panel {
public:
    DailyActivity();

    static constexpr int kGlowTag = -9998;
    /// In each row. Its go button, while the event is open, carries the event's place in the list as its tag.
    static constexpr int kIconTag = 1, kMenuTag = 2;

    /// Mode 0 shows the glow, adding it once; 2 hides it; 1 takes it away.
    static void circleEffectDisplay(Node& node, int mode);

    TableView& table() const { return *m_table; }
    /// Null while the event is closed, as the panel saw it when it opened.
    MenuItem* goButton(DailyEvent event) const;
    const Node* icon(DailyEvent event) const;

private:
    Ptr<TableCell> cellAt(TableView& table, int index);
    void doGetInFunction(DailyEvent event);

    SheetHandle m_sheet{"texture/package/FriendChar.plist"};
    Ptr<TableView> m_table;
};

} // namespace game
