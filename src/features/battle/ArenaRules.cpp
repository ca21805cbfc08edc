/*
 * Pure decisions for the arena screen: they read their arguments and constants, and change no
 * state. Counts include the paid challenges, so the threshold kPaidChallenges decides both what a
 * tap costs and how many free ones are shown.
 */
#include "features/battle/ArenaRules.h"

#include "app/text/Format.h"
#include "engine/base/Clock.h"
#include "features/battle/ArenaState.h"

#include <algorithm>

namespace game::ArenaRules {

ChallengeStep challengeStep(float cooldown, int challengeCount) {
    // The cool-down is tested first, so a player who must wait hears that even with no challenge
    // left. Otherwise, with 15 paid challenges, 16 left starts at once, 15 asks about gold, and 0
    // is NoneLeft.
    if (cooldown > 0)
        return ChallengeStep::Wait;
    if (challengeCount <= 0)
        return ChallengeStep::NoneLeft;
    if (challengeCount <= ArenaState::kPaidChallenges)
        return ChallengeStep::Confirm;
    return ChallengeStep::Challenge;
}

int freeChallenges(int shownCount) {
    // Raising the count to the paid share first keeps the result from going negative: 18 gives 3,
    // and 12 gives 0.
    return std::max(shownCount, ArenaState::kPaidChallenges) - ArenaState::kPaidChallenges;
}

std::string countdownText(float time) {
    const int seconds = engine::wholeSeconds(time);
    if (seconds < 60)
        return format("%d", seconds);
    // 75 whole seconds read " 1:15", padded to two places, and 3725 read "1:02:05".
    if (seconds < 3600)
        return format("%2d%s%02d", seconds / 60, ":", seconds % 60);
    return format("%d%s%02d%s%02d", seconds / 3600, ":", seconds / 60 % 60, ":", seconds % 60);
}

TextKey resultToast(protocol::BattleOutcome outcome, bool opponentAtOrBelow) {
    if (outcome != protocol::BattleOutcome::Won)
        return "battleArenaResultLose"_key;
    return opponentAtOrBelow ? "battleArenaResultWin2"_key : "battleArenaResultWin"_key;
}

LogWords logWords(uint32_t side, uint32_t outcome, uint32_t rank) {
    const bool won = outcome == 1, ranked = rank != 0;
    // A challenge by the other player that was beaten off has the same words whatever the rank. In
    // the other cases showsRank follows `ranked`, so the text never announces a rank of 0.
    if (side == 0) {
        if (won)
            return {{}, "battleArenaPassivityWin"_key};
        return {{}, ranked ? "battleArenaPassivityLose"_key : "battleArenaPassivityLose2"_key, ranked};
    }
    if (!won)
        return {"battleArenaInitiativeFight"_key, "battleArenaInitiativeLose"_key};
    return {"battleArenaInitiativeFight"_key, ranked ? "battleArenaInitiativeWin"_key : "battleArenaInitiativeWin2"_key,
            ranked};
}

RankMove rankMove(uint32_t previousRank, uint32_t rank) {
    // A smaller number is a better rank: from 8 to 5 is Up, from 5 to 8 is Down.
    if (previousRank == 0 || previousRank > rank)
        return RankMove::Up;
    return previousRank < rank ? RankMove::Down : RankMove::Same;
}

} // namespace game::ArenaRules
