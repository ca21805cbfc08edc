// The arena screen's small decisions: what a tap on an opponent leads to, and how counts and times read.
#pragma once

#include "app/text/TextKey.h"
#include "protocol/records/BattleResults.h"

#include <cstdint>
#include <string>

namespace game::ArenaRules {

enum class ChallengeStep {
    /// The cool-down runs: the player is told to wait.
    Wait,
    /// A challenge that costs gold: the player is asked first.
    Confirm,
    NoneLeft,
    Challenge,
};

ChallengeStep challengeStep(float cooldown, int challengeCount);

/// Only the free challenges are shown; the paid ones count for nothing.
int freeChallenges(int shownCount);

/// Below a minute the whole seconds alone, below an hour " m:ss", else "h:mm:ss".
std::string countdownText(float seconds);

/// Clearing a cool-down this short is not offered.
inline constexpr float kShortestClearedCooldown = 10;

/// The toast that follows the OK of a result panel. Beating someone who stood no higher gives no rank. An outcome
/// that is no win shows the lose panel, and so the loss's words.
TextKey resultToast(protocol::BattleOutcome outcome, bool opponentAtOrBelow);

/// The words around the other player's name on a line of the battle log.
struct LogWords {
    /// Empty when the name comes first.
    TextKey before;
    TextKey after;
    /// The rank and "!" follow.
    bool showsRank = false;
};

/// `side` 0 when the other challenged, `outcome` 1 when the player won, `rank` 0 when it moved no one.
LogWords logWords(uint32_t side, uint32_t outcome, uint32_t rank);

enum class RankMove { Up, Down, Same };

/// A previous rank of 0 is none, which counts as a rise.
RankMove rankMove(uint32_t previousRank, uint32_t rank);

} // namespace game::ArenaRules
