/*
 * Plays battle scripts frame by frame and checks that every kind of order acts out, that skipping
 * and replaying agree with plain playing, and that sheets and effects load as needed. Orders are
 * added through write and end up in script, which a battle or battlefield made afterwards shows.
 * Tests wait on visible changes such as hp or position, so their waits have to follow the order of
 * the script. Random scripts are seeded and therefore repeat exactly.
 */
#include "engine/base/Random.h"
#include "engine/render/SpriteFrame.h"
#include "screens/battle/ReplayFixture.h"
#include "screens/battle/effects/EffectTables.h"

namespace game {
namespace {

using namespace protocol;
using support::gains;
using support::hit;

struct Replay : ReplayFixture {
    void shootAfter(std::string_view name, int frames, const std::function<bool()>& condition) {
        runUntil(condition);
        for (int i = 0; i < frames; ++i)
            step();
        screenshot(format("replay-%s", name));
    }
    /// A little after that seat's hp next changes.
    void shootHit(std::string_view name, int place, int frames = 14) {
        // The starting hp is captured when the lambda is made, before any frame runs, so the wait
        // ends at the next change from the value at the call.
        shootAfter(name, frames, [&, before = hp(place)] { return hp(place) != before; });
    }
    bool isAway(int place) const { return role(place).position() != Role::seatPosition(place); }

    /// Each fighter's state, and whether it still stands.
    using Outcome = std::vector<std::pair<FighterState, bool>>;
    // Lists the fighters as roles() yields them, so two outcomes can be compared entry by entry
    // with ==.
    Outcome outcome() const {
        Outcome all;
        for (const auto& [place, fighter] : battle->field().roles())
            all.emplace_back(fighter->state(), fighter->isVisible());
        return all;
    }

