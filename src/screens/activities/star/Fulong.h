// The star challenge's screen: a tower climbed floor by floor, showing one panel at a time in its content layer.
#pragma once

#include "app/files/SheetHandle.h"
#include "engine/scene/Layer.h"
#include "features/battle/BattleViews.h"
#include "features/battle/StarChallengeState.h"
#include "ui/Builders.h"

namespace game {

class Fulong final : public Layer, public StarChallengeView {
public:
    static constexpr int kSceneTag = 10009;

    explicit Fulong(StarChallengePanel panel);
    ~Fulong() override;

    void initChoose();
    void initProperty();
    void initRevive();
    void initWin();
    void initLose();
    void initRank() override;
    void showFiveStarAward(int gold);
    void hideFiveStarAward();

    void showClose();
    void hideClose();
    /// The panel's menu.
    void lockButton();
    /// The side menu and the panel's menu.
    void lockROButton();
    /// For a press whose request is out: the buttons stay locked until the reply brings a panel or gives them back.
    void holdForReply();
    void unlockButton() override;

    void startReplay() override;
    void showResult() override;

private:
    enum Tag {
        kCloseRank = 1,
        kRankBoard = 8,
        kReset = 11,
        kRevive = 12,
        kAwardPopup = 19,
    };

    void initBackground();
    /// Empties the content layer and gives it a new panel menu.
    Menu& newPanel();
    /// Runs before every button's own action.
    void press(bool locks);
    void afterPress();
    /// Leaves for the city, where the screen of that function opens, or for nowhere.
    void end(std::optional<int> screenId = std::nullopt);

    void addBonuses(const protocol::AttributeBonuses& bonuses, float y);
    Ptr<MenuItem> addBox(int difficulty, float x);
    Ptr<MenuItem> addBuffOffer(int offer, const protocol::BuffOffer& buff, float x);
    /// With its label, at the content layer's z 1.
    Ptr<MenuItem> addResetButton(Vec2 position);
    Ptr<MenuItem> addReviveButton(Vec2 position);
    std::string resetLabel() const;
    /// From the VIP table, unless the VIP term has run out.
    void updateDailyEntries();

    void chooseDifficulty(int difficulty);
    void chooseBuff(int offer);
    void reset();
    void revive();
    void goOn();
    void showRankBoard();
    void closeRankBoard();
    void sweep();

    // The tutorial, while the star challenge has not been played.
    void guideStep(int step, bool atOk = false);
    void pointAt(const Node& target, bool fromRight);

    SheetHandle m_sheet{"gamemap/battle/fulong/fulong.plist"};
    SheetHandle m_resultSheet{"gamemap/battle/battle_public.plist"};
    Ptr<Node> m_content;
    Ptr<Menu> m_panelMenu, m_closeMenu, m_sideMenu;
    Ptr<MenuItem> m_easyBox, m_winOk, m_resetButton;
    Ptr<Node> m_guide;
    bool m_guideFinished = false;
    int m_dailyEntries = 1;
    bool m_choiceShown = false;
    bool m_sweepOpen = false;
    std::optional<std::pair<std::string, Color>> m_pendingToast;
};

} // namespace game
