// The star challenge's tower: its gate, what a floor pays, the buffs, and what a loss, a revive and a reset cost.
#include "Fixture.h"
#include "protocol/battle/ArenaServerMessages.h"
#include "protocol/community/BattleMessages.h"
#include "protocol/community/PlayerMessages.h"
#include "protocol/community/StarChallengeMessages.h"

#include <numeric>

namespace devserver {
namespace {

constexpr int kHard = 2, kEasy = 0;
/// Far above what the veteran can beat.
constexpr uint32_t kTooHigh = 40;

struct StarTower : StandIn {
    StarTower() { veteran.enter("veteran").forget(); }

    StarClimb climb() const { return server.player("veteran").starClimb; }
    // Changes the stored climb directly, so a test can start at a floor or with a number of stars
    // without playing up to it.
    void editClimb(const std::function<void(StarClimb&)>& edit) {
        server.editPlayer("veteran", [&](Player& player) { edit(player.starClimb); });
    }
    // The request names only the difficulty; the floor is the one that the stored climb stands on.
    FulongBattleResultNotice fight(int difficulty) {
        return veteran.send(FulongChooseDifficultyRequest{difficulty}).last<FulongBattleResultNotice>();
    }
    FulongResetReviveReply::Code restart(FulongRestart op) {
        return veteran.send(FulongResetReviveRequest{op}).last<FulongResetReviveReply>().code;
    }
    void setGold(uint32_t gold) {
        server.editPlayer("veteran", [gold](Player& player) { player.gold = gold; });
    }

