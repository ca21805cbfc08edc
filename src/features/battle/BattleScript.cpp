/*
 * Collects a battle that arrives in pages. begin empties the maps, the add overloads fill them by
 * key, and takeCompletion reports when the announced attacks and skills are all in.
 */
#include "features/battle/BattleScript.h"

#include <utility>

namespace game {

using namespace protocol;

BattleTeam* BattleScript::team(BattleSide side) {
    if (side == BattleSide::Own)
        return &own;
    return side == BattleSide::Enemy ? &enemy : nullptr;
}

void BattleScript::begin(BattleOutcome outcome) {
    // The two teams are left as they are; only the maps are emptied.
    orders.clear();
    attacks.clear();
    skills.clear();
    m_awaited = outcome != BattleOutcome::Refused && outcome != BattleOutcome::Automatic;
}

void BattleScript::add(const BattleOrderPage& page) {
    // emplace keeps the first entry of a number, so a page that comes twice changes nothing.
    for (size_t i = 0; i < page.orders.size(); ++i)
        orders.emplace(page.orderNumber(i), page.orders[i]);
}

void BattleScript::add(const BattleAttackPage& page) {
    for (const SAttackInfo& attack : page.attacks)
        attacks.emplace(attack.key, attack);
}

void BattleScript::add(const BattleSkillPage& page) {
    skills.emplace(page.skill.key, page.skill);
}

bool BattleScript::takeCompletion(const BattleHeader& header) {
    // The exchange stands last so that a check made too early does not use up the one true answer.
    return std::cmp_equal(attacks.size(), header.attackCount) && std::cmp_equal(skills.size(), header.skillCount) &&
           std::exchange(m_awaited, false);
}

} // namespace game
