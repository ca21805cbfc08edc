// The stage map: one dungeon's enemies, fought in order, or in any order on the hero map.
#pragma once

#include "app/files/SheetHandle.h"
#include "features/battle/BattleViews.h"
#include "screens/battle/campaign/CampaignMap.h"
#include "screens/battle/campaign/EnemyButton.h"

namespace game {

class BattleMap : public CampaignMap, public StageMapView {
public:
    /// `current` is the enemy to fight next, or negative for the hero map. Null for a dungeon without a layout.
    static Ptr<BattleMap> create(int chapter, int mapId, int current);

    BattleMap(int chapter, int mapId, int current, CampaignLayout layout);
    ~BattleMap() override;

    void startReplay(bool heroStage) override;
    void showStory() override;
    void showButton(bool advance) override;
    void unLockButton() override;
    void close() override { removeFromParent(); }

private:
    bool isHeroMap() const { return m_current < 0; }
    void leave() override;

    void buildResetButton();
    void buildEnemies();
    void listenToCampaign();
    void ShowHeroGuideStep();

    void hideButton();
    void updateEnemies();
    void updateTarget(bool fallBackOnCurrent);
    /// Uses up the way to a material.
    std::optional<int> pickTarget(bool fallBackOnCurrent) const;
    void showArrow(const Node& button);
    void removeArrow();
    void updateResetCaption();

    void enemyCallBack(int index);
    void chooseStage(int index);
    void fight(int index);
    void showOnhookPrompt(int index);
    void askToResetHeroes();

    int m_mapId, m_current;
    CampaignLayout m_layout;
    SheetHandle m_marks{"gamemap/battle/enemy_halo.plist"}, m_sheet;
    Ptr<Menu> m_enemyMenu, m_resetMenu;
    Ptr<MenuItem> m_resetButton;
    /// In the order of the layout and of the server's list.
    std::vector<Ptr<EnemyButton>> m_enemies;
    std::optional<int> m_tapped;
    Weak<Node> m_arrow;
};

} // namespace game
