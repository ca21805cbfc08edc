/*
 * Puts one veteran on the arena ladder and checks what fights, payments and claims change. A
 * Fighter holds two connections: battles, awards and payments go through the veteran's, while the
 * opponents and the board come from the arena's, which names the player by id. Tests tend to
 * enter, ask for the opponents, fight and enter again, since the enter reply carries the rank, the
 * count, the cooldown and the logs. The tests with a kept folder run one server after another on
 * it, to see what outlives a restart.
 */
#include "devserver/features/arena/Arena.h"

#include "Fixture.h"
#include "devserver/core/Realm.h"
#include "protocol/battle/ArenaServerMessages.h"
#include "protocol/community/ArenaMessages.h"
#include "protocol/community/BattleMessages.h"
#include "protocol/community/PlayerMessages.h"

namespace devserver {
namespace {

/// The veteran, in the arena through both servers.
struct Fighter {
    Bot veteran, arena;
    int32_t id;

    // The id is read from the server before the logon, so the account must exist already.
    explicit Fighter(DevServer& server)
        : veteran(server), arena(server, Service::Arena), id(server.player("veteran").dbId) {
        veteran.enter("veteran");
    }

    ArenaEnterReply enter() { return veteran.send(ArenaEnterRequest{}).last<ArenaEnterReply>(); }
    // Each opponent comes in a reply of its own, hence take() and not last().
    std::vector<ArenaOpponentReply> opponents() {
        return arena.send(ArenaFirstOpponentsRequest{id, "Aldric"}).take<ArenaOpponentReply>();
    }
    /// The one just above, who a veteran beats.
    ArenaBattleResultNotice beatTheOneAbove() {
        return veteran.forget()
            .send(ArenaBattleRequest{opponents().front().opponent.id})
            .last<ArenaBattleResultNotice>();
    }
};

// StandIn must stay the first base: bases are built in this order, and Fighter logs on to the
// server that StandIn holds.
struct Arena : StandIn, Fighter {
    Arena() : Fighter(server) {}

