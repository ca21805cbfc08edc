// The battle that is arriving or being replayed: its fighters, its orders and what each order does.
#pragma once

#include "protocol/records/BattleRecords.h"
#include "protocol/records/BattleResults.h"

#include <map>
#include <string>

namespace game {

struct BattleTeam {
    std::vector<protocol::SBatlleRole> fighters;
    /// Sent only for an activity's battle.
    uint32_t fightPower = 0;
};

class BattleScript {
public:
    BattleTeam own, enemy;
    /// All three by order number.
    std::map<int, protocol::SOnceOrderBattleInfo> orders;
    std::map<int, protocol::SAttackInfo> attacks;
    std::map<int, protocol::SSkillInfo> skills;
    /// Of a campaign stage or the world boss. The other activities keep their own.
    protocol::StageResult stageResult;
    std::string enemyName;

    /// Null for a side that is neither.
    BattleTeam* team(protocol::BattleSide side);

    /// A result has come: drops the last script and awaits the new one, if that outcome has one.
    void begin(protocol::BattleOutcome outcome);
    void add(const protocol::BattleOrderPage& page);
    void add(const protocol::BattleAttackPage& page);
    void add(const protocol::BattleSkillPage& page);
    /// True once for each battle: when all the attacks and skills that `header` announces are here.
    bool takeCompletion(const protocol::BattleHeader& header);

    /// Replaces the battle with the fixed one that a new player watches.
    void createShowTime();

private:
    bool m_awaited = false;
};

} // namespace game
