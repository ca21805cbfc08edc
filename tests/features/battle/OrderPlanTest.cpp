/*
 * Turns hand-written battle scripts into order plans and compares the full list of fighter
 * changes, so an extra, missing or reordered change fails a test. ScriptWriter adds orders and
 * their records to the script, and planBattle reads it with fighters in seats 0, 1, 9 and 10.
 * FighterState, which applies such changes one at a time, is tested by itself.
 */
#include "features/battle/playback/OrderPlan.h"

#include "support/ScriptWriter.h"

#include <gmock/gmock.h>

#include <limits>

namespace game {
namespace {

using namespace protocol;
using support::gains;
using support::hit;
using testing::ElementsAre;
using enum FighterChange::Kind;

struct OrderPlans : testing::Test {
    // Plans the whole script afresh on each call, so what was written since the last call is
    // included. Plans come in the order in which the orders were written.
    std::vector<OrderPlan> plans() const { return planBattle(script, {0, 1, 9, 10}); }

    // Must stay above the writer, which is constructed from it.
    BattleScript script;
    support::ScriptWriter write{script};
};

TEST(FighterState, KeepsHpAndAngerWithinTheirBars) {
    FighterState state = FighterState::atStart(300, 80);
    state.apply({0, Hurt, -500});
    state.apply({0, Anger, 30});
    // The values are hp, full hp and anger: 300 - 500 stops at 0 and 80 + 30 stops at 100.
    EXPECT_EQ(state, (FighterState{0, 300, 100}));
    state.apply({0, Heal, 10});
    // With 10 hp already there, a plain int addition would overflow before the cap of 300 could
    // apply.
    state.apply({0, Heal, std::numeric_limits<int>::max()});
    state.apply({0, Anger, -150});
    EXPECT_EQ(state, (FighterState{300, 300, 0}));

    // Full hp equals the starting hp unless a third value is given.
    EXPECT_EQ(FighterState::atStart(300, 0, 900), (FighterState{300, 900, 0}));
    EXPECT_EQ(FighterState::atStart(std::nanf(""), 999), (FighterState{0, 0, 100}));
}

TEST(FighterState, KeepsOnlyMarksUntilTheyEnd) {
    FighterState state;
    // Stun is added twice, but one removal ends it. The rise in anger is a passing event and
    // leaves no mark.
    for (const int id : {buff::kStun, buff::kAngerRose, buff::kPoison, buff::kStun})
        state.apply({0, AddBuff, id});
    state.apply({0, RemoveBuff, buff::kStun});
    EXPECT_THAT(state.marks, ElementsAre(buff::kPoison));
}

TEST_F(OrderPlans, AnAttackTicksHitsAngersAndIsCounteredInThatOrder) {
    write.attack({.attackerId = 0,
                  .targetId = 9,
                  .counter = 1,
                  .attackerAngerChange = 25,
                  .targetHpChange = -70,
                  .targetAngerChange = 10,
                  .counterHpChange = -30});
    // Replaces the order that the writer has just made, keeping its number so that the attack
    // record is still found. The three slots are worked through in turn: poison takes 5, stun
    // ends, regeneration gives 8. The -1 entries and the buff 7 with its amount of 6 change
    // nothing.
    script.orders[1] = {
        OrderType::Attack, 0, {-1, buff::kStun, -1}, {buff::kPoison, 7, buff::kRegeneration}, {-5, 6, 8}};
    EXPECT_EQ(plans()[0].changes(), (FighterChanges{{0, Hurt, -5},
                                                    {0, RemoveBuff, buff::kStun},
                                                    {0, Heal, 8},
                                                    {9, Hurt, -70},
                                                    {0, Anger, 25},
                                                    {9, Anger, 10},
                                                    {0, Hurt, -30}}));
}

TEST_F(OrderPlans, AnEmptySeatDoesNotShiftDamageOrBuffsToTheNext) {
    const SSkillInfo cast{.casterId = 0,
                          .skillId = 6,
                          .targets = {hit(12, -900), hit(10, -20)},
                          .buffs = {gains(12, buff::kStun), gains(9, buff::kPoison)}};
    write.skill(cast);
    write.talisman(cast);
    EXPECT_EQ(plans()[0].changes(),
              (FighterChanges{{10, Hurt, -20}, {10, Anger, 0}, {0, Anger, 0}, {9, AddBuff, buff::kPoison}}));
    // A talisman plans the same hit and buff but no anger changes.
    EXPECT_EQ(plans()[1].changes(), (FighterChanges{{10, Hurt, -20}, {9, AddBuff, buff::kPoison}}));
}

TEST_F(OrderPlans, OnlyTheTwinSkillStrikesTwiceAndOnlyAtWhoStays) {
    // Both damages are always in the record, so the second strike depends on the skill and the
    // kind of hit, not on the data.
    const auto twice = [](HitKind kind) { return SkillTarget{9, kind, 0, {-10, -20}, 25}; };
    write.skill({.casterId = 0, .skillId = 103, .targets = {twice(HitKind::Normal)}});
    write.skill({.casterId = 0, .skillId = 103, .targets = {twice(HitKind::Dodge)}});
    write.skill({.casterId = 0, .skillId = 4, .targets = {twice(HitKind::Normal)}});
    EXPECT_EQ(plans()[0].changes(), (FighterChanges{{9, Hurt, -10}, {9, Hurt, -20}, {0, Anger, 0}}));
    EXPECT_EQ(plans()[1].strikes.size(), 1u);
    EXPECT_EQ(plans()[2].strikes.size(), 1u);
}

TEST_F(OrderPlans, AnOrderWithoutItsFightersOrItsRecordIsPassedOver) {
    write.attack({.attackerId = 0, .targetId = 11, .attackerAngerChange = 25});
    write.skill({.casterId = 5, .targets = {hit(9, -10)}});
    write.talisman({.casterId = 1, .targets = {hit(11, -10)}});
    write.tick(5, buff::kPoison, -10);
    write.order({.type = OrderType::Attack});
    write.order({.type = OrderType{7}});
    ASSERT_EQ(plans().size(), 6u);
    for (const OrderPlan& plan : plans()) {
        // An order that cannot be shown still yields an empty plan, which keeps the plans in step
        // with the orders.
        EXPECT_EQ(plan.type, OrderType::None);
        EXPECT_TRUE(plan.changes().empty());
    }
}

} // namespace
} // namespace game
