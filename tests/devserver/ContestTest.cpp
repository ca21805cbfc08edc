// The cross-server contest: its phases by the clock, the series of stages, bets, the hall and challenges.
#include "Fixture.h"
#include "devserver/core/Realm.h"
#include "devserver/features/contest/ContestRules.h"
#include "protocol/community/BattleMessages.h"
#include "protocol/community/CrossServerMessages.h"

namespace devserver {
namespace {

using State = CrossStateNotice::State;

// Midnight of one fixed day. The moments below are added to it, so the outcome doesn't hang on the
// day on which the tests run.
constexpr std::chrono::sys_days kDay = std::chrono::sys_days(2024y / std::chrono::June / 3);
/// Bets are taken from eleven, and challenges from half past.
constexpr std::chrono::sys_seconds kBetting = kDay + 11h + 10min, kChallenges = kDay + 11h + 30min;

// The constructor's body runs once the server and the bot exist: it moves the clock into the bets
// first and lets the veteran enter after that, so his entry falls in the betting phase. What the
// entry sends is forgotten, and a test then reads only what its own requests bring.
struct Contest : StandIn {
    Contest() {
        server.setServerTime(kBetting);
        veteran.enter("veteran").forget();
    }

    // Sends the bet and returns the newest answer to it. The amount is in units, not coins: one
    // unit of money is 100,000, so 2 of money cost 200,000, while gold counts singly.
    GuessBetReply bet(int32_t stage, BetSide side, BetCurrency currency, uint32_t amount) {
        return veteran.send(GuessBetRequest{stage, side, currency, amount}).last<GuessBetReply>();
    }
    std::vector<int32_t> stagesOf(const std::vector<EnterChallengeReply>& replies) {
        std::vector<int32_t> stages;
        for (const EnterChallengeReply& reply : replies)
            stages.push_back(reply.stage);
        return stages;
    }

