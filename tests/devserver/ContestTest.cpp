// The cross-server contest: its phases by the clock, the series of stages, bets, the hall and challenges.
#include "Fixture.h"
#include "devserver/features/contest/ContestRules.h"
#include "protocol/community/BattleMessages.h"
#include "protocol/community/CrossServerMessages.h"

namespace devserver {
namespace {

using State = CrossStateNotice::State;

constexpr std::chrono::sys_seconds kMorning = std::chrono::sys_days(2024y / std::chrono::June / 3) + 9h + 10min;
constexpr std::chrono::sys_seconds kNoon = std::chrono::sys_days(2024y / std::chrono::June / 3) + 12h;

struct Contest : StandIn {
    Contest() { veteran.enter("veteran").forget(); }

    GuessBetReply bet(int32_t stage, BetSide side, BetCurrency currency, uint32_t amount) {
        return veteran.send(GuessBetRequest{stage, side, currency, amount}).last<GuessBetReply>();
    }
    std::vector<int32_t> stagesOf(const std::vector<EnterChallengeReply>& replies) {
        std::vector<int32_t> stages;
        for (const EnterChallengeReply& reply : replies)
            stages.push_back(reply.stage);
        return stages;
    }

    Bot veteran{server};
};

TEST(ContestDay, BetsAreTakenUntilNoonAndTheBettingCountDownRunsAnHourLonger) {
    using namespace contest;
    EXPECT_EQ(phaseAt(kMorning), State::Betting);
    EXPECT_EQ(secondsLeft(kMorning), 2 * 3600 + 50 * 60 + kBettingLead);
    EXPECT_EQ(phaseAt(kNoon), State::Battles);
    EXPECT_EQ(secondsLeft(kNoon), 12 * 3600);
    EXPECT_EQ(phaseAt(kNoon + 12h), State::Betting) << "a new day";
    EXPECT_EQ(payout(BetCurrency::Money, 2, 1.5f), 300'000u);
    EXPECT_EQ(payout(BetCurrency::Gold, 3, 1.5f), 4u);
    EXPECT_TRUE(mayChallenge(60, 3));
    EXPECT_FALSE(mayChallenge(60, 4));
}

TEST_F(Contest, TheEntrySendsFourNotesThenEveryStageWithTheLastOneLast) {
    const auto replies = veteran.send(EnterChallengeRequest{}).take<EnterChallengeReply>();
    ASSERT_EQ(replies.size(), 19u);
    EXPECT_EQ(replies.front().stage, EnterChallengeReply::kNotes);
    EXPECT_EQ(replies.front().notes[0].type, SCrossBattleLog::Type::GoodLuck);
    EXPECT_EQ(replies.back().stage, kTopCrossStage);
    EXPECT_TRUE(
        std::ranges::all_of(replies, [](const auto& reply) { return reply.mode == EnterChallengeReply::Mode::First; }));
    EXPECT_EQ(replies[3].champion.serverId, -1) << "the 50 stage waits for a champion";

    Bot newcomer{server};
    newcomer.enter("newcomer").forget();
    EXPECT_EQ(newcomer.send(EnterChallengeRequest{}).last<EnterChallengeReply>().result, 2);
}

TEST_F(Contest, ABetIsTakenOnceWithItsMoneyAndTheBettingDataFollowsTheRequest) {
    const uint32_t money = server.player("veteran").money;
    EXPECT_EQ(bet(0, BetSide::ChampionLoses, BetCurrency::Money, 2).result, kSuccess);
    EXPECT_EQ(server.player("veteran").money, money - 200'000);
    EXPECT_EQ(bet(0, BetSide::ChampionKeeps, BetCurrency::Gold, 1).result, 5) << "one bet on a stage";
    EXPECT_EQ(bet(2, BetSide::ChampionKeeps, BetCurrency::Gold, 1).result, 0) << "no champion";
    EXPECT_EQ(bet(1, BetSide::ChampionKeeps, BetCurrency::Gold, 1'000'000).result, 3);

    const auto all = veteran.send(EnterGuessRequest{}).take<EnterGuessReply>();
    ASSERT_EQ(all.size(), 18u);
    EXPECT_EQ(all.back().stage, kTopCrossStage);
    EXPECT_EQ(all.front().guess.betSide, BetSide::ChampionLoses);
    EXPECT_EQ(all.front().guess.betAmount, 2u);
    const auto one = veteran.send(EnterGuessRequest{5}).take<EnterGuessReply>();
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].mode, EnterGuessReply::Mode::Update);

    server.setServerTime(kNoon);
    EXPECT_EQ(bet(1, BetSide::ChampionKeeps, BetCurrency::Money, 1).result, 4);
}

TEST_F(Contest, AHallComesThreeEntriesToAMessageAndEndsWithAnEmptyOne) {
    std::vector<size_t> sizes;
    for (const HofInfoReply& reply : veteran.send(HofInfoRequest{0}).take<HofInfoReply>())
        sizes.push_back(reply.entries.size());
    EXPECT_THAT(sizes, ElementsAre(3, 2, 0));
}

TEST_F(Contest, AChallengeIsForTheAfternoonAndAWinTakesTheStageAndPaysTheBetsOnItsLoss) {
    EXPECT_EQ(bet(0, BetSide::ChampionLoses, BetCurrency::Gold, 10).result, kSuccess);
    EXPECT_EQ(veteran.send(CrossBattleRequest{0}).last<CrossBattleReply>().refusal, 6);

    veteran.forget();
    server.setServerTime(kNoon);
    server.settle();
    EXPECT_EQ(veteran.last<CrossStateNotice>().state, State::Battles);
    const auto renewed = veteran.take<EnterChallengeReply>();
    ASSERT_EQ(renewed.size(), 19u);
    EXPECT_EQ(renewed.back().secondsLeft, 12 * 3600) << "the count-down of the challenges";
    EXPECT_EQ(veteran.send(CrossBattleRequest{4}).last<CrossBattleReply>().refusal, 4) << "above the veteran's level";
    const uint32_t money = server.player("veteran").money;
    veteran.forget().send(CrossBattleRequest{0});
    const std::vector<MessageId> ids = veteran.ids();
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ(ids.front(), CrossBattleReply::kId);
    EXPECT_EQ(std::ranges::count(ids, BattleRoleSeatNotice::kId), 2);
    const auto stages = veteran.take<EnterChallengeReply>();
    ASSERT_EQ(stages.size(), 19u);
    EXPECT_EQ(stages.back().mode, EnterChallengeReply::Mode::Update);
    EXPECT_EQ(server.player("veteran").money, money - 60'000);
    const CrossBattleReply fought = veteran.last<CrossBattleReply>();
    ASSERT_TRUE(fought.battle.header.isWon()) << "a champion of half the veteran's strength";
    EXPECT_EQ(stages[1].champion.name, server.player("veteran").nickname);
    EXPECT_EQ(stages[0].notes[0].type, SCrossBattleLog::Type::Challenged);
    EXPECT_EQ(veteran.send(CrossBattleRequest{1}).last<CrossBattleReply>().refusal, 7);

    const uint32_t gold = server.player("veteran").gold;
    server.setServerTime(kNoon + 12h);
    server.settle();
    const auto results = veteran.take<GuessResultNotice>();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].winnings, 15u);
    EXPECT_EQ(server.player("veteran").gold, gold + 15);
}

} // namespace
} // namespace devserver
