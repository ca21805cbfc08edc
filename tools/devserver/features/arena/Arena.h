// The arena ladder: made-up rivals at the top and the players below them, each climbing by beating those above.
#pragma once

#include "devserver/core/Realm.h"
#include "protocol/battle/ArenaServerMessages.h"
#include "protocol/records/ContestRecords.h"

#include <algorithm>
#include <deque>

namespace devserver {

/// A realm's state, kept as arena.json in the state folder.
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

        void stored(auto& io) {
            io("id", id)("name", name)("gang", gang)("level", level);
            io("occupation", occupation)("sex", sex)("previousRank", previousRank);
        }
        bool operator==(const Rung&) const = default;
    };

    /// A player's. The challenges left are the day's counts', which the account keeps.
    struct Standing {
        int32_t playerId = 0;
        Time cooldownUntil = {}, awardAt = {};
        std::deque<ArenaBattleLog> logs; ///< The latest first.
        int32_t logsWritten = 0;

        void stored(auto& io) {
            io("playerId", playerId)("cooldownUntil", cooldownUntil)("awardAt", awardAt);
            io("logs", logs)("logsWritten", logsWritten);
        }
        bool operator==(const Standing&) const = default;
    };

    /// By rank, from 1.
    std::vector<Rung> rungs;
    /// Each stays where it is, as a new one is added.
    std::deque<Standing> standings;

    /// Null for a player who has never entered.
    Standing* findStanding(int32_t playerId) {
        const auto found = std::ranges::find(standings, playerId, &Standing::playerId);
        return found == standings.end() ? nullptr : &*found;
    }

    void stored(auto& io) { io("rungs", rungs)("standings", standings); }
    bool operator==(const ArenaLadder&) const = default;
};

/// What the HUD's daily counts tell of the arena.
struct ArenaCounts {
    uint16_t challenges = 0;
    int32_t cooldownSeconds = 0;
};

ArenaCounts arenaCountsOf(Session& community);

} // namespace devserver
