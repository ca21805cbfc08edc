// The sweep dialog: the runs' reports on the left, and on the right the controls, which depend on what is swept.
#pragma once

#include "app/files/SheetHandle.h"
#include "ui/Panel.h"

namespace engine {
class TableCell;
class TableView;
} // namespace engine

namespace game {

class BattleOnhook : public ui::Panel {
public:
    /// For the stage just tapped.
    static Ptr<BattleOnhook> create();
    /// For the sweep that was running at the login; null when there was none.
    static Ptr<BattleOnhook> createSweep();
    /// For the star challenge, whose best floor is given.
    static Ptr<BattleOnhook> createFulong(int floor);

    ~BattleOnhook() override;

protected:
    static constexpr Rect kControls{{404, 74}, {280, 292}};
    static constexpr float kTextLeft = kControls.x + 18;

    BattleOnhook();

    virtual void onStart() = 0;
    /// The lines below a run's heading; nothing for a run that is not over.
    virtual std::optional<std::vector<std::string>> reportOf(int run) const = 0;
    void close() override;

    /// Reloads the list and scrolls to its end.
    void showRuns(size_t count);
    Ptr<TextViewFT> addLine(std::string_view words, float y);

    bool isAutoSell() const { return m_checkMark->isVisible(); }
    void setAutoSell(bool on) { m_checkMark->setVisible(on); }
    MenuItem& autoSellBox() const { return *m_autoSellBox; }
    MenuItem& startButton() const { return *m_startButton; }

private:
    void buildWindow();
    void buildList();
    void buildControls();
    Ptr<TableCell> cellAt(TableView& table, int run) const;

    SheetHandle m_sheet{"gamemap/battle/battle_onhook.plist"};
    Ptr<TableView> m_list;
    Ptr<MenuItem> m_autoSellBox, m_startButton;
    Ptr<Node> m_checkMark;
    int m_rows = 0;
};

} // namespace game
