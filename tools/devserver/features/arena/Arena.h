// The arena ladder: made-up rivals at the top and the players below them, each climbing by beating those above.
#pragma once

#include "devserver/core/Realm.h"
#include "protocol/battle/ArenaServerMessages.h"
#include "protocol/records/ContestRecords.h"

#include <deque>

namespace devserver {

/// A realm's state. It does not survive a restart.
struct ArenaLadder {
    static constexpr int kRivals = 30;
    static constexpr size_t kLogs = 3;

    struct Rung {
        /// A player's, or below 0 a rival's.
        int32_t id = 0;
        std::string name, gang;
        uint32_t level = 0;
        int32_t occupation = 0, sex = 0;
        uint32_t previousRank = 0; ///< 0 for none.
    };

    struct Standing {
        uint32_t date = 0;
        /// The last kPaidChallenges of them cost gold.
        int32_t challengesLeft = 0;
        Time cooldownUntil = {}, awardAt = {};
        std::deque<ArenaBattleLog> logs; ///< The latest first.
        int32_t logsWritten = 0;
    };

    /// By rank, from 1.
    std::vector<Rung> rungs;
    /// By player id.
    std::map<int32_t, Standing> standings;
};

/// What the HUD's daily counts tell of the arena.
struct ArenaCounts {
    uint16_t challenges = 0;
    int32_t cooldownSeconds = 0;
};

ArenaCounts arenaCountsOf(Session& community);

} // namespace devserver
