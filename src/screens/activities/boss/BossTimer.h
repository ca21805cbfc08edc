// The bar that counts down to the player's revival after an attack on the world boss.
#pragma once

#include "screens/activities/boss/BossHud.h"

namespace game {

class BossTimer final : public Layer {
public:
    BossTimer();

    /// Removes the bar, and attacks again if that is automatic.
    void finish();

private:
    void updateTime();
    void showPrompt();

    SheetHandle m_sheet{kWorldBossSheet};
    Ptr<TextViewFT> m_countdown;
    int m_seconds;
};

} // namespace game
