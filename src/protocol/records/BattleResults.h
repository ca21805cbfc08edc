// How a battle ended and what it earned, for each kind of battle.
#pragma once

#include "protocol/records/ItemRecords.h"

#include <array>
#include <cstdint>

namespace protocol {

enum class BattleOutcome : int32_t { Lost = 0, Won = 1, Refused = 2, Automatic = 10 };

/// Comes before a battle's script, which is complete once this many attacks and skills have arrived.
struct BattleHeader {
    BattleOutcome outcome = BattleOutcome::Lost;
    int32_t attackCount = 0;
    int32_t skillCount = 0; ///< Talisman uses included.

    bool isWon() const { return outcome == BattleOutcome::Won; }

    void fields(auto& io) {
        io(outcome);
        io.skip(4);
        io(attackCount, skillCount);
    }
    bool operator==(const BattleHeader&) const = default;
};

/// Of a campaign stage or a world-boss battle, whose replies each carry some of these fields.
struct StageResult {
    BattleHeader header;
    uint32_t experience = 0;
    uint32_t money = 0;
    uint32_t doubled = 0; ///< World boss: 1 when the awards are doubled.
    uint32_t damage = 0;  ///< World boss: the damage dealt.
    int32_t bagFull = 0;  ///< 1 when drops were lost.
    std::array<int32_t, 4> dropIds{kNoItem, kNoItem, kNoItem, kNoItem};
    std::array<uint32_t, 4> dropCounts{};
    int16_t advances = 0; ///< 1 lets a win move the stage map on to the next enemy.

    bool operator==(const StageResult&) const = default;
};

struct StarChallengeResult {
    BattleHeader header;
    int32_t experience = 0;
    int32_t money = 0;
    int32_t fiveStarGold = 0;
    int32_t trophyItemId = 0; ///< 0 for none.
    uint32_t bagFull = 0;     ///< 1 when the trophy was lost.

    bool operator==(const StarChallengeResult&) const = default;
};

/// Of a battle against another player, in the arena or the cross-server contest.
struct DuelResult {
    BattleHeader header;
    uint32_t money = 0;
    uint32_t experience = 0;
    uint32_t prestige = 0;

    void fields(auto& io) { io(header, money, experience, prestige); }
    bool operator==(const DuelResult&) const = default;
};

} // namespace protocol
