// The world boss, which everyone fights together twice a day in a city of its own.
#pragma once

#include "devserver/core/Realm.h"
#include "protocol/records/WorldBossRecords.h"

namespace devserver {

/// One appearance of the boss, from its announcement on. A realm's state.
struct BossRaid {
    enum class Phase { Closed, Announced, Open };

    struct Raider {
        std::string name;
        uint32_t damage = 0;
        Time revives = {};
        /// Percentages.
        uint32_t attackBonus = 0, criticalBonus = 0;
        uint32_t moneyInspirations = 0, goldInspirations = 0;
    };

    Time opening = {};
    Phase phase = Phase::Closed;
    SWorldBossInfo boss;
    /// By player id.
    std::map<int32_t, Raider> raiders;
};

/// Tells the client of the boss, or why it may not enter the boss's city.
bool admitToBoss(Session& session);

} // namespace devserver
