/*
 * Feeds replies for the arena, the star challenge, the world boss and the cross-server contest to
 * a client without a server, then checks what the player would notice: toasts, posts, calls on the
 * noting screen and the state in `battle`. Requests and entries arrive over the community
 * connection, while the arena's opponents and the rankings come over the arena's own. The take
 * functions empty what they return, so an expectation covers what happened since the previous
 * take, and the order of the statements matters.
 */
#include "BattleFixture.h"
#include "features/hub/NotifyObjects.h"
#include "protocol/community/ArenaMessages.h"
#include "protocol/community/BattleMessages.h"
#include "protocol/community/StarChallengeMessages.h"
#include "protocol/community/WorldBossMessages.h"

namespace game {
namespace {

using namespace protocol;
using testing::ElementsAre;
using testing::IsEmpty;

class ActivityReplies : public BattleFixture {
protected:
    // The result goes first and the script after it, all on the community connection. The result
    // type and the mode must belong together, since the mode decides which screen the replay is
    // started on.
    void receiveBattle(auto result, BattleMode mode) {
        receive(result);
        receiveScript<ActivityBattleOrderNotice, ActivityBattleAttackNotice, ActivityBattleSkillNotice>(net.community,
                                                                                                        mode);
    }
    // Counts from index 0 on each call, with level 30 + index and 77 as the rank, so a second call
    // sends the first opponents again.
    void receiveOpponents(uint32_t count) {
        for (uint32_t index = 0; index < count; ++index)
            receive(net.arena, ArenaOpponentReply{kSuccess, 77, index, with(&ArenaOpponent::level, 30 + index)});
    }
};

TEST_F(ActivityReplies, ARefusedEntrySaysWhyAndLiftsTheRequestLock) {
    // Codes have a meaning per message, not in common: 3 is a level too low for the arena but a
    // dead boss for the world boss. A code without words of its own, such as 5 for the star
    // challenge, falls back to the unknown warning.
    for (const auto& [body, key] : {std::pair{encode(FulongEnterReply{4}), "commonMessageLevelIsNotEnough"_key},
                                    {encode(FulongEnterReply{5}), "warningUnknow"_key},
                                    {encode(with(&ArenaEnterReply::result, 0)), "warningUnknow"_key},
                                    {encode(with(&ArenaEnterReply::result, 3)), "commonMessageLevelIsNotEnough"_key},
                                    {encode(with(&WorldBossEnterReply::result, 3)), "bossIsDead"_key},
                                    {encode(with(&EnterChallengeReply::result, 2)), "Cmn_LevelLimit"_key}}) {
        // Taking the lock succeeds only while it is free, so from the second row on this also
        // proves that the previous refusal released it.
        ASSERT_TRUE(battle.takeRequestLock());
        net.community.OnReceiveMsg(body);
        EXPECT_THAT(takeToasts(), ElementsAre(red(key)));
        EXPECT_FALSE(battle.requestLock) << messageId(body);
    }
}

TEST_F(ActivityReplies, ABattleStartsExactlyOnceOnTheScreenOfItsMode) {
    watch({notify::kCreateBossBattle, notify::kHideMainScene});
    const ArenaBattleResultNotice arenaResult{{kWon}};
    // No arena screen is attached yet, so the whole battle arrives without a replay and without
    // hiding the city.
    receiveBattle(arenaResult, BattleMode::Arena);
    EXPECT_THAT(takePosts(), IsEmpty()) << "the city stays in sight when the arena was left meanwhile";

    battle.arena.screen.attach(*screen);
    receiveBattle(arenaResult, BattleMode::Arena);
    // The script sends its skill twice, yet one replay is expected: the repeated skill must not
    // start the battle again.
    EXPECT_THAT(takeCalls(), ElementsAre("replay"));

    // A second screen shows whose replay was started. The arena's screen stays attached throughout
    // and has to remain silent for the other two modes.
    const auto other = make<NotingScreen>();
    battle.starChallenge.screen.attach(*other);
    receiveBattle(FulongBattleResultNotice{{kWon}}, BattleMode::StarChallenge);
    battle.contest.screen.attach(*other);
    receiveBattle(CrossBattleReply{CrossBattleReply::Form::Fought, 0, {kWon}}, BattleMode::CrossServer);
    EXPECT_THAT(other->calls, ElementsAre("replay", "replay"));
    EXPECT_THAT(takeCalls(), IsEmpty());

    // Drops what the earlier battles posted, so that the last check sees the boss battle alone.
    // That one is announced by a post instead of a call on an attached screen.
    takePosts();
    receiveBattle(WorldBossResultNotice{{kWon}}, BattleMode::WorldBoss);
    EXPECT_THAT(takePosts(), ElementsAre(notify::kCreateBossBattle));
}

TEST_F(ActivityReplies, TheArenaOpensOnItsFifthOpponentAndRefreshesAfterThat) {
    watch({notify::kArenaRefresh});
    // Set by hand as if an entry request were under way; the opening of the screen has to lift it.
    battle.requestLock = true;
    receive(with(&ArenaEnterReply::challengeCount, 20, with(&ArenaEnterReply::result, kSuccess)));
    EXPECT_EQ(std::pair(battle.arena.challengeCount, battle.arena.shownCount), std::pair(20, 20))
        << "the screen's and the HUD's copies alike";
    receiveOpponents(4);
    EXPECT_THAT(takeCalls(), IsEmpty());
    // Starts over at index 0 and runs one past the fifth opponent. Index 4 completes the list and
    // opens the screen, and index 5 must not open it a second time. The level kept for index 4 is
    // 30 + 4 = 34.
    receiveOpponents(6);
    EXPECT_THAT(takeCalls(), ElementsAre("open arena"));
    EXPECT_FALSE(battle.requestLock);
    EXPECT_EQ(battle.arena.rank, 77u);
    EXPECT_EQ(battle.arena.opponents[4].level, 34u);

    // A new accepted entry empties the old opponents at once, so the level at index 4 is back to 0
    // before the new ones arrive.
    receive(with(&ArenaEnterReply::result, kSuccess));
    EXPECT_EQ(battle.arena.opponents[4].level, 0u);
    receiveOpponents(5);
    // The screen was attached when it opened, so the completed list now posts a refresh. As
    // nothing was taken before, this also shows that the first opening posted none.
    EXPECT_THAT(takePosts(), ElementsAre(notify::kArenaRefresh));
    EXPECT_THAT(sentToArena.ids(), ElementsAre(82002, 82023));
}

/// An award's prestige is drawn only as the main view is built, so a claimed one rebuilds it; a refused one does not.
TEST_F(ActivityReplies, TheArenaScreenHearsOfWarningsAndAwards) {
    battle.arena.screen.attach(*screen);
    // Starts above zero so that the cleared time can be told from a cooldown that was never set.
    battle.arena.cooldown = 50;
    receive(ArenaChallengeReply{4});
    receive(ArenaClearTimeReply{2});
    receive(ArenaClearTimeReply{kSuccess});
    receive(ArenaGetAwardReply{kSuccess, 5, 600});
    receive(ArenaGetAwardReply{0});
    // There is one "refresh" among the calls, from the claimed award; the refused award that
    // follows adds an unlock and no rebuild.
    EXPECT_THAT(takeCalls(), ElementsAre("battleArenaHasClearTime", "clear time", "battleArenaClearTimeSucceed",
                                         "refresh", "unlock all", "unlock all"));
    EXPECT_EQ(battle.arena.cooldown, 0);
    EXPECT_EQ(battle.arena.awardCountdown, 259200);
}

/// The result's OK asks for the arena afresh: a refused entry, refused opponents or an arena server out of reach each
/// give the open screen its buttons back, with a word.
TEST_F(ActivityReplies, AnArenaAskedAfreshThatDoesNotComeGivesTheButtonsBackWithAWord) {
    // With the screen attached the arena counts as open, so these failures must reach its buttons
    // as well as the toasts.
    battle.arena.screen.attach(*screen);
    receive(with(&ArenaEnterReply::result, 0));
    receive(with(&ArenaEnterReply::result, kSuccess));
    // The entry before it was accepted, so this is the second way to fail: the opponents
    // themselves are refused.
    receive(net.arena, ArenaOpponentReply{0, 77});
    // Without the diversion the arena server can't be reached, so the next accepted entry fails
    // while connecting. That path has to lift the request lock too, which is why it is set first.
    net.arena.divert(nullptr);
    battle.requestLock = true;
    receive(with(&ArenaEnterReply::result, kSuccess));
    EXPECT_THAT(takeCalls(), ElementsAre("unlock all", "unlock all", "unlock all"));
    EXPECT_THAT(takeToasts(),
                ElementsAre(red("warningUnknow"_key), red("warningUnknow"_key), red("ConnectServerFailed"_key)));
    EXPECT_FALSE(battle.requestLock);
}

/// A refused buff or revival gives the star challenge's buttons back with a word, whatever the code; a reset or a
/// revival waits for the offer that follows it.
TEST_F(ActivityReplies, EveryRefusedStarChallengeChoiceUnlocksTheScreen) {
    using Code = FulongResetReviveReply::Code;
    battle.starChallenge.screen.attach(*screen);
    // The last row is the exception: a revival that worked has a green toast but no unlock,
    // because the buttons stay locked until the next offer arrives.
    for (const auto& [body, toast, unlocks] :
         {std::tuple{encode(FulongChooseBuffErrorReply{1}), red("commonMessageFulongStartIsNotEnough"_key), true},
          {encode(FulongChooseBuffErrorReply{2}), red("warningUnknow"_key), true},
          {encode(FulongResetReviveReply{Code::NotEnoughGold}), red("Cmn_NotEnough_Gold"_key), true},
          {encode(FulongResetReviveReply{Code::None}), red("warningUnknow"_key), true},
          {encode(FulongResetReviveReply{Code::Revived}), green("battleReviveResult"_key), false}}) {
        net.community.OnReceiveMsg(body);
        EXPECT_THAT(takeToasts(), ElementsAre(toast));
        EXPECT_EQ(takeCalls().size(), unlocks ? 1u : 0u) << messageId(body);
    }
}

TEST_F(ActivityReplies, EveryRefusedChallengeUnlocksTheArena) {
    watch({notify::kArenaUnlockAll});
    // The codes mix ones with a meaning and ones without. Five replies must give five posts, so
    // the unlock may not depend on knowing the code.
    for (const int32_t code : {0, 3, 4, 5, 9})
        receive(ArenaChallengeReply{code});
    EXPECT_EQ(takePosts().size(), 5u);
}

TEST_F(ActivityReplies, ARankingShowsOnItsLastEntry) {
    // One view stands in for both screens, so a ranking shown on either is heard by the same
    // `takeCalls()`.
    battle.arena.screen.attach(*screen);
    battle.starChallenge.screen.attach(*screen);
    battle.arena.sendGetRank();
    using enum RankKind;
    // The last index differs by kind: 10 completes the arena's ranking and 2 the star challenge's.
    // Entries before or after it must leave the view alone.
    for (const auto& [kind, index, shows] : {std::tuple{Arena, 10, 1u},
                                             {Arena, 11, 0u},
                                             {Arena, 12, 0u},
                                             {StarChallenge, 1, 0u},
                                             {StarChallenge, 2, 1u},
                                             {StarChallenge, 3, 0u}}) {
        receive(net.arena, with(&RankReply::index, index, with(&RankReply::kind, kind)));
        EXPECT_EQ(takeCalls().size(), shows) << index;
    }
}

TEST_F(ActivityReplies, TheStarChallengeOpensOnceAndNamesTheBonusesThatRose) {
    watch({notify::kFulongChoose});
    FulongChooseDifficultyReply reply;
    // The first offer has nothing to be compared with, so its bonuses of 5 and 5 are not announced
    // as a rise.
    reply.offer.attributeBonus = {5, 5};
    receive(reply);
    EXPECT_THAT(takeToasts(), IsEmpty());
    // Compared with {5, 5}, the first bonus rose by 8 - 5 = 3, the second by nothing and the third
    // by 2 - 0 = 2. The toast names the two that rose and leaves out the unchanged one.
    reply.offer.attributeBonus = {8, 5, 2};
    receive(reply);
    EXPECT_THAT(takeToasts(), ElementsAre(support::ShownText{"HP+3% Physical defence+2% ", kGreen}));
    // While the sweep dialog is open a rise stays unannounced, here from 8 to 20.
    battle.sweep.dialogOpen = true;
    reply.offer.attributeBonus[0] = 20;
    receive(reply);
    EXPECT_THAT(takeToasts(), IsEmpty());
    // Three offers arrived: the first opened the panel, and the other two, finding it open,
    // account for the two posts below.
    EXPECT_THAT(takeCalls(), ElementsAre("open panel 0"));
    EXPECT_EQ(takePosts().size(), 2u);
}

TEST_F(ActivityReplies, AnAutomaticBossBattleIsOnlyToldOf) {
    watch({notify::kCreateBossBattle, notify::kUpdateBossShowCdTime});
    battle.worldBoss.sendCreateBossBattle();
    EXPECT_TRUE(battle.worldBoss.attackPending);
    // The script follows this result as it would for a fought battle, but no boss battle may be
    // created from it. The reply's 50 and 40 are told as EXP and silver, and its 30 becomes the
    // revive cooldown.
    receiveBattle(WorldBossResultNotice{{{BattleOutcome::Automatic, 2, 1}, 50, 40}, 30}, BattleMode::WorldBoss);
    EXPECT_THAT(takePosts(), ElementsAre(notify::kUpdateBossShowCdTime));
    EXPECT_EQ(takeToasts().at(0).words, "Gained: Silver: 40 EXP: 50");
    EXPECT_EQ(battle.worldBoss.reviveCooldown, 30);
    EXPECT_FALSE(battle.worldBoss.attackPending);
}

TEST_F(ActivityReplies, AnInspirationAboveTheUsualIsCriticalAndAFailureKeepsTheBonuses) {
    // The reference stays valid and is filled by each later prompt, so it has to be taken before
    // the first reply.
    const auto& prompt = payloadOf<MissionPrompt>(notify::kShowMissionPrompt);
    using enum InspireType;
    // What counts as usual depends on the type: 5 is usual for an attack and 6 is above it, while
    // 2 is already above the usual for a critical.
    for (const auto& [type, percent, words] : {std::tuple{Attack, 5, "Inspired! Attack+5%"},
                                               {Attack, 6, "Greatly inspired! Attack+6%"},
                                               {Critical, 2, "Greatly inspired! Critical+2%"}}) {
        receive(
            WorldBossInspireReply{kSuccess, InspireOp::Inspire, {11, 2, 3, 0}, type, static_cast<uint16_t>(percent)});
        EXPECT_EQ(prompt.value().text, words);
    }
    // The failed reply's 4 and 0 go to the third and fourth figures, while the bonuses 11 and 2
    // from the last success stay.
    receive(WorldBossInspireReply{WorldBossInspireReply::kInspireFailed, {}, {4, 0}});
    EXPECT_EQ(battle.worldBoss.inspiration, (BossInspiration{11, 2, 4, 0}));
}

TEST_F(ActivityReplies, TheBossResultWaitsForThePlayerButNotForTheNextAccount) {
    receive(with(&WorldBossInfoNotice::kind, WorldBossInfoNotice::Kind::Killed));
    EXPECT_TRUE(battle.worldBoss.hasResult());
    // Runs the logout reset, after which the next account must not be shown this one's result.
    net.clearAll();
    EXPECT_FALSE(battle.worldBoss.hasResult());
}

TEST_F(ActivityReplies, TheContestOpensOnItsTopStageAndOnlyAnUpdateReplacesAChampion) {
    watch({notify::kCrossUpdateChampion});
    const auto send = [this](int stage, EnterChallengeReply::Mode mode, uint32_t level) {
        receive(EnterChallengeReply{kSuccess, stage, mode, {}, with(&SCrossServerInfo::level, level)});
    };
    using enum EnterChallengeReply::Mode;
    // -1 and 18 lie just off the ends of the stages and must be ignored. The top stage, 17, comes
    // last, so the contest opens when the champion of stage 3 is already there.
    for (const int stage : {-1, 3, 18, 17})
        send(stage, First, 60);
    // Stage 3 already has its champion, so a second `First` leaves level 60 in place. The `Update`
    // for stage 17 replaces 60 with 62 and gives the one post.
    send(3, First, 61);
    send(17, Update, 62);
    EXPECT_EQ(battle.contest.champions[3].value().level, 60u);
    EXPECT_EQ(battle.contest.champions[17].value().level, 62u);
    EXPECT_THAT(takeCalls(), ElementsAre("open contest"));
    EXPECT_EQ(takePosts().size(), 1u);
}

TEST_F(ActivityReplies, BettingReopensWithEachContestAndABetKeepsItsChampion) {
    receive(CrossStateNotice{CrossStateNotice::State::Battles});
    EXPECT_TRUE(battle.contest.battlePhase);
    receive(CrossStateNotice{CrossStateNotice::State::Betting});
    EXPECT_FALSE(battle.contest.battlePhase);

    const auto& stage = payloadOf<IntPayload>(notify::kCrossUpdateGuess);
    // The champion's name arrives with this reply and the bet with the next. The entry for stage 5
    // must end up with both, so the bet may not overwrite the name.
    receive(EnterGuessReply{kSuccess, 5, EnterGuessReply::Mode::First, {.name = "Bo"}});
    receive(GuessBetReply{kSuccess, 5, BetSide::ChampionLoses, 3, 1.5f, 2});
    // Stage 18 is out of range, so no update follows and the last payload still says 5.
    receive(GuessBetReply{kSuccess, 18});
    EXPECT_EQ(battle.contest.bets[5], (SCrossGuessInfo{0, BetSide::ChampionLoses, 3, 1.5f, 2, "Bo"}));
    EXPECT_EQ(stage.value().value, 5);
}

TEST_F(ActivityReplies, TheHallOfFameShowsAfterItsEmptyPage) {
    watch({notify::kCrossCreateHof});
    const HofInfoReply page{std::vector<SCrossHofInfo>(2)};
    receive(page);
    // The request empties what was collected before. Of the three pages with two entries, the
    // first is dropped and the other two make 4.
    battle.contest.sendGetHofInfo(1);
    receive(page);
    receive(page);
    EXPECT_THAT(takePosts(), IsEmpty());
    // The empty page marks the end of the list, and the hall of fame is announced there and not at
    // a full page.
    receive(HofInfoReply{});
    EXPECT_EQ(takePosts().size(), 1u);
    EXPECT_EQ(battle.contest.hallOfFame.size(), 4u);
}

} // namespace
} // namespace game