    Bot veteran{server};
};

TEST_F(StarTower, OnlyLevelThirtyMayEnterAndTheFirstOfferIsTheFirstFloor) {
    Bot newcomer(server);
    // The newcomer is refused with result 4, and the veteran's request right after it shows that
    // the same message is answered with an offer when the level is high enough.
    EXPECT_EQ(newcomer.enter("newcomer").send(FulongEnterRequest{}).last<FulongEnterReply>().result, 4);
    const SChooseDifficultyResult offer = veteran.send(FulongEnterRequest{}).last<FulongChooseDifficultyReply>().offer;
    EXPECT_EQ(offer.floor, 1u);
    EXPECT_EQ(offer.secondFloor, 25u) << "the veteran's best";
    EXPECT_THAT(offer.teamNameIndex, Each(AllOf(Ge(0), Lt(20))));
}

TEST_F(StarTower, AWonFloorPaysItsBoxAndItsStarsBuyABuff) {
    const Player before = server.player("veteran");
    const FulongBattleResultNotice won = fight(kHard);
    ASSERT_TRUE(won.battle.header.isWon());
    EXPECT_EQ(won.battle.header, server.lastBattle("veteran").header());
    // Floor 1 gives 5 * 1 * 1 + 4000 = 4005 experience, by the same sum that the sweep's test uses
    // for floor 10.
    EXPECT_EQ(won.battle.experience, 4005);
    EXPECT_EQ(server.player("veteran").money, before.money + 4000);
    EXPECT_NE(won.battle.trophyItemId, 0) << "the hard line-up brings a gem";
    // One notice is sent for each skill used, so the count must match the battle that the server
    // has kept.
    EXPECT_EQ(veteran.take<ActivityBattleSkillNotice>().size(), server.lastBattle("veteran").skills.size());
    EXPECT_EQ(climb().floor, 2u);

    const SChooseBuffResult offer = veteran.send(FulongWinEnterRequest{}).last<FulongChooseBuffReply>().offer;
    EXPECT_EQ(offer.stars, 3u);
    // Three stars do not reach for the buff at index 2. The refusal leaves the offer open, as the
    // next fight is still turned away and the buff at index 0 can then be bought.
    EXPECT_EQ(veteran.send(FulongChooseBuffRequest{2}).last<FulongChooseBuffErrorReply>().code,
              FulongChooseBuffErrorReply::kNotEnoughStars);
    EXPECT_EQ(fight(kEasy).battle.header.outcome, BattleOutcome::Refused) << "a buff is on offer";

    const SChooseDifficultyResult next =
        veteran.send(FulongChooseBuffRequest{0}).last<FulongChooseDifficultyReply>().offer;
    const auto bonuses = climb().bonuses;
    EXPECT_EQ(std::accumulate(bonuses.begin(), bonuses.end(), 0), 6) << "3% on each of two attributes";
    // The offer's list of bonuses may be longer than the climb's, so only its first part is
    // compared.
    EXPECT_TRUE(std::ranges::equal(bonuses, std::span(next.attributeBonus).first(bonuses.size())));
    EXPECT_EQ(next.descriptionValues, (std::array{0, 1}));
}

TEST_F(StarTower, FiveStarsWinGold) {
    // One star short of five, so that a single easy win is enough to bring the gold. The count is
    // back at 0 afterwards.
    editClimb([](StarClimb& climb) { climb.awardStars = 4; });
    const uint32_t gold = server.player("veteran").gold;
    const FulongBattleResultNotice won = fight(kEasy);
    ASSERT_TRUE(won.battle.header.isWon());
    EXPECT_GT(won.battle.fiveStarGold, 0);
    EXPECT_EQ(server.player("veteran").gold, gold + static_cast<uint32_t>(won.battle.fiveStarGold));
    EXPECT_EQ(climb().awardStars, 0);
}

TEST_F(StarTower, ALossLeavesARevivePricedInGoldOrAResetWhichUsesAnEntry) {
    // The veteran's real floor would be won; this one makes sure of the loss that the rest of the
    // test starts from.
    editClimb([](StarClimb& climb) { climb.floor = kTooHigh; });
    const FulongBattleResultNotice lost = fight(kHard);
    ASSERT_EQ(lost.battle.header.outcome, BattleOutcome::Lost);
    // A loss by itself uses no entry, and neither does entering again on the lost floor.
    EXPECT_EQ(lost.entriesUsed, 0);
    const FulongEnterReply again = veteran.send(FulongEnterRequest{}).last<FulongEnterReply>();
    EXPECT_EQ(again.result, FulongEnterReply::kDefeated);
    EXPECT_EQ(again.entriesUsed, 0);

    using enum FulongResetReviveReply::Code;
    // A revive costs 30: with 29 gold it is refused, and with 30 it leaves 0. That empty purse
    // matters below, where a reset that is not free must be refused.
    setGold(29);
    EXPECT_EQ(restart(FulongRestart::Revive), NotEnoughGold);
    setGold(30);
    EXPECT_EQ(restart(FulongRestart::Revive), Revived);
    EXPECT_EQ(server.player("veteran").gold, 0u);
    const FulongChooseDifficultyReply revived = veteran.last<FulongChooseDifficultyReply>();
    EXPECT_EQ(revived.offer.floor, kTooHigh) << "the same floor again";
    EXPECT_EQ(revived.entriesUsed, 0) << "a revive goes on with the same climb";

    // VIP 6 has three entries a day: each reset uses one, lost floor or not, and the fourth costs gold.
    fight(kHard);
    // Only the first of these resets follows a loss. The other two are made from a fresh climb and
    // still use an entry each.
    for (int32_t used = 1; used <= 3; ++used) {
        EXPECT_EQ(restart(FulongRestart::Reset), Reset) << "free with entries left";
        EXPECT_EQ(veteran.last<FulongChooseDifficultyReply>().entriesUsed, used);
    }
    EXPECT_EQ(restart(FulongRestart::Reset), NotEnoughGold);
    // Exactly the price of the fourth reset, so the gold must end at 0.
    setGold(50);
    editClimb([](StarClimb& climb) { climb.floor = kTooHigh; });
    // The lost fight still reports three entries; it is the paid reset after it that makes them
    // four.
    EXPECT_EQ(fight(kHard).entriesUsed, 3);
    EXPECT_EQ(restart(FulongRestart::Reset), Reset);
    EXPECT_EQ(server.player("veteran").gold, 0u);
    // A reset clears the floor, the stars and the bonuses but keeps the best floor.
    EXPECT_EQ(climb(), (StarClimb{.bestFloor = 25}));
    Bot later(server);
    EXPECT_EQ(later.enter("veteran").last<AvailableCountNotice>().starChallengeEntriesUsed, 4) << "told at logon";
}

// Fights 12 floors at three difficulties, 36 battles, and notes which monsters stood under which
// team name. The same name must bring the same monsters each time, and two names must not share a
// line-up.
TEST_F(StarTower, TheFoesOfAFloorAreTheLineUpThatItsOfferNames) {
    std::map<int32_t, std::vector<uint16_t>> monstersByName;
    std::set<std::vector<uint16_t>> lineups;
    for (uint32_t floor = 1; floor <= 12; ++floor) {
        for (int difficulty = kEasy; difficulty <= kHard; ++difficulty) {
            // The whole climb is replaced and not only its floor, so neither a loss nor a buff on
            // offer from the round before can block the next fight.
            editClimb([floor](StarClimb& climb) { climb = {.floor = floor}; });
            const int32_t name =
                veteran.send(FulongEnterRequest{}).last<FulongChooseDifficultyReply>().offer.teamNameIndex[difficulty];
            fight(difficulty);
            std::vector<uint16_t> monsters;
            // Both sides' seats are sent, so the enemy's are picked out. The order of the roles
            // counts in the comparison.
            for (const BattleRoleSeatNotice& side : veteran.take<BattleRoleSeatNotice>())
                if (side.side == BattleSide::Enemy)
                    for (const SBatlleRole& role : side.roles)
                        monsters.push_back(role.actorId);
            ASSERT_FALSE(monsters.empty());
            // try_emplace leaves an existing entry as it is: the first sight of a name is compared
            // with itself, and each later one with the first.
            const auto [known, isNew] = monstersByName.try_emplace(name, monsters);
            EXPECT_EQ(known->second, monsters) << "floor " << floor << ", difficulty " << difficulty;
            lineups.insert(monsters);
        }
    }
    // The check in the loop allows one line-up for each name. Equal counts then rule out that two
    // names stand for the same one.
    EXPECT_EQ(lineups.size(), monstersByName.size()) << "a line-up of its own under each name";
    EXPECT_GE(monstersByName.size(), 6u);
}

TEST_F(StarTower, ASweepNeedsVipFiveAndTheFirstFloorAndClearsWholeTensBelowTheLastTenFloors) {
    const auto sweep = [&](uint16_t floor) {
        return veteran.send(FulongSweepRequest{floor, 0}).take<FulongSweepReply>();
    };
    server.editPlayer("veteran", [](Player& player) { player.vip.level = 4; });
    EXPECT_EQ(sweep(15).at(0).result, 2);
    server.editPlayer("veteran", [](Player& player) { player.vip.level = 5; });
    // The best floor is 25, so a sweep may go up to 25 - 10 = 15, and 16 is one too many.
    EXPECT_EQ(sweep(16).at(0).result, 0) << "within ten floors of the best";
    // A climb that has already left the first floor cannot be swept, even with a floor that is low
    // enough.
    editClimb([](StarClimb& climb) { climb.floor = 2; });
    EXPECT_EQ(sweep(15).at(0).result, 4);
    editClimb([](StarClimb& climb) { climb.floor = 1; });

    // Of the 15 floors asked for only the whole ten is cleared: ten replies, one for each floor,
    // and the climb goes on at floor 11.
    const std::vector<FulongSweepReply> runs = sweep(15);
    ASSERT_EQ(runs.size(), 10u) << "whole tens, as the dialog says";
    // The last run is floor 10, which gives 5 * 10 * 10 + 4000 = 4500.
    EXPECT_EQ(runs.back().run.experience, 10 * 10 * 5 + 4000);
    EXPECT_EQ(climb().floor, 11u);
    EXPECT_EQ(veteran.last<FulongChooseDifficultyReply>().offer.floor, 11u);
}

TEST_F(StarTower, TheRankingListsTheClimbersByTheirBestFloorInThreePages) {
    // The ranking is asked of the arena service by a bot of its own, while the fixture's veteran
    // stays logged on and so has a place in it.
    Bot arena(server, Service::Arena);
    const int32_t id = server.player("veteran").dbId;
    const auto pages = arena.send(RankRequest{id, RankKind::StarChallenge}).take<RankReply>();
    // All three pages come even with a single climber. Their index counts from 0, and a place that
    // nobody holds has the playerId 0.
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[2].index, 2u);
    EXPECT_EQ(pages[0].group[0].playerId, id);
    EXPECT_EQ(pages[0].group[0].highestFloor, 25u);
    EXPECT_EQ(pages[0].group[1].playerId, 0) << "nobody else is logged on";
}

} // namespace
} // namespace devserver
