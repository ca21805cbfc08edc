// Writes a battle's script by hand, an order at a time.
#pragma once

#include "features/battle/BattleScript.h"

namespace support {

// Adds orders to the script it is given, which must outlive it. An attack, skill or talisman takes
// two entries, an order and its details, joined by the same key.
class ScriptWriter {
public:
    explicit ScriptWriter(game::BattleScript& script) : m_script(script) {}

    // Stamped on the attacks and skills added from now on; the test raises it to begin another
    // bout.
    int bout = 1;

    protocol::SOnceOrderBattleInfo& order(protocol::SOnceOrderBattleInfo order) {
        // Keys count from 1: after two orders the next is stored under 3. The reference lets the
        // caller fill in more.
        return m_script.orders[m_script.orders.size() + 1] = order;
    }
    void attack(protocol::SAttackInfo attack) {
        order({.type = protocol::OrderType::Attack});
        attack.bout = bout;
        // The order just added has the size as its key. Any key or bout the caller set is
        // overwritten.
        attack.key = m_script.orders.size();
        m_script.attacks[attack.key] = attack;
    }
    void skill(protocol::SSkillInfo skill) { cast(protocol::OrderType::Skill, std::move(skill)); }
    void talisman(protocol::SSkillInfo talisman) { cast(protocol::OrderType::Talisman, std::move(talisman)); }
    /// A turn in which only a buff acts.
    void tick(int16_t seat, int16_t buffId, int hpChange) {
        order({.type = protocol::OrderType::Wait,
               .roleId = seat,
               .tickBuffs = {buffId, -1, -1},
               .tickValues = {hpChange}});
    }

private:
    void cast(protocol::OrderType type, protocol::SSkillInfo skill) {
        order({.type = type});
        skill.bout = bout;
        skill.key = m_script.orders.size();
        m_script.skills[skill.key] = std::move(skill);
    }

    game::BattleScript& m_script;
};

inline protocol::SkillTarget hit(int16_t seat, int hpChange, protocol::HitKind kind = protocol::HitKind::Normal) {
    return {.targetId = seat, .hitKind = kind, .hpChanges = {hpChange, 0}};
}

inline protocol::SSkillBuff gains(int16_t seat, int16_t buffId) {
    return {.roleId = seat, .addedBuffs = {buffId, protocol::kNoBuff}};
}

} // namespace support
