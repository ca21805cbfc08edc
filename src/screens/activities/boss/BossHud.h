// What takes the place of the HUD's usual parts in the world boss's city.
#pragma once

#include "app/files/SheetHandle.h"
#include "ui/Builders.h"

namespace game {

class BossRankPanel;

inline constexpr const char* kWorldBossSheet = "gamemap/battle/boss/worldboss.plist";

class BossHud final : public Node {
public:
    BossHud();

private:
    void buildPortrait();
    void buildAutoBattleBox();
    void buildHpBar();

    void showHp();
    void updateBossHp(int damage);
    void updateBossRank();
    void updateBossDouble();
    void askForAutoBattle();
    void updateCheckbox();
    void exitBoss();

    SheetHandle m_sheet{kWorldBossSheet};
    Ptr<Menu> m_menu;
    /// The frame behind the name plate, where the auto-battle box and the hit-point bar are set.
    Rect m_frame;
    Ptr<Node> m_hpBar, m_checkMark, m_autoBattling;
    Ptr<TextViewFT> m_hp, m_doubled;
    Ptr<BossRankPanel> m_ranks;
    int m_doubledSeconds = -1;
};

} // namespace game
