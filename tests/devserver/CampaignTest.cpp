/*
 * Plays the stage battles and what surrounds them: hero maps, pass awards, sweeps, the line-up and
 * sitting. Where a test needs a special state it edits the stored player first, then logs on as an
 * Adventurer, acts, and compares the replies with the player that the server now holds. Stage
 * fights need a map entered with the lobby's key; sweeps, the line-up and sitting go over the
 * hero's own connection. The tests move the clock themselves, which drives sweeps, sitting and the
 * change of day.
 */
#include "Adventurer.h"
#include "devserver/features/Characters.h"
#include "protocol/community/CharacterMessages.h"
#include "protocol/community/MissionMessages.h"

namespace devserver {
namespace {

constexpr int kChapter = 4, kSlimeMission = 120622;
constexpr int32_t kSlimePool = 400101, kFairyRing = 400102, kOldTusker = 410001, kShadeWatch = 410003;

using Campaign = StandIn;

/// With copies of a piece that the player wears.
void fillBag(Player& player) {
    // Some piece must be worn, or the search yields the end iterator and this dereferences it. No
    // cell stays empty, so drops find no room.
    std::ranges::fill(player.bag, *std::ranges::find_if(player.equipment, std::not_fn(&Grid::isEmpty)));
}

TEST_F(Campaign, AWonStageSendsItsWholeScriptAndThenPays) {
    server.editPlayer("newcomer", [](Player& player) { player.missions.push_back({kSlimeMission}); });
    Adventurer hero(server, "newcomer");
    const Player before = hero.player();
    Bot& instance = hero.enterMap(kChapter, 1);
    EXPECT_EQ(instance.last<StageEnemiesNotice>().enemies[0].enemyId, kSlimePool);
    EXPECT_EQ(hero.refusalOf(kFairyRing), StageBattleRefusal::kMonsterLocked);

    const StageResult result = hero.fight(kSlimePool);
    const Battle battle = server.lastBattle("newcomer");
    EXPECT_EQ(result.header, battle.header());
    EXPECT_EQ(result.advances, 1);
    std::vector<SOnceOrderBattleInfo> orders;
    for (const StageOrdersNotice& page : instance.take<StageOrdersNotice>()) {
        // Order numbers run on from 1 across the pages: after a page of 15 orders the next must
        // begin with 16, so a lost or swapped page shows.
        EXPECT_EQ(page.orderNumber(0), std::ssize(orders) + 1);
        orders.insert(orders.end(), page.orders.begin(), page.orders.end());
    }
    EXPECT_EQ(orders, battle.orders);
    EXPECT_GT(orders.size(), 15u);
    EXPECT_EQ(instance.take<StageSkillNotice>().size(), battle.skills.size());

    EXPECT_EQ(hero.last<StageProgressNotice>().stageReached, 1);
    EXPECT_EQ(hero.last<MissionUpdateNotice>().progress.counts[0], 3u);
    EXPECT_EQ(hero.player().money, before.money + result.money);
    EXPECT_EQ(hero.player().vim, before.vim - 5);
    EXPECT_EQ(countItems(hero.player().bag, result.dropIds[0]), 1u);
    EXPECT_EQ(hero.fight(kSlimePool).advances, 0);
}

TEST_F(Campaign, OnlyAnOpenMapAndTheLobbysKeyLetAPlayerIn) {
    Adventurer hero(server, "newcomer");
    EXPECT_NE(hero.askForRoom(kChapter, 2).result, kSuccess);
    InstanceHandOver key = hero.askForRoom(kChapter, 1).handOver;
    // One number off, and the key no longer matches what the lobby handed out.
    ++key.second;
    Bot stranger(server, Service::Instance);
    EXPECT_NE(stranger.send(InstanceEnterRequest{key}).last<InstanceEnterRoomNotice>().result, kSuccess);
}

TEST_F(Campaign, ALossCostsNothingAndAFullBagLosesTheDrops) {
    server.editPlayer("newcomer", [](Player& player) {
        fillBag(player);
        // Enough for two wins at 5 vim each: the loss costs nothing, and the third fight at the
        // slime pool is refused.
        player.vim = 10;
    });
    Adventurer hero(server, "newcomer");
    const Player before = hero.player();
    hero.enterMap(kChapter, LobbyCreateRoomRequest::kHeroMap);
    EXPECT_FALSE(hero.fight(kShadeWatch).header.isWon());
    // The whole player is compared, so a change to another field fails the test.
    Player fought = before;
    ++fought.today.stageBattles;
    EXPECT_EQ(hero.player(), fought) << "only the day's count of battles moves";

    hero.enterMap(kChapter, 1);
    EXPECT_EQ(hero.fight(kSlimePool).bagFull, 1);
    hero.fight(kSlimePool);
    EXPECT_EQ(hero.refusalOf(kSlimePool), StageBattleRefusal::kNotEnoughVim);
}

TEST_F(Campaign, AHeroFallsOnceADayUnlessBroughtBackForGold) {
    // The first return costs 30 and leaves 50; the second is refused at 50 gold, so its price is
    // higher.
    server.editPlayer("veteran", [](Player& player) { player.gold = 80; });
    Adventurer hero(server, "veteran");
    Bot& instance = hero.enterMap(kChapter, LobbyCreateRoomRequest::kHeroMap);
    const auto reset = [&] { return instance.send(ResetHeroRequest{}).last<ResetHeroReply>().result; };
    EXPECT_NE(reset(), kSuccess);
    hero.fight(kOldTusker);
    EXPECT_EQ(hero.refusalOf(kOldTusker), StageBattleRefusal::kHeroKilled);
    EXPECT_EQ(reset(), kSuccess);
    EXPECT_EQ(hero.player().gold, 50u);
    hero.fight(kOldTusker);
    EXPECT_EQ(reset(), ResetHeroReply::kNotEnoughGold);
    clock.advance(24h);
    EXPECT_TRUE(hero.fight(kOldTusker).header.isWon());
}

TEST_F(Campaign, APassAwardIsGivenOnceAndOnlyForAClearedMap) {
    Adventurer hero(server, "veteran");
    const auto claim = [&](uint16_t scene) {
        return hero.send(PassedAwardRequest{scene, 1}).last<PassedAwardReply>().result;
    };
    EXPECT_EQ(claim(kChapter), kSuccess);
    EXPECT_EQ(claim(kChapter), 3);
    EXPECT_EQ(claim(10005), 2);
    EXPECT_EQ(hero.player().gold, 5002u);
}

TEST_F(Campaign, ASweepRestsWhileItsPlayerIsAwayAndStopsAtAFullBag) {
    const SweepBeginRequest three{{kChapter, 1, 1, 3}};
    const auto runsAfter = [&](Bot& bot, auto wait) {
        clock.advance(wait);
        return bot.take<SweepResultNotice>();
    };
    Adventurer first(server, "veteran");
    EXPECT_EQ(first.send(three).last<SweepBeginReply>().result, kSuccess);
    EXPECT_NE(first.send(three).last<SweepBeginReply>().result, kSuccess);
    // runsLeft still counts the run it reports, so three runs give 3, 2 and 1.
    EXPECT_EQ(runsAfter(first, 5s).at(0).run.runsLeft, 3);
    first.hangUp();
    // Long enough for twelve runs of 5 seconds, yet two are still left at the next logon.
    clock.advance(60s);

    Adventurer hero(server, "veteran");
    EXPECT_EQ(hero.last<SweepInfoNotice>().plan.count, 2);
    EXPECT_EQ(runsAfter(hero, 5s).at(0).run.runsLeft, 2);
    EXPECT_EQ(runsAfter(hero, 5s).at(0).run.runsLeft, 1);
    EXPECT_THAT(runsAfter(hero, 5s), IsEmpty());
    EXPECT_EQ(hero.player().vim, 185u);

    server.editPlayer("veteran", fillBag);
    EXPECT_THAT(runsAfter(hero.send(three), 5s), IsEmpty());
    EXPECT_THAT(hero.take<SweepCancelNotice>(), SizeIs(1));
}

TEST_F(Campaign, TheLineUpTakesOnlyThePlayersOwnFightersOnOpenSeats) {
    Adventurer hero(server, "veteran");
    const Player player = hero.player();
    // Pets stand in the line-up under their id plus an offset, which tells them from players.
    const auto pet = [&](size_t index) { return player.pets.at(index).dbId + kLineupPetOffset; };
    const auto arrange = [&](Lineup lineup) { return hero.send(BattleLineupRequest{lineup}).last<LineupReply>().kind; };
    const int32_t self = player.dbId;
    // Refused in turn: a line-up without the player, a pet placed twice, the unknown fighter 77,
    // and a pet on a seat that is not open. A 1 is an open empty seat, a 0 a closed one.
    for (const Lineup& wrong : {Lineup{pet(0), 1, 1, 1, 1, 1}, Lineup{self, pet(0), pet(0), 1, 1, 1},
                                Lineup{self, 77, 1, 1, 1, 1}, Lineup{self, 1, 1, 1, 1, 1, pet(0)}})
        EXPECT_EQ(arrange(wrong), LineupReply::Kind::Restored);
    EXPECT_EQ(arrange({1, 1, self, 1, 1, pet(3)}), LineupReply::Kind::Changed);
    EXPECT_THAT(server.sendArenaBattle("veteran").own,
                ElementsAre(Field(&SBatlleRole::seat, 2), Field(&SBatlleRole::seat, 5)));

    const auto operate = [&](LineupOp op) {
        return hero.send(OperateLineupRequest{op, 8}).last<OperateLineupReply>().result;
    };
    EXPECT_NE(operate(LineupOp::OpenSeat), kSuccess);
    // After the reset the player is alone on seat 4, and seat 8 can be opened, which it could not
    // before.
    EXPECT_EQ(operate(LineupOp::Reset), kSuccess);
    EXPECT_EQ(operate(LineupOp::OpenSeat), kSuccess);
    EXPECT_EQ(hero.player().lineup, (Lineup{0, 0, 0, 0, self, 0, 0, 0, 1}));
}

TEST_F(StandIn, SittingEarnsExperienceUntilThePlayerStandsUp) {
    EXPECT_NE(Adventurer(server, "newcomer").send(SitRequest{}).last<SitReply>().result, kSuccess);
    Adventurer hero(server, "veteran");
    hero.send(SitRequest{});
    // The total runs on from the start of the sitting: 180 after the first 15 seconds, 360 after
    // 30.
    for (const uint32_t total : {180u, 360u}) {
        clock.advance(15s);
        EXPECT_EQ(hero.send(AskInfoRequest{}).last<AskInfoReply>().experienceTotal, total);
    }
    EXPECT_EQ(hero.player().experience, 360u);
    hero.send(SitRequest{SitKind::StandUp});
    EXPECT_EQ(hero.send(AskInfoRequest{}).last<AskInfoReply>().result, AskInfoReply::kRestEnded);
}

} // namespace
} // namespace devserver
