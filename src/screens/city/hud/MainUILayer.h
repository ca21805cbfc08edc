// The city's head-up display. It shows what it is told and reports presses; it knows nothing of the features.
#pragma once

#include "screens/city/hud/HudIcon.h"

#include <map>

namespace game {

class BaseBar;
class ExpBar;
class PlayerInfo;

class MainUIListener {
public:
    virtual void MainUI_BaseFunction_Switcher_Selected(bool shown) = 0;
    /// After every activation, also of an icon that was there already.
    virtual void MainUI_Function_Active(FunctionId id) = 0;
    virtual void MainUI_Function_Selected(FunctionId id) = 0;
    virtual void MainUI_DailyActivity_Selected() = 0;

protected:
    ~MainUIListener() = default;
};

/// What concerns an icon that is not there does nothing.
class MainUILayer final : public Layer {
public:
    /// The listener is the layer's parent.
    explicit MainUILayer(MainUIListener& listener);

    PlayerInfo& playerInfo() const { return *m_playerInfo; }
    BaseBar& baseBar() const { return *m_baseBar; }
    ExpBar& expBar() const { return *m_expBar; }
    HudIcon& dailyActivityButton() const { return *m_dailyButton; }
    /// Holds the chat, and slides away while the base bar is open.
    Node& chatModule() const { return *m_chatModule; }

    void ActiveFunctionByID(FunctionId id);
    void UnActiveFunctionByID(FunctionId id);
    void NotifyFunctionVisible(FunctionId id, bool visible);
    /// Null while the function has no icon.
    HudIcon* GetFunctionNodeByID(FunctionId id) const;

    void NotifyGuideOnFunction(FunctionId id, bool pointedAt);
    /// 0 takes the badge away.
    void NotifyNumOnFunction(FunctionId id, int number);
    void NotifyEffectOnFunction(FunctionId id, bool glowing);
    void setBlinking(FunctionId id, bool blinking);

    /// The world boss's panel takes the place of the player's block and of all icons but the base bar's.
    void showBoss(bool shown);
    void updateBossButton(float secondsToOpening);

    void updateOnlineAward(float secondsLeft);
    void changeOnlineAwardButton(bool ready);
    /// Does nothing while another box is on offer.
    void showOpenBox(int itemId, int gridIndex);
    void closeOpenBox();

    /// Folds the base bar and brings back what had made way for it.
    void resetToOriginState();

private:
    Ptr<HudIcon> makeIcon(FunctionId id, std::string_view picture);
    void buildTouchBlocker();
    void buildDailyButton();
    void makeWayForBaseBar(bool shown);
    void layOutIcons();
    void layOutBattleColumn();
    void layOutSpecialRows();

    MainUIListener& m_listener;
    std::map<FunctionId, Weak<HudIcon>> m_icons;
    Ptr<PlayerInfo> m_playerInfo;
    Ptr<BaseBar> m_baseBar;
    Ptr<ExpBar> m_expBar;
    Ptr<Menu> m_battleMenu, m_specialMenu, m_dailyMenu;
    Ptr<HudIcon> m_dailyButton;
    Ptr<Node> m_bossModule, m_chatModule;
};

} // namespace game
