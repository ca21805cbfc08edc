// Which seats of the line-up a player's level has opened, and how many characters may fight.
#pragma once

#include <vector>

namespace game {

/// From `level` on, the seat is open and `fighterCount` characters may fight.
struct BattleFormationConfig {
    int level = -1;
    int unlockSeat = -1;
    int fighterCount = -1;
};

class BattleResource {
public:
    static BattleResource& getInstance();
    static void destroyInstance();

    /// 0, 1 when already loaded, -2 when the file cannot be read.
    int loadBattleConfig();

    int getLineUpAmountLimit(int level) const;
    /// -1 when nothing is left to open.
    int getNextOpenLineupPos(int level) const { return nextAfter(level).unlockSeat; }
    int getNextOpenLineupLevel(int level) const { return nextAfter(level).level; }
    bool isUnlockBattleFormationPos(int level, int seat) const;

private:
    BattleFormationConfig nextAfter(int level) const;

    std::vector<BattleFormationConfig> m_unlocks;
};

} // namespace game
