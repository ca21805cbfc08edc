/*
 * Drives the battle controller's timers by hand, passing both the elapsed seconds and the clock
 * time to tick, so that nothing depends on the real clock. Notifications are counted through
 * observers while the countdown fields are read directly. The rest checks stage access, text
 * cutting, challenge entries, the scripted intro battle and the seats that a level opens.
 */
#include "features/battle/BattleController.h"

#include "app/Notify.h"
#include "data/player/GamePlayNetController.h"
#include "features/battle/EmbattleController.h"
#include "net/time/CalendarTime.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;

CalendarTime at(int hour, int minute, int second = 0) {
    return {.hour = hour, .minute = minute, .second = second};
}

TEST(BattleTimers, RewardsAreDoubledFromMinuteFiveToFifteenTwiceADay) {
    // The countdown is what remains until minute 15: at 20:12:30 that is 2 min 30 s, or 150.
    // Minute 15 itself is already outside, and 15:06 has the right minute in the wrong hour.
    for (const auto& [now, seconds] :
         {std::pair{at(14, 4, 59), 0}, {at(14, 5), 600}, {at(20, 12, 30), 150}, {at(14, 15), 0}, {at(15, 6), 0}}) {
        BattleController battle;
        battle.tick(0, now);
        EXPECT_EQ(battle.worldBoss.doubleRewardCountdown, seconds) << now.hour << ':' << now.minute;
    }
    // The first tick uses up all 600 s of the 14:05 window. The evening window must still start
    // its own 600, from which the tick that starts it takes 1 at once.
    BattleController battle;
    battle.tick(601, at(14, 5));
    battle.tick(1, at(20, 5));
    EXPECT_EQ(battle.worldBoss.doubleRewardCountdown, 599);
}

TEST(BattleTimers, TheBossIsAnnouncedOnceInItsLastMinuteAndThenRestsAtOne) {
    BattleController battle;
    int announced = 0, updates = 0;
    const Subscription first = observe(notify::kBossCanInto, [&] { ++announced; });
    const Subscription second = observe(notify::kUpdateBossButton, [&] { ++updates; });
    battle.worldBoss.openCountdown = 62;
    battle.tick(1, at(9, 0));
    EXPECT_EQ(announced, 0);
    // The countdown goes from 61 to 60 and 59, then the step of 100 s stops at 1 instead of
    // passing below it, and the last tick leaves it there.
    for (const float dt : {1.f, 1.f, 100.f, 1.f})
        battle.tick(dt, at(9, 0));
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(battle.worldBoss.openCountdown, 1);
}

TEST(BattleTimers, ACooldownIsPostedUntilItHasRunOut) {
    BattleController battle;
    for (const auto& [seconds, name] : {std::pair{&battle.worldBoss.reviveCooldown, notify::kUpdateBossCdTime},
                                        {&battle.sweep.cooldown, notify::kUpdateSweepCdTime},
                                        {&battle.arena.cooldown, notify::kUpdateArenaBattleTime},
                                        {&battle.arena.awardCountdown, notify::kUpdateArenaAwardTime}}) {
        std::vector<float> seen;
        // The listener reads the field at the moment of the post, so the timer must be lowered
        // before it is announced.
        const Subscription listener = observe(name, [&seen, left = seconds] { seen.push_back(*left); });
        *seconds = 1.5f;
        for (int frame = 0; frame < 3; ++frame)
            battle.tick(1, at(9, 0));
        // 1.5 goes to 0.5 and then to 0, not to -0.5. The third frame posts nothing, as the timer
        // has already run out.
        EXPECT_THAT(seen, ElementsAre(0.5f, 0.f)) << name;
    }
}