    /// It heeds no rule of the game: the dead act, heals overflow, and some seats are empty.
    void writeRandomOrder() {
        const auto anySeat = [] { return int16_t(Random::between(0, 18)); };
        const auto anyKind = [] { return HitKind(Random::between(0, 3)); };
        const auto damage = [] { return -Random::between(0, 5) * 170; };
        // Repeating an id raises its odds: of {0, 0, 0, 1} the 1 comes up one time in four.
        const auto anyOf = [](std::vector<int16_t> ids) { return ids[Random::between(0, ids.size() - 1)]; };
        const int type = Random::between(0, 3);
        // Braced values are evaluated from left to right, so a seed makes the same draws in the
        // same order every time.
        SSkillInfo cast{
            .casterId = anySeat(), .skillId = anyOf({4, 5, 23, 29, 31, 103, 103}), .casterAngerChange = -100};
        // Skills 23 and 31 heal. damage() gives 0 or less, so the factor -1 turns a draw of -340
        // into a gain of 340.
        const int sign = cast.skillId == 23 || cast.skillId == 31 ? -1 : 1;
        for (int i = Random::between(1, 5); i > 0; --i) {
            cast.targets.push_back(
                {anySeat(), anyKind(), anyOf({0, 0, 0, 1}), {sign * damage(), damage()}, 50, damage()});
            cast.buffs.push_back({anySeat(), {anyOf({2, 4, 14, 13}), -1}, {anyOf({2, 4, -1}), -1}});
        }
        if (type == 0)
            write.attack({0, 0, anySeat(), anySeat(), anyKind(), uint16_t(anyOf({0, 1})), 50, damage(), 25, damage()});
        else if (type == 1)
            write.skill(cast);
        else if (type == 2)
            write.tick(anySeat(), buff::kPoison, damage());
        else
            write.talisman(cast);
    }
};

TEST_F(Replay, ActsOutEveryKindOfOrder) {
    seatEveryone();
    script.enemyName = "Stone Golem";
    write.attack({.attackerId = 0, .targetId = 9, .hitKind = HitKind::Critical, .targetHpChange = -420});
    write.attack({.attackerId = 11, .targetId = 2, .hitKind = HitKind::Dodge});
    write.attack({.attackerId = 10,
                  .targetId = 1,
                  .hitKind = HitKind::Block,
                  .counter = 1,
                  .targetHpChange = -90,
                  .counterHpChange = -150});
    write.skill({.casterId = 1,
                 .skillId = 4,
                 .casterAngerChange = -100,
                 .targets = {hit(10, -260), hit(13, -310, HitKind::Critical), hit(16, 0, HitKind::Dodge)}});
    write.skill({.casterId = 13,
                 .skillId = 25,
                 .targets = {hit(3, -180), hit(2, -200)},
                 .buffs = {gains(3, buff::kPoison), gains(2, buff::kStun), gains(0, 16), gains(13, 13)}});
    write.skill({.casterId = 8, .skillId = 23, .targets = {hit(1, 120), hit(2, 120), hit(3, 120)}});
    write.skill({.casterId = 3, .skillId = 103, .targets = {{.targetId = 11, .hpChanges = {-300, -350}}}});
    write.skill({.casterId = 6, .skillId = 5, .targets = {hit(15, -100), hit(16, -100), hit(17, -100)}});
    write.talisman({.casterId = 1, .skillId = 1, .targets = {hit(9, -600), hit(12, -200), hit(14, -200)}});
    write.talisman({.casterId = 0, .skillId = 3, .targets = {hit(0, -100), hit(5, -100)}});
    ++write.bout;
    write.skill({.casterId = 16, .skillId = 22, .targets = {hit(4, -100), hit(6, -100), hit(8, -100)}});
    write.tick(3, buff::kPoison, -2000);
    open();

    // The condition holds at once, so this is simply a wait of 60 frames.
    shootAfter("01-line-up", 60, [] { return true; });
    shootAfter("02-rush", 3, [&] { return isAway(0); });
    shootHit("03-critical", 9, 8);
    shootAfter("04-dodge", 14, [&] { return isAway(2); });
    shootHit("05-block", 1, 8);
    shootHit("06-counter", 10, 4);
    shootAfter("07-banner", 14, [&] { return role(1).position() == Vec2(400, 155); });
    shootHit("08-skill", 13);
    shootAfter("09-buffs", 8, [&] { return role(3).state().marks.contains(buff::kPoison); });
    shootHit("10-heal", 2);
    shootHit("11-first-hit", 11, 4);
    EXPECT_EQ(hp(11), kHp - 300);
    // The skill's two hits of 300 and 350 must land as separate blows, more than 20 frames apart.
    EXPECT_GT(runUntil([&] { return hp(11) == kHp - 650; }), 20);
    shootHit("12-swords", 17, 6);
    shootHit("13-talisman", 12);
    shootHit("14-enemy-talisman", 5);
    shootHit("15-fire-rain", 6);
    playThrough();
    screenshot("replay-16-end");

    // Seat 1 lost 90 and was then healed by 120, so healing stops at full hp.
    EXPECT_EQ(hp(1), kHp);
    EXPECT_EQ(hp(10), kHp - 150 - 260);
    EXPECT_TRUE(role(2).childByTag(Buff::tagOf(buff::kStun)));
    // Casting cost 100 anger, which takes the full-anger mark away.
    EXPECT_FALSE(role(1).childByTag(Buff::kFullAngerFrontTag));
    EXPECT_EQ(battle->position(), Vec2());
    // Seat 9 took 420 + 600 and seat 3 the final tick of 2000; both have fallen and are hidden.
    for (const auto& [place, fighter] : battle->field().roles())
        EXPECT_EQ(fighter->isVisible(), place != 3 && place != 9) << place;

    // Replaying restores the marks of the start too: the spent anger is back and the stun gone.
    battle->replay();
    EXPECT_TRUE(role(1).childByTag(Buff::kFullAngerFrontTag));
    EXPECT_FALSE(role(2).childByTag(Buff::tagOf(buff::kStun)));
}

TEST_F(Replay, SkippingAndReplayingEndAsPlayingThroughDoes) {
    // Without a VIP level the skip below would be refused.
    state.vip.level = 1;
    for (uint32_t seed = 1; seed <= 25; ++seed) {
        SCOPED_TRACE(seed);
        Random::seed(seed);
        script = {};
        seatEveryone();
        // Leaves one enemy seat empty, a different one from seed to seed: seed 1 removes the
        // second fighter, seed 9 the first.
        script.enemy.fighters.erase(script.enemy.fighters.begin() + seed % 9);
        for (int i = 0; i < 14; ++i)
            writeRandomOrder();
        open();
        const Outcome start = outcome();
        const int framesPlayed = playThrough();
        const Outcome played = outcome();
        // Guards against a script that changes nothing, for which the comparisons below would hold
        // without proving anything.
        EXPECT_NE(played, start);
        for (const auto& [place, fighter] : battle->field().roles())
            EXPECT_FALSE(isAway(place)) << place;

        battle->replay();
        EXPECT_EQ(outcome(), start);
        tapSkip();
        // The skip has to save at least a third of the frames: a battle of 900 must end in fewer
        // than 600.
        EXPECT_LT(playThrough(), framesPlayed * 2 / 3);
        EXPECT_EQ(outcome(), played);
        battle->close();
        step();
    }
}

// A tick that costs 1 hp marks the very frame in which the first order is played. The stage takes
// 21 frames more than the duel.
TEST_F(Replay, TheFirstOrderWaitsLongerInAStageThanInADuel) {
    seat(0, 4);
    write.tick(0, buff::kPoison, -1);
    const auto framesToFirstOrder = [&](Ptr<Battle> made) {
        battle = scene().addChild(made);
        return runUntil([&] { return hp(0) < kHp; });
    };
    EXPECT_EQ(framesToFirstOrder(Battle::create(true, {})), 131);
    EXPECT_EQ(framesToFirstOrder(Battle::createArena("Bea", 3)), 110);
}

TEST_F(Replay, TheScreenHoldsStillWhileTheBattlePausesBetweenOrders) {
    seat(0, 4);
    seat(9, 2004);
    write.tick(0, buff::kPoison, -1);
    // A second order is needed, as the pause tested lies between two orders.
    write.attack({.attackerId = 0, .targetId = 9});
    battle = scene().addChild(Battle::createArena("Bea", 3));
    runUntil([&] { return battle->playback().playedCount() == 1; });
    // As a blow would, just as the pause begins.
    const_cast<Battlefield&>(battle->field()).setShake();
    // The shake set above must wait out the whole pause; only then does the screen move, first to
    // 30 and three frames later to -25.
    for (int frame = 0; frame < Playback::kFramesBetweenOrders; ++frame) {
        step();
        EXPECT_EQ(battle->position().y, 0) << frame;
    }
    EXPECT_LE(runUntil([&] { return battle->position().y == 30; }), 3);
    EXPECT_EQ(runUntil([&] { return battle->position().y == -25; }), 3);
}

// A battle with no orders, an order of unknown type and an attacker without a record must each run
// to the end. The unknown attacker's blow still has to count.
TEST_F(Replay, AnEmptyScriptAnUnknownOrderAndAnUnknownFighterAllComeToAnEnd) {
    open();
    playThrough();
    battle->close();
    step();

    // Without a record, the monster's hit key frame is 0, which has gone by before a hit may land.
    seat(0, 4);
    seat(9, 60000);
    write.order({.type = OrderType{7}});
    write.attack({.attackerId = 9, .targetId = 0, .targetHpChange = -10});
    open();
    playThrough();
    EXPECT_EQ(hp(0), kHp - 10);
}

TEST_F(Replay, LoadsOnlyTheSheetsThatItsScriptShows) {
    // The stun is given to no seat, so its sheet, buff/xuanyun.plist, must not be among those
    // listed.
    write.skill({.skillId = 5, .buffs = {gains(9, buff::kPoison), gains(kNoSeat, buff::kStun)}});
    write.talisman({.skillId = 3});
    EXPECT_THAT(effectSheetsOf(script),
                testing::UnorderedElementsAre("buff/jianskill.plist", "buff/feijian.plist", "buff/zhongdu.plist",
                                              "talisman/talisman_bajiao.plist", "buff/longfeng.plist",
                                              "buff/faract.plist", "buff/nearact.plist"));
    battle = Battle::createFulong();
    EXPECT_TRUE(SpriteFrameCache::find("feijian_0.png"));
    // The sheets live as long as the battle that holds them, so its frames leave the cache with
    // it.
    battle = nullptr;
    EXPECT_FALSE(SpriteFrameCache::find("feijian_0.png"));
}

TEST_F(Replay, EverySkillAndTalismanHasItsArt) {
    for (int16_t id = 1; id <= 60; ++id) {
        write.skill({.skillId = id});
        write.talisman({.skillId = id});
    }
    // Made after all the orders are written, because it loads what the script names, and kept to
    // the end so that the frames stay in the cache.
    const auto field = make<Battlefield>(script);
    const auto hasFrames = [](int effectId) {
        const auto effect = Buff::isPair(effectId) ? Buff::createAfterBuff(effectId) : Buff::create(effectId);
        // An effect whose frames are missing has no width. Ids that have no effect at all pass.
        return effectId == kNoEffect || effect->children()[0]->contentSize().width > 0;
    };
    for (int id = 1; id <= 60; ++id) {
        EXPECT_TRUE(hasFrames(skillEffectOf(id, true).effectId) && hasFrames(skillEffectOf(id, false).effectId)) << id;
        field->talismanEffect(id, false);
        if (const TalismanArt* art = talismanArtOf(id)) {
            EXPECT_TRUE(hasFrames(art->markEffectId)) << id;
        }
    }
}

// An effect with an unknown id and both flying words remove themselves; the stun mark alone
// remains.
TEST_F(Replay, WordsFloatAndOnlyMarksStay) {
    const SheetHandle words("gamemap/battle/battle_public.plist"), stun("buff/xuanyun.plist");
    const auto mark = scene().addChild(Buff::create(buff::kStun)), unknown = scene().addChild(Buff::create(1024));
    const auto damage = scene().addChild(Buff::createFlyWord(Buff::kDamageNumber, -1234));
    const auto fall = scene().addChild(Buff::createFlyWord(buff::kAngerFell));
    damage->flyWord();
    fall->flyWord();
    run(0.4f);
    // One child for each digit of 1234; the minus sign gets none.
    EXPECT_EQ(damage->children()[0]->children().size(), 4u);
    EXPECT_GT(damage->children()[0]->position().y, 20);
    EXPECT_LT(fall->children()[0]->position().y, -20);
    run(3);
    EXPECT_THAT(scene().children(), testing::ElementsAre(mark));
}

} // namespace
} // namespace game
