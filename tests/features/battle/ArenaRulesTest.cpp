/*
 * Pins down the arena's pure decisions with tables of input and expected answer: what a press on
 * challenge leads to, how a countdown is written, and which text key or arrow goes with a result.
 * The functions take plain values and need no controller or player state, so each row stands
 * alone.
 */
#include "features/battle/ArenaRules.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using namespace ArenaRules;

// The cooldown is judged before the count: at 0.5 s even a count of 0 answers Wait, not NoneLeft.
// After that, 16 is the lowest count that goes straight ahead, 15 down to 1 ask first, and 0 or
// less is refused.
TEST(ArenaRules, OnlyTheFreeChallengesGoAheadWithoutAQuestion) {
    for (const auto& [cooldown, count, step] : {std::tuple{0.f, 16, ChallengeStep::Challenge},
                                                {0.f, 15, ChallengeStep::Confirm},
                                                {0.f, 1, ChallengeStep::Confirm},
                                                {0.f, 0, ChallengeStep::NoneLeft},
                                                {0.f, -3, ChallengeStep::NoneLeft},
                                                {0.5f, 16, ChallengeStep::Wait},
                                                {0.5f, 0, ChallengeStep::Wait}})
        EXPECT_EQ(challengeStep(cooldown, count), step) << cooldown << " " << count;
    // The free ones are those above 15, so 20 gives 5, and the result never drops below 0.
    for (const auto& [count, shown] : {std::pair{20, 5}, {16, 1}, {15, 0}, {0, 0}, {-4, 0}})
        EXPECT_EQ(freeChallenges(count), shown) << count;
}

// Under a minute the number stands bare, and minutes without hours are padded with a space to two
// places. Hours are not folded into days: 259200 / 3600 = 72. The largest int leaves 847 s after
// 596523 hours, which is 14:07.
TEST(ArenaRules, ACountdownReadsAsSecondsMinutesOrHours) {
    for (const auto& [seconds, words] : {std::pair{59, "59"},
                                         {0, "0"},
                                         {60, " 1:00"},
                                         {125, " 2:05"},
                                         {3599, "59:59"},
                                         {3725, "1:02:05"},
                                         {259200, "72:00:00"},
                                         {INT32_MAX, "596523:14:07"}})
        EXPECT_EQ(countdownText(seconds), words) << seconds;
}

TEST(ArenaRules, AWinIsToastedByWhetherItCouldMoveThePlayerUp) {
    using enum protocol::BattleOutcome;
    EXPECT_EQ(resultToast(Lost, false), "battleArenaResultLose"_key);
    EXPECT_EQ(resultToast(Lost, true), "battleArenaResultLose"_key);
    EXPECT_EQ(resultToast(Refused, true), "battleArenaResultLose"_key) << "as the lose panel that it follows";
    // The flag matters only for a win; the other outcomes give the lose text either way.
    EXPECT_EQ(resultToast(Won, true), "battleArenaResultWin2"_key);
    EXPECT_EQ(resultToast(Won, false), "battleArenaResultWin"_key);
}

TEST(ArenaRules, ALogLineNamesTheRankOnlyOfTheOneWhoMoved) {
    const auto line = [](uint32_t side, uint32_t outcome, uint32_t rank) {
        const LogWords words = logWords(side, outcome, rank);
        return std::tuple(words.before.name(), words.after.name(), words.showsRank);
    };
    // A rank of 0 means that nobody moved and selects the key ending in 2. The rank is looked at
    // only when side and outcome are equal, 0 with 0 or 1 with 1; in the mixed cases 12 is
    // ignored.
    EXPECT_EQ(line(0, 0, 12), std::tuple("", "battleArenaPassivityLose", true));
    EXPECT_EQ(line(0, 0, 0), std::tuple("", "battleArenaPassivityLose2", false));
    EXPECT_EQ(line(0, 1, 12), std::tuple("", "battleArenaPassivityWin", false));
    EXPECT_EQ(line(1, 0, 12), std::tuple("battleArenaInitiativeFight", "battleArenaInitiativeLose", false));
    EXPECT_EQ(line(1, 1, 12), std::tuple("battleArenaInitiativeFight", "battleArenaInitiativeWin", true));
    EXPECT_EQ(line(1, 1, 0), std::tuple("battleArenaInitiativeFight", "battleArenaInitiativeWin2", false));
}

TEST(ArenaRules, ABoardRowPointsUpWhenItRoseOrIsNew) {
    // A smaller rank is better, so 9 to 7 is Up. A previous rank of 0 means no earlier place and
    // must not be compared as a number, or a new row would point down.
    for (const auto& [previous, rank, move] :
         {std::tuple{0u, 7u, RankMove::Up}, {9u, 7u, RankMove::Up}, {5u, 7u, RankMove::Down}, {7u, 7u, RankMove::Same}})
        EXPECT_EQ(rankMove(previous, rank), move) << previous;
}

} // namespace
} // namespace game
