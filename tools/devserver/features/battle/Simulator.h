// The battle simulator: two troops and a seed in, the script of their fight out.
#pragma once

#include "devserver/core/World.h"
#include "protocol/records/BattleRecords.h"
#include "protocol/records/BattleResults.h"

#include <map>

namespace devserver {

inline constexpr int kSeatsPerSide = 9;
inline constexpr int kMaxBouts = 30;

struct Combatant {
    /// Its seat counts from 0 on either side.
    protocol::SBatlleRole role;
    float attack = 0, defence = 0;
    std::optional<Skill> skill;
    /// Percentage points above everyone's chance.
    int criticalBonus = 0;
};

struct Talisman {
    int type = 0;
    /// Below 0 it strikes every foe, above 0 it heals every friend.
    int hpChange = 0;
    Affliction affliction;
};

struct Troop {
    /// In the order of their seats.
    std::vector<Combatant> fighters;
    std::optional<Talisman> talisman;
    /// As the owner's HUD shows it: of the line-up's attributes, before any bonus of the battle.
    uint32_t fightPower = 0;
};

struct Battle {
    bool won = false;
    std::vector<protocol::SBatlleRole> own, enemy;
    uint32_t ownFightPower = 0, enemyFightPower = 0;
    std::vector<protocol::SOnceOrderBattleInfo> orders;
    std::vector<protocol::SAttackInfo> attacks;
    /// With the uses of talismans.
    std::vector<protocol::SSkillInfo> skills;
    /// By seat, after the last order.
    std::map<int, int> finalHp, finalAnger;

    protocol::BattleHeader header() const;
};

/// The own troop moves first, and loses if a foe still stands after the last bout.
Battle simulate(const Troop& own, const Troop& enemy, uint32_t seed, int maxBouts = kMaxBouts);

} // namespace devserver