TEST(StageProgressTable, OnlyAReachedStageOrTheHeroMapOfAnOpenSceneIsCleared) {
    StageProgressTable table;
    // The slot number 7 carries no meaning; the entry is found by its scene and map.
    table.entries[7] = {.scene = 4, .map = 2, .stageReached = 3};
    EXPECT_EQ(table.checkMission(4, 2, 3), StageAccess::Cleared);
    EXPECT_EQ(table.checkMission(4, 2, 4), StageAccess::NotReached);
    EXPECT_EQ(table.checkMission(4, 1, 1), StageAccess::NotReached);
    // The hero map has no entry of its own here. It is cleared for any entry of scene 4, even at
    // stage 9, while scene 5 has none and stays closed.
    EXPECT_EQ(table.checkMission(4, kHeroMapId, 9), StageAccess::Cleared);
    EXPECT_EQ(table.checkMission(5, kHeroMapId, 1), StageAccess::SceneClosed);
    EXPECT_EQ(table.checkMission(0, 0, 0), StageAccess::SceneClosed);
}

TEST(BattleController, TextIsCutBetweenCharactersOfAnyLength) {
    // A line gets one character fewer than the division gives: 100 / 20 = 5 makes lines of four,
    // and 60 / 20 = 3 makes lines of two. Characters are counted, not bytes, so the four-byte
    // emoji weighs the same as the b.
    EXPECT_THAT(BattleController::cutText("一二三四五六七八九十", 100, 20),
                ElementsAre("一二三四", "五六七八", "九十"));
    EXPECT_THAT(BattleController::cutText("éa😀bc", 60, 20), ElementsAre("éa", "😀b", "c"));
}

TEST(StarChallengeState, AVipLevelOutsideTheTableGivesOneEntry) {
    // The table covers levels 0 to 12; -1 and 13 fall back to 1 instead of reading past its ends.
    for (const auto& [level, entries] : {std::pair{-1, 1}, {0, 1}, {3, 2}, {10, 5}, {12, 7}, {13, 1}})
        EXPECT_EQ(StarChallengeState::getFulongRemainCountByVIPLevel(level), entries) << level;
}

TEST(IntroBattle, EveryOrderHasItsRecordAndOnlyTheBossIsLeftStanding) {
    BattleScript script;
    script.createShowTime();
    ASSERT_EQ(script.orders.size(), 12u);
    std::map<int, float> hp;
    for (const BattleTeam* team : {&script.own, &script.enemy})
        for (const protocol::SBatlleRole& fighter : team->fighters)
            hp[fighter.seat] = fighter.hp;
    // Replays the script on plain numbers. Orders and records share a number, and at() throws when
    // a record or a target's seat is missing, which fails the test.
    for (const auto& [number, order] : script.orders) {
        if (order.type == protocol::OrderType::Attack)
            hp.at(script.attacks.at(number).targetId) += script.attacks.at(number).targetHpChange;
        else
            for (const protocol::SkillTarget& target : script.skills.at(number).targets)
                hp.at(target.targetId) += target.hpChanges[0];
    }
    for (const auto& [seat, left] : hp)
        EXPECT_EQ(left > 0, seat == 10) << seat;
}

TEST(EmbattleController, TheLevelOpensNineSeatsForAtMostFiveFighters) {
    const EmbattleController& formation = EmbattleController::getInstance();
    playerState().addCharacter(kPlayerSlot, 900);
    // One fighter and one open seat, so two seats are open at the start. Seven more at level 90
    // make nine, while the fighters are the open seats capped at five: at level 89, 2 + 6 = 8
    // still allows only 5.
    playerState().lineup = {900, kOpenSeat};
    for (const auto& [level, toOpen, fighters] :
         {std::tuple{5, 0, 2}, {29, 0, 2}, {30, 1, 3}, {49, 2, 4}, {50, 3, 5}, {89, 6, 5}, {90, 7, 5}}) {
        SPlayerAttrib attributes;
        attributes.level = level;
        playerState().getCharacterPlayer()->setAttribInfo(attributes);
        EXPECT_EQ(formation.getCanOpenCount(), toOpen) << level;
        EXPECT_EQ(formation.getCanEmbattleCount(), fighters) << level;
    }
}

} // namespace
} // namespace game