    // The standing is dereferenced unchecked, so the player must be on the ladder already.
    void editStanding(const std::function<void(ArenaLadder::Standing&)>& edit) {
        server.withRealm([&](Realm& realm) { edit(*realm.state<ArenaLadder>().findStanding(id)); });
    }
    void setFightsToday(uint32_t fights) {
        server.editPlayer("veteran", [&](Player& player) { player.today.arenaFights = fights; });
    }
};

TEST_F(Arena, APlayerOfLevel22EntersAtTheFootOfTheLadderAndIsOfferedTheFiveAbove) {
    Bot newcomer(server);
    newcomer.enter("newcomer");
    EXPECT_EQ(newcomer.send(ArenaEnterRequest{}).last<ArenaEnterReply>().result, 3);

    EXPECT_EQ(veteran.last<AvailableCountNotice>().arenaChallengeCount, 20);
    const ArenaEnterReply entry = enter();
    EXPECT_EQ(std::tuple(entry.result, entry.rank, entry.challengeCount, entry.awardSeconds),
              std::tuple(kSuccess, uint32_t(ArenaLadder::kRivals + 1), 20, 0));

    const std::vector<ArenaOpponentReply> offered = opponents();
    ASSERT_EQ(offered.size(), 5u);
    for (uint32_t index = 0; index < 5; ++index) {
        EXPECT_EQ(offered[index].index, index);
        EXPECT_EQ(offered[index].ownRank, entry.rank);
        // Nearest first: index 0 is one place above the player, index 4 five places.
        EXPECT_EQ(offered[index].opponent.rank, entry.rank - 1 - index);
    }
}

TEST_F(Arena, AWinOverTheOneAboveSwapsTheirPlacesAndLogsItForBoth) {
    const uint32_t rank = enter().rank;
    const ArenaOpponent above = opponents().front().opponent;
    veteran.forget().send(ArenaBattleRequest{above.id});
    const ArenaBattleResultNotice result = veteran.last<ArenaBattleResultNotice>();
    ASSERT_TRUE(result.battle.header.isWon());
    EXPECT_EQ(veteran.take<BattleRoleSeatNotice>().size(), 2u);
    EXPECT_THAT(veteran.ids(), Contains(ActivityBattleAttackNotice::kId));

    const ArenaEnterReply after = enter();
    EXPECT_EQ(after.rank, rank - 1);
    EXPECT_EQ(after.challengeCount, 19);
    EXPECT_THAT(after.logs, ElementsAre(ArenaBattleLog{above.name, 1, 1, 1, rank - 1}));
    // From the new place rank - 1, the fifth opponent stands at rank - 1 - 5.
    EXPECT_EQ(opponents().back().opponent.rank, rank - 6);
    server.withRealm([&](Realm& realm) {
        const ArenaLadder& ladder = realm.state<ArenaLadder>();
        // The rungs count from zero, so index rank - 1 is the player's old place, now held by the
        // loser, who came from one place higher.
        EXPECT_EQ(ladder.rungs[rank - 1].id, above.id);
        EXPECT_EQ(ladder.rungs[rank - 1].previousRank, rank - 1);
    });
}

TEST_F(Arena, TheCooldownBarsAChallengeUntilGoldClearsItAndPaidChallengesCostGold) {
    enter();
    const int32_t rival = opponents().front().opponent.id;
    veteran.send(ArenaBattleRequest{rival});
    EXPECT_GT(enter().cooldown, 590);
    EXPECT_EQ(veteran.send(ArenaBattleRequest{rival}).last<ArenaChallengeReply>().result, 4);

    const uint32_t gold = server.player("veteran").gold;
    EXPECT_EQ(veteran.send(ArenaClearTimeRequest{}).last<ArenaClearTimeReply>().result, kSuccess);
    EXPECT_EQ(veteran.send(ArenaClearTimeRequest{}).last<ArenaClearTimeReply>().result, 4);
    // The second clearing found no cooldown and cost nothing: 10 gold went, not 20.
    EXPECT_EQ(server.player("veteran").gold, gold - 10);

    // With five fights counted the next one costs 2 gold, so 10 + 2 = 12 are gone.
    setFightsToday(5);
    veteran.send(ArenaBattleRequest{opponents().front().opponent.id});
    EXPECT_EQ(server.player("veteran").gold, gold - 12);
    setFightsToday(20);
    // Lifts the cooldown left by the paid fight; otherwise the refusal could be the 4 for the
    // cooldown and not the 0 for a spent day.
    editStanding([](ArenaLadder::Standing& standing) { standing.cooldownUntil = {}; });
    EXPECT_EQ(veteran.send(ArenaBattleRequest{rival}).last<ArenaChallengeReply>().result, 0) << "none left";
}

TEST_F(Arena, TheAwardIsClaimedOnceInThreeDays) {
    enter();
    const ArenaGetAwardReply award = veteran.send(ArenaGetAwardRequest{}).last<ArenaGetAwardReply>();
    EXPECT_EQ(award.result, kSuccess);
    EXPECT_EQ(award.money, enter().moneyAward);
    EXPECT_EQ(enter().awardSeconds, 72 * 3600);
    EXPECT_EQ(veteran.send(ArenaGetAwardRequest{}).last<ArenaGetAwardReply>().result, 0);
}

TEST_F(Arena, TheBoardShowsTheFirstTenAndThenTheAsker) {
    const uint32_t rank = enter().rank;
    const std::vector<RankReply> rows = arena.send(RankRequest{id, RankKind::Arena}).take<RankReply>();
    // Ten rows for ranks 1 to 10, and an eleventh that carries the asker's own rank.
    ASSERT_EQ(rows.size(), 11u);
    for (uint32_t index = 0; index < 10; ++index)
        EXPECT_EQ(rows[index].entry.rank, index + 1);
    EXPECT_EQ(rows[10].index, 10u);
    EXPECT_EQ(std::tuple(rows[10].entry.playerId, rows[10].entry.rank, rows[10].entry.name),
              std::tuple(id, rank, std::string("Aldric")));
}

/// A stand-in that keeps its state in a folder.
struct ArenaKept : Test {
    engine::SteppedClock clock;
    const support::TempDir folder;
    // Declared after the folder because its initialiser reads the folder's path.
    Options options = [this] {
        Options kept = Options::forTests(support::assetsDir());
        kept.stateFolder = folder.path();
        return kept;
    }();
};

TEST_F(ArenaKept, TheLadderTheStandingAndTheDaysChallengesSurviveARestart) {
    // A stand-in started anew on the folder, on ports of its own: the old ones may meanwhile be another's.
    std::optional<DevServer> server(options);
    ArenaEnterReply before;
    {
        Fighter fighter(*server);
        fighter.enter();
        // Starts the wait for the next award, so that there is a countdown to compare later.
        fighter.veteran.send(ArenaGetAwardRequest{});
        ASSERT_TRUE(fighter.beatTheOneAbove().battle.header.isWon());
        before = fighter.enter();
    }
    // One win lifts the player from kRivals + 1 to kRivals and leaves 20 - 1 = 19 challenges.
    ASSERT_EQ(std::tuple(before.rank, before.challengeCount), std::tuple(uint32_t(ArenaLadder::kRivals), 19));

    server.reset();
    server.emplace(options);
    Fighter fighter(*server);
    EXPECT_EQ(fighter.veteran.last<AvailableCountNotice>().arenaChallengeCount, 19);
    const ArenaEnterReply after = fighter.enter();
    EXPECT_EQ(std::tuple(after.rank, after.challengeCount, after.logs),
              std::tuple(before.rank, before.challengeCount, before.logs));
    EXPECT_NEAR(after.awardSeconds, before.awardSeconds, 2);
    EXPECT_NEAR(after.cooldown, before.cooldown, 2);
    EXPECT_EQ(fighter.opponents().front().opponent.rank, before.rank - 1);
}

TEST_F(ArenaKept, AFolderWithoutTheLadderStartsItAfreshAndADamagedOneIsNamed) {
    std::optional<DevServer> server(options);
    // The temporary fighter is gone at the end of the statement, before the server is reset.
    Fighter(*server).beatTheOneAbove();
    const std::filesystem::path file = folder.path() / "arena.json";
    ASSERT_TRUE(std::filesystem::exists(file));

    server.reset();
    std::filesystem::remove(file);
    server.emplace(options);
    const ArenaEnterReply fresh = Fighter(*server).enter();
    EXPECT_EQ(std::tuple(fresh.rank, fresh.challengeCount), std::tuple(uint32_t(ArenaLadder::kRivals + 1), 19))
        << "the account still counts the day's fight";

    server.reset();
    // An object broken off after its first key does not parse, and the error must name the file.
    folder.write("arena.json", "{\"rungs\":");
    EXPECT_THAT([&] { server.emplace(options); }, ThrowsMessage<std::runtime_error>(HasSubstr("arena.json")));
}

} // namespace
} // namespace devserver
