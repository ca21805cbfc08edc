// The cross-server contest: the eighteen stages with their champions, the player's notes, betting and the hall of fame.
#pragma once

#include "app/files/SheetHandle.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/TableView.h"
#include "features/battle/BattleViews.h"
#include "ui/text/TextViewFT.h"

namespace game {

/// Pushed as a scene of its own by the battle controller, to which it attaches itself; it pops that scene as it leaves.
class Cross final : public Layer, public ActivityView {
public:
    static constexpr int kSceneTag = 10011;

    Cross();
    ~Cross() override;

    void startReplay() override;
    /// The replay of a challenge has ended.
    void showResult() override;

private:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    void initBackGround();
    void initChampion();
    Ptr<TableCell> stageCell(TableView& table, int stage) const;
    void updateNote();
    void updateTime();
    void updateChampion();

    void createGuess();
    void createHof();
    void showChampionInfo(int stage);
    void closeChampionInfo();
    /// The champion info's challenge.
    void challenge();
    void closeResult();

    void lockButton();
    void unlockButton();
    /// A betting or hall layer has closed.
    void unlockButtonEx();
    void end();

    SheetHandle m_sheet{"gamemap/battle/crossserver/cross.plist"};
    /// The result panels', which the replay leaves loaded only while it lasts.
    SheetHandle m_resultSheet{"gamemap/battle/battle_public.plist"};
    Ptr<Menu> m_buttons;
    Ptr<TableView> m_stages;
    Ptr<TextViewFT> m_countDown;
    Ptr<Node> m_notes;
    int m_touchedStage = 0;
    bool m_locked = false, m_cellTouched = false, m_guessOpen = false, m_hofOpen = false;
};

} // namespace game
