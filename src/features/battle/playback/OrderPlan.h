// What each order of a script does, moment by moment. Playing acts a plan out; skipping only applies its changes.
#pragma once

#include "features/battle/playback/FighterState.h"
#include "protocol/records/BattleRecords.h"

#include <optional>

namespace game {

class BattleScript;

using FighterChanges = std::vector<FighterChange>;

/// What happens to one target as a strike lands.
struct Blow {
    int target = 0;
    protocol::HitKind kind = protocol::HitKind::Normal;
    FighterChanges changes = {};

    bool has(FighterChange::Kind change) const;
};

/// A target's turn after the strike.
struct Response {
    int seat = 0;
    /// The striker's hp change, if the target strikes back.
    std::optional<FighterChange> counter = {};
};

/// It names only seats that are taken. Its members happen in the order they are declared.
struct OrderPlan {
    /// None for an order that cannot be played, of which only the opening and the bout count.
    protocol::OrderType type = protocol::OrderType::None;
    /// Who strikes or waits. For a talisman it tells a side instead: 0 is the enemy's.
    int actor = protocol::kNoSeat;
    /// Of a skill or a talisman.
    int skillId = -1;

    /// The buffs that end or act as the order starts.
    FighterChanges opening;
    std::optional<int> bout;
    /// The blows of each strike; a two-hit skill has two.
    std::vector<std::vector<Blow>> strikes;
    /// As the actor's animation ends.
    FighterChanges aftermath;
    std::vector<Response> responses;
    /// Those of these seats that are left without hp die.
    std::vector<int> involved;

    /// Every change above, in order.
    FighterChanges changes() const;
};

/// One plan for each order.
std::vector<OrderPlan> planBattle(const BattleScript& script, const std::set<int>& takenSeats);

} // namespace game
