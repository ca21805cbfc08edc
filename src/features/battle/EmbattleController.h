// The line-up's limits by level, its requests, and the formation screen while that is open.
#pragma once

#include "features/battle/BattleViews.h"
#include "features/battle/ScreenLink.h"

namespace game {

class EmbattleController {
public:
    static EmbattleController& getInstance();

    ScreenLink<FormationView> screen;

    /// How many more seats the player's level lets them open.
    int getCanOpenCount() const;
    /// How many may fight.
    int getCanEmbattleCount() const;
    /// The open seats, empty or not.
    int getEmbattleCount() const;

    /// Sends the player state's line-up.
    void sendChangeEmbattle();
    void sendOpenEmbattle(int seat);
    void sendResetEmbattle();

    void updateEmbattle() const { screen.call(&FormationView::updateAll); }
};

} // namespace game
