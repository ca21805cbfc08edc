/*
 * Simulates a battle in one go, then sends it as a script: the fighters of both sides, the orders
 * and attacks in pages, and the skills one by one. Stage and activity scripts share sendRecords
 * and differ in their message types. fight keeps one battle for each player and returns a
 * reference to it, which shows the new battle once that player fights again.
 */
#include "devserver/features/battle/Battles.h"

#include "protocol/battle/InstanceMessages.h"
#include "protocol/community/ArenaMessages.h"
#include "protocol/community/BattleMessages.h"

namespace devserver {
namespace {

constexpr size_t kPageSize = BattleOrderPage::kOrdersPerPage;

template <class Record>
std::vector<Record> pageOf(const std::vector<Record>& records, size_t first) {
    // The start must lie within the records. The last page is shorter: if pages held 20, 45
    // records would end with a page of 5.
    return {records.begin() + first, records.begin() + std::min(first + kPageSize, records.size())};
}

/// The client starts on the last attack or skill, so the orders must all be there before.
template <class Orders, class Attacks, class Skills>
void sendRecords(Session& session, BattleMode mode, const Battle& battle) {
    // Order pages are numbered from 1. An empty list sends no page at all.
    for (size_t first = 0; first < battle.orders.size(); first += kPageSize)
        session.send(Orders{{static_cast<int32_t>(first / kPageSize + 1), pageOf(battle.orders, first)}});
    for (size_t first = 0; first < battle.attacks.size(); first += kPageSize)
        session.send(Attacks{{mode, pageOf(battle.attacks, first)}});
    for (const SSkillInfo& skill : battle.skills)
        session.send(Skills{{mode, skill}});
}

} // namespace

const Battle& fight(Session& session, const Troop& own, const Troop& enemy, int maxBouts) {
    const auto seed = static_cast<uint32_t>(session.realm.random(1, INT32_MAX));
    // The assignment replaces the player's earlier battle in place.
    return session.realm.state<LastBattles>()[session.player().dbId] = simulate(own, enemy, seed, maxBouts);
}

void sendStageScript(Session& instance, const Battle& battle) {
    instance.send(StageFightersNotice{.side = BattleSide::Own, .fighters = battle.own});
    instance.send(StageFightersNotice{.side = BattleSide::Enemy, .fighters = battle.enemy});
    sendRecords<StageOrdersNotice, StageAttacksNotice, StageSkillNotice>(instance, BattleMode::None, battle);
}

void sendActivityScript(Session& community, BattleMode mode, const Battle& battle) {
    community.send(BattleRoleSeatNotice{BattleSide::Own, battle.ownFightPower, battle.own});
    community.send(BattleRoleSeatNotice{BattleSide::Enemy, battle.enemyFightPower, battle.enemy});
    sendRecords<ActivityBattleOrderNotice, ActivityBattleAttackNotice, ActivityBattleSkillNotice>(community, mode,
                                                                                                  battle);
}

const Battle& sendArenaBattle(Session& community) {
    const Troop troop = troopOf(community.realm.world, community.player());
    // The same troop stands on both sides, and the player is paid nothing.
    const Battle& battle = fight(community, troop, troop);
    community.send(ArenaBattleResultNotice{{battle.header()}});
    sendActivityScript(community, BattleMode::Arena, battle);
    return battle;
}

} // namespace devserver
