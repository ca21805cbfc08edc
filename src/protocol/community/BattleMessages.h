// The fighters and the script of an activity's battle, which follow that activity's result.
#pragma once

#include "protocol/Codec.h"
#include "protocol/records/BattleRecords.h"

namespace protocol {

struct BattleRoleSeatNotice {
    static constexpr MessageId kId = 910128;

    BattleSide side = BattleSide::Own;
    uint32_t fightPower = 0;
    std::vector<SBatlleRole> roles;

    void fields(auto& io) {
        io.skip(4);
        io(side);
        io.skip(4);
        // The number of roles comes before fightPower and the roles after it, so count and list
        // are separate calls. A single countedList would take fightPower for the start of the
        // first role.
        const size_t count = io.count(roles);
        io(fightPower);
        io.list(roles, count);
    }
};

// Adds only the id; the layout is that of the inherited page. The attack and skill notices below
// are built the same way, so a change to a page record changes its notice too.
struct ActivityBattleOrderNotice : BattleOrderPage {
    static constexpr MessageId kId = 910326;
};

struct ActivityBattleAttackNotice : BattleAttackPage {
    static constexpr MessageId kId = 910327;
};

struct ActivityBattleSkillNotice : BattleSkillPage {
    static constexpr MessageId kId = 910328;
};

} // namespace protocol