    // Declared here, after the base's server, so it connects to a server that already exists and
    // is destroyed before that server is.
    Bot veteran{server};
};

/// The daily events' hours, 11:00 to 12:30 and 17:00 to 18:30, bets first; the betting count-down runs an hour longer
/// than the bets, which the client takes off.
TEST(ContestDay, TheContestKeepsTheDailyEventsHoursWithBetsForHalfAnHourThenAnHourOfChallenges) {
    using namespace contest;
    // The borders are tested from both sides: a phase begins on its very second, and the second
    // before still belongs to the last one. At 11:00 the count-down is 30 minutes of bets and the
    // added hour, 5,400 seconds; at 11:29:59 it is 3,601; at 11:30 it starts again at 3,600 for
    // the challenges, and a closed contest has 0.
    const struct {
        std::chrono::seconds sinceMidnight;
        State phase;
        float secondsLeft;
    } moments[] = {
        {10h + 59min + 59s, State::Closed, 0},     {11h, State::Betting, 5400},
        {11h + 29min + 59s, State::Betting, 3601}, {11h + 30min, State::Battles, 3600},
        {12h + 29min + 59s, State::Battles, 1},    {12h + 30min, State::Closed, 0},
        {16h + 59min, State::Closed, 0},           {17h, State::Betting, 5400},
        {17h + 30min, State::Battles, 3600},       {18h + 30min, State::Closed, 0},
        {23h + 59min, State::Closed, 0},
    };
    for (const auto& moment : moments) {
        SCOPED_TRACE(moment.sinceMidnight.count());
        EXPECT_EQ(phaseAt(kDay + moment.sinceMidnight), moment.phase);
        EXPECT_EQ(secondsLeft(kDay + moment.sinceMidnight), moment.secondsLeft);
    }
    EXPECT_EQ(prizeOf(2'000'000), 600'000u) << "three tenths of the stakes";
    // Two units of money are 200,000, and odds of 1.5 make that 300,000.
    EXPECT_EQ(payout(BetCurrency::Money, 2, 1.5f), 300'000u);
    // Gold has no unit to multiply by: 3 at 1.5 is 4.5, and the half is dropped.
    EXPECT_EQ(payout(BetCurrency::Gold, 3, 1.5f), 4u);
    // The border for 60 runs between stage 3 and stage 4; the veteran meets the same refusal at
    // stage 4 when he challenges below.
    EXPECT_TRUE(mayChallenge(60, 3));
    EXPECT_FALSE(mayChallenge(60, 4));
}

TEST_F(Contest, TheEntrySendsFourNotesThenEveryStageWithTheLastOneLast) {
    const auto replies = veteran.send(EnterChallengeRequest{}).take<EnterChallengeReply>();
    // One message of notes and 18 stages, numbered from 0. As the notes come first, a stage stands
    // at its number plus one in the replies.
    ASSERT_EQ(replies.size(), 19u);
    EXPECT_EQ(replies.front().stage, EnterChallengeReply::kNotes);
    EXPECT_EQ(replies.front().notes[0].type, SCrossBattleLog::Type::GoodLuck);
    EXPECT_EQ(replies.back().stage, kTopCrossStage);
    EXPECT_TRUE(
        std::ranges::all_of(replies, [](const auto& reply) { return reply.mode == EnterChallengeReply::Mode::First; }));
    // Index 3 is stage 2. A server of -1 marks a stage that no one holds.
    EXPECT_EQ(replies[3].champion.serverId, -1) << "the 50 stage waits for a champion";

    Bot newcomer{server};
    newcomer.enter("newcomer").forget();
    // Asked while the contest is still open, so that the refusal comes from who asks and not from
    // the hour.
    EXPECT_EQ(newcomer.send(EnterChallengeRequest{}).last<EnterChallengeReply>().result, 2);

    // The closing second itself counts as closed. A single reply then takes the place of the
    // nineteen.
    server.setServerTime(kDay + 12h + 30min);
    const auto closed = veteran.send(EnterChallengeRequest{}).take<EnterChallengeReply>();
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed[0].result, 0) << "closed";
}

TEST_F(Contest, ABetIsTakenOnceWithItsMoneyAndTheBettingDataFollowsTheRequest) {
    const uint32_t money = server.player("veteran").money;
    // This bet has to succeed, since the refusal of the second one rests on it.
    EXPECT_EQ(bet(0, BetSide::ChampionLoses, BetCurrency::Money, 2).result, kSuccess);
    EXPECT_EQ(server.player("veteran").money, money - 200'000);
    // The other side and the other currency are chosen here to show that the limit goes by the
    // stage alone.
    EXPECT_EQ(bet(0, BetSide::ChampionKeeps, BetCurrency::Gold, 1).result, 5) << "one bet on a stage";
    // In this reply 0 is a refusal, given for stage 2, which has no champion to bet on.
    EXPECT_EQ(bet(2, BetSide::ChampionKeeps, BetCurrency::Gold, 1).result, 0) << "no champion";
    // Stage 1 has no bet yet, so only the million of gold, more than the veteran can pay, stands
    // in the way.
    EXPECT_EQ(bet(1, BetSide::ChampionKeeps, BetCurrency::Gold, 1'000'000).result, 3);

    const auto all = veteran.send(EnterGuessRequest{}).take<EnterGuessReply>();
    // The betting data has no message of notes, so there are 18 and the first is stage 0, where
    // the bet was placed. The refused second bet has left the side and the amount of the first as
    // they were.
    ASSERT_EQ(all.size(), 18u);
    EXPECT_EQ(all.back().stage, kTopCrossStage);
    EXPECT_EQ(all.front().guess.betSide, BetSide::ChampionLoses);
    EXPECT_EQ(all.front().guess.betAmount, 2u);
    // A request that names a stage brings that one alone, marked as an update rather than as a new
    // list.
    const auto one = veteran.send(EnterGuessRequest{5}).take<EnterGuessReply>();
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].mode, EnterGuessReply::Mode::Update);

    server.setServerTime(kChallenges);
    // No bet on stage 1 was ever taken, so the refusal is due to the hour.
    EXPECT_EQ(bet(1, BetSide::ChampionKeeps, BetCurrency::Money, 1).result, 4);
}

TEST_F(Contest, AHallComesThreeEntriesToAMessageAndEndsWithAnEmptyOne) {
    std::vector<size_t> sizes;
    for (const HofInfoReply& reply : veteran.send(HofInfoRequest{0}).take<HofInfoReply>())
        sizes.push_back(reply.entries.size());
    // The hall of stage 0 has five entries, sent as three and two. The empty message marks the
    // end.
    EXPECT_THAT(sizes, ElementsAre(3, 2, 0));
}

/// Each hall begins with the stage's champion as the stage shows him, and whoever appears on a stage or in a hall has
/// one look and one server everywhere.
TEST_F(Contest, AHallBeginsWithTheChampionAndEveryoneLooksTheSameEverywhere) {
    const auto stages = veteran.send(EnterChallengeRequest{}).take<EnterChallengeReply>();
    ASSERT_EQ(stages.size(), 19u);
    // The first look seen for a name, with which the later ones are compared.
    std::map<std::string, std::tuple<int32_t, int32_t, int32_t>> looks;
    // An emplace on a name already there leaves the stored look alone, so the comparison is with
    // the first sighting. A new name is compared with itself and passes.
    const auto seen = [&](const std::string& name, int32_t occupation, int32_t sex, int32_t serverId) {
        const auto [found, added] = looks.try_emplace(name, occupation, sex, serverId);
        EXPECT_EQ(found->second, std::tuple(occupation, sex, serverId)) << name;
    };
    for (int32_t stage = 0; stage <= kTopCrossStage; ++stage) {
        SCOPED_TRACE(stage);
        // One further on than the stage's number, as the notes take index 0.
        const SCrossServerInfo& champion = stages[static_cast<size_t>(stage) + 1].champion;
        std::vector<SCrossHofInfo> hall;
        for (const HofInfoReply& reply : veteran.send(HofInfoRequest{stage}).take<HofInfoReply>())
            hall.insert(hall.end(), reply.entries.begin(), reply.entries.end());
        if (champion.serverId == -1) {
            EXPECT_THAT(hall, IsEmpty()) << "no one has held it yet";
            continue;
        }
        seen(champion.name, champion.occupation, champion.sex, champion.serverId);
        // Stops the test here, because the next check reads the first entry.
        ASSERT_FALSE(hall.empty());
        EXPECT_EQ(hall[0], (SCrossHofInfo{champion.occupation, champion.sex, champion.serverId,
                                          static_cast<int32_t>(champion.level),
                                          static_cast<int32_t>(champion.keepCount), champion.name}));
        for (const SCrossHofInfo& entry : hall)
            seen(entry.name, entry.occupation, entry.sex, entry.serverId);
    }
    std::set<std::string> champions;
    for (const EnterChallengeReply& stage : stages) {
        // The notes carry no stage, and stages without a champion have no name that could clash.
        if (stage.stage != EnterChallengeReply::kNotes && stage.champion.serverId != -1) {
            // The insertion reports false when the name is already in the set, that is, when one
            // champion holds a second stage.
            EXPECT_TRUE(champions.insert(stage.champion.name).second) << stage.champion.name << " holds two stages";
        }
    }
}

TEST_F(Contest, AChallengeFollowsTheBetsAndAWinTakesTheStagePaysItsPrizeAndTheBetsOnItsLoss) {
    EXPECT_EQ(bet(0, BetSide::ChampionLoses, BetCurrency::Gold, 10).result, kSuccess);
    // Bets are still being taken, so the challenge is refused with 6.
    EXPECT_EQ(veteran.send(CrossBattleRequest{0}).last<CrossBattleReply>().refusal, 6);
    EXPECT_EQ(veteran.send(EnterChallengeRequest{}).take<EnterChallengeReply>()[0].notes[0].type,
              SCrossBattleLog::Type::GoodLuck);
    // Set by hand, to be found again as the new champion's server after the win.
    server.withRealm([](Realm& realm) { realm.accounts.at("veteran").serverId = 5; });

    // Nothing is asked between here and the checks, so the notice and the nineteen stages are what
    // the change of phase sends by itself.
    veteran.forget();
    server.setServerTime(kChallenges);
    server.settle();
    EXPECT_EQ(veteran.last<CrossStateNotice>().state, State::Battles);
    const auto renewed = veteran.take<EnterChallengeReply>();
    ASSERT_EQ(renewed.size(), 19u);
    EXPECT_EQ(renewed.back().secondsLeft, 3600) << "the count-down of the challenges";
    // Read before the fight, as the prize is worked out from the stakes shown then.
    const uint32_t stakes = veteran.send(ChampionInfoRequest{0}).last<ChampionInfoReply>().stakeTotal;
    EXPECT_EQ(veteran.send(CrossBattleRequest{4}).last<CrossBattleReply>().refusal, 4) << "above the veteran's level";
    const uint32_t money = server.player("veteran").money;
    // Forgetting first makes the reply to the battle the first message that the list can hold.
    veteran.forget().send(CrossBattleRequest{0});
    const std::vector<MessageId> ids = veteran.ids();
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ(ids.front(), CrossBattleReply::kId);
    // One for each side of the battle.
    EXPECT_EQ(std::ranges::count(ids, BattleRoleSeatNotice::kId), 2);
    const auto stages = veteran.take<EnterChallengeReply>();
    ASSERT_EQ(stages.size(), 19u);
    EXPECT_EQ(stages.back().mode, EnterChallengeReply::Mode::Update);
    const CrossBattleReply fought = veteran.last<CrossBattleReply>();
    ASSERT_TRUE(fought.battle.header.isWon()) << "a champion of half the veteran's strength";
    EXPECT_EQ(fought.battle.money, static_cast<uint32_t>(static_cast<float>(stakes) * 0.3f)) << "the prize shown";
    // The challenge costs 60,000, and the prize is paid on top of what is left.
    EXPECT_EQ(server.player("veteran").money, money - 60'000 + fought.battle.money);
    EXPECT_EQ(stages[1].champion.name, server.player("veteran").nickname);
    EXPECT_EQ(stages[1].champion.serverId, 5) << "the server that the veteran logged in to";
    std::vector<SCrossBattleLog::Type> notes;
    for (const SCrossBattleLog& note : stages[0].notes)
        notes.push_back(note.type);
    // Only the first two notes are fixed. The check after this one searches all four for the wish
    // of luck, which stood first before the battle.
    EXPECT_THAT(notes, ElementsAre(SCrossBattleLog::Type::HallOfFame, SCrossBattleLog::Type::Challenged, _, _))
        << "the champion's, without the wish of luck";
    EXPECT_THAT(notes, Not(Contains(SCrossBattleLog::Type::GoodLuck)));
    std::vector<SCrossHofInfo> hall;
    for (const HofInfoReply& reply : veteran.send(HofInfoRequest{0}).take<HofInfoReply>())
        hall.insert(hall.end(), reply.entries.begin(), reply.entries.end());
    // Five were in the hall before, and the winner is added at its head, which moves the former
    // champion to the second place.
    ASSERT_EQ(hall.size(), 6u);
    EXPECT_EQ(hall[0].name, server.player("veteran").nickname);
    EXPECT_EQ(hall[1].name, renewed[1].champion.name) << "the champion before";
    // A second challenge straight after the first is refused with 7, though on another stage.
    EXPECT_EQ(veteran.send(CrossBattleRequest{1}).last<CrossBattleReply>().refusal, 7);

    // Read before the contest closes, since the bet is settled at the close and not at the win.
    const uint32_t gold = server.player("veteran").gold;
    server.setServerTime(kDay + 12h + 30min);
    server.settle();
    const auto results = veteran.take<GuessResultNotice>();
    ASSERT_EQ(results.size(), 1u);
    // The 10 gold staked on the champion's loss come back as 15, and this is the whole sum that
    // the close adds.
    EXPECT_EQ(results[0].winnings, 15u);
    EXPECT_EQ(server.player("veteran").gold, gold + 15);
}

/// The guard's table gives it 1,300 hp at level 16, four times its first level's; the 50 stage makes that 10.8 times,
/// 3,510. The client shows no price for an empty stage, and none is taken, nor asked for.
TEST_F(Contest, AnEmptyStageIsKeptByItsGuardsWhoseWinIsNotedInTheHallOfFameAloneAndCostsNothing) {
    // Far below the 60,000 that a challenge to a champion costs, so a price asked here would show
    // as a refusal or as a change in the purse.
    constexpr uint32_t kLessThanThePrice = 1'000;
    server.setServerTime(kChallenges);
    server.settle();
    server.withRealm([](Realm& realm) { realm.accounts.at("veteran").player.money = kLessThanThePrice; });
    veteran.forget().send(CrossBattleRequest{2});
    ASSERT_TRUE(veteran.last<CrossBattleReply>().battle.header.isWon()) << "guards well below the veteran";
    EXPECT_EQ(server.player("veteran").money, kLessThanThePrice);
    const auto sides = veteran.take<BattleRoleSeatNotice>();
    ASSERT_EQ(sides.size(), 2u);
    // The two sides are told apart by their field, so the test doesn't rely on which is sent
    // first.
    const BattleRoleSeatNotice& foes = sides[0].side == BattleSide::Enemy ? sides[0] : sides[1];
    ASSERT_EQ(foes.side, BattleSide::Enemy);
    // A quarter of 1,300 is 325, the first level's hp, and 10.8 times that is 3,510.
    EXPECT_THAT(foes.roles, Each(AllOf(Field(&SBatlleRole::kind, RoleKind::Monster), Field(&SBatlleRole::actorId, 255),
                                       Field(&SBatlleRole::hp, 3510))));
    EXPECT_EQ(foes.roles.size(), 3u);

    const auto stages = veteran.take<EnterChallengeReply>();
    ASSERT_FALSE(stages.empty());
    std::vector<SCrossBattleLog::Type> notes;
    for (const SCrossBattleLog& note : stages[0].notes)
        notes.push_back(note.type);
    EXPECT_THAT(notes, Not(Contains(SCrossBattleLog::Type::Challenged))) << "no champion to name";
    EXPECT_EQ(notes[0], SCrossBattleLog::Type::HallOfFame);
    // Index 3 is stage 2, which had no champion until this win.
    EXPECT_EQ(stages[3].champion.name, server.player("veteran").nickname);
}

} // namespace
} // namespace devserver
