/*
 * Runs random battles through the server's simulator and replays them with the game's own planning
 * and fighter code, to show that both arrive at the same end. For each of 500 seeds two troops are
 * drawn, the battle is simulated, its pages become order plans, and the plans are applied to a map
 * of fighters by seat, which must then match the battle's final hp and anger. The kinds of events
 * are collected over all seeds and compared with a full list, so the test also fails if the draws
 * miss one.
 */
#include "devserver/features/battle/Simulator.h"

#include "features/battle/BattleScript.h"
#include "features/battle/playback/OrderPlan.h"
#include "support/Folders.h"

#include <gtest/gtest.h>

#include <random>

namespace devserver {
namespace {

using namespace protocol;
using Fighters = std::map<int, game::FighterState>;

// Draws a troop from the generator alone. The values are drawn inside braces, which C++ evaluates
// from left to right, so the same seed gives the same troop whatever the compiler.
Troop anyTroop(const World& world, std::mt19937& random) {
    Troop troop;
    // Seat 4 is always filled, so no troop is empty; any other seat is filled one time in three.
    for (uint16_t seat = 0; seat < kSeatsPerSide; ++seat)
        if (random() % 3 == 0 || seat == 4)
            troop.fighters.push_back({{.seat = seat, .hp = 200.0f + random() % 600, .anger = 25},
                                      40.0f + random() % 60,
                                      15,
                                      world.skills[random() % world.skills.size()]});
    if (random() % 2)
        troop.talisman = {1, random() % 2 ? -40 : 60, world.talismans[random() % world.talismans.size()].affliction};
    return troop;
}

// Hands the battle over as the game gets it: one page of orders, one of attacks, and a page for
// each skill. The planner also needs the seats that are taken, which are the keys of the fighters'
// map.
std::vector<game::OrderPlan> plansOf(const Battle& battle, const Fighters& fighters) {
    game::BattleScript script;
    script.add(BattleOrderPage{1, battle.orders});
    script.add(BattleAttackPage{.attacks = battle.attacks});
    for (const SSkillInfo& skill : battle.skills)
        script.add(BattleSkillPage{.skill = skill});
    std::set<int> seats;
    for (const auto& [seat, fighter] : fighters)
        seats.insert(seat);
    return game::planBattle(script, seats);
}

// Carries one plan out on the fighters. Those involved must be standing before the changes are
// applied, while a counter is checked after them, since a fighter felled by the blow cannot answer
// it. An ASSERT leaves only this function, so the caller has to wrap it in
// ASSERT_NO_FATAL_FAILURE.
void play(const game::OrderPlan& plan, Fighters& fighters) {
    ASSERT_NE(plan.type, OrderType::None);
    for (const int seat : plan.involved)
        ASSERT_GT(fighters.at(seat).hp, 0) << "the fallen take no part";
    for (const game::FighterChange& change : plan.changes())
        fighters.at(change.seat).apply(change);
    for (const game::Response& response : plan.responses)
        ASSERT_TRUE(!response.counter || fighters.at(response.seat).hp > 0) << "the fallen do not strike back";
}

// Several targets or orders may add the same name, as the set keeps each once; only whether a kind
// occurred matters.
void noteWhatHappens(const Battle& battle, std::set<std::string>& seen) {
    for (const SOnceOrderBattleInfo& order : battle.orders)
        seen.insert({"order " + std::to_string(static_cast<int>(order.type)), order.tickValues[0] ? "poison" : ""});
    for (const SAttackInfo& attack : battle.attacks)
        seen.insert({"hit " + std::to_string(static_cast<int>(attack.hitKind)), attack.counter ? "counter" : ""});
    for (const SSkillInfo& skill : battle.skills)
        for (const SkillTarget& target : skill.targets)
            seen.insert({target.hpChanges[0] > 0 ? "heal" : "", target.hpChanges[1] ? "second hit" : ""});
}

TEST(Simulator, ItsScriptsAddUpUnderTheClientsRules) {
    const World world(support::assetsDir());
    std::set<std::string> seen;
    for (uint32_t seed = 0; seed < 500; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        const Troop own = anyTroop(world, random), enemy = anyTroop(world, random);
        const Battle battle = simulate(own, enemy, seed);
        // The same troops and seed must give the same attacks again, or a failing seed could not
        // be replayed.
        ASSERT_EQ(battle.attacks, simulate(own, enemy, seed).attacks);

        // Both sides share one map, since a seat number is unique across them; isEnemySeat tells
        // them apart later.
        Fighters fighters;
        for (const auto& side : {battle.own, battle.enemy})
            for (const SBatlleRole& role : side)
                fighters[role.seat] = game::FighterState::atStart(role.hp, role.anger);
        for (const game::OrderPlan& plan : plansOf(battle, fighters))
            ASSERT_NO_FATAL_FAILURE(play(plan, fighters));
        bool foeStands = false;
        for (const auto& [seat, fighter] : fighters) {
            ASSERT_EQ(fighter.hp, battle.finalHp.at(seat));
            ASSERT_EQ(fighter.anger, battle.finalAnger.at(seat));
            foeStands |= game::isEnemySeat(seat) && fighter.hp > 0;
        }
        // The battle is won exactly when no enemy stands in the replay; the state of the own side
        // is not asked.
        ASSERT_EQ(battle.won, !foeStands);
        noteWhatHappens(battle, seen);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"", "order 0", "order 1", "order 2", "order 3", "hit 0", "hit 1", "hit 2",
                                           "hit 3", "poison", "counter", "heal", "second hit"}));
}

} // namespace
} // namespace devserver
