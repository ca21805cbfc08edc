// The world boss: its opening, attacks, inspiration and ranking.
#pragma once

#include "protocol/Codec.h"
#include "protocol/records/BattleResults.h"
#include "protocol/records/WorldBossRecords.h"

namespace protocol {

using InspireValues = std::array<uint32_t, 4>;

struct WorldBossTimeNotice {
    static constexpr MessageId kId = 910360;

    // Since 1 stands for open, a countdown can't use it for one second left.
    int16_t secondsToOpening = 0; ///< 0 when closed, 1 when open.

    void fields(auto& io) { io(secondsToOpening); }
};

/// Follows a request to change to the boss's city.
struct WorldBossEnterReply {
    static constexpr MessageId kId = 910214;

    int32_t result = 0;
    SWorldBossInfo boss;
    InspireValues inspireValues{};
    int32_t reviveCooldown = 0; ///< Seconds.

    void fields(auto& io) {
        io(result);
        // After a failure these keep their earlier values, so a new object shows zero inspiration
        // and no cooldown.
        if (result == kSuccess)
            io(boss, inspireValues, reviveCooldown);
    }
};

struct WorldBossBattleRequest {
    static constexpr MessageId kId = 910222;
};

struct WorldBossAutoBattleRequest {
    static constexpr MessageId kId = 910396;
};

/// Comes only when an attack is refused.
struct WorldBossBattleReply {
    static constexpr MessageId kId = 910223;

    int32_t code = 0;

    void fields(auto& io) { io(code); }
};

struct WorldBossResultNotice {
    static constexpr MessageId kId = 910361;

    StageResult battle;
    int32_t reviveCooldown = 0; ///< Seconds.

    void fields(auto& io) {
        // StageResult has no fields function, so the members are picked here, in wire order and
        // not in the order declared. Those left out, such as dropIds and bagFull, keep their
        // defaults.
        io(battle.header, battle.damage, battle.doubled, battle.money, battle.experience, reviveCooldown);
    }
};

enum class InspireOp : uint16_t { None = 0, Inspire = 1, Revive = 2 };

enum class InspirePayment : uint16_t { None = 0, Money = 1, Gold = 2 };

enum class InspireType : uint16_t { None = 0, Attack = 1, Critical = 2 };

struct WorldBossInspireRequest {
    static constexpr MessageId kId = 910217;

    InspireOp op = InspireOp::Inspire;
    InspirePayment payment = InspirePayment::None;

    void fields(auto& io) { io(op, payment); }
};

struct WorldBossInspireReply {
    static constexpr MessageId kId = 910218;
    static constexpr int16_t kInspireFailed = 6;

    int16_t result = 0;
    // Starts as None, unlike in the request, so a new reply that ends before op doesn't look like
    // an inspiration.
    InspireOp op = InspireOp::None;
    InspireValues inspireValues{}; ///< A failure carries only two.
    InspireType type = InspireType::None;
    uint16_t percent = 0;

    void fields(auto& io) {
        io(result);
        // There is no return here: a failed inspiration takes its two values and then leaves
        // through the next check, 10 bytes in all.
        if (result == kInspireFailed)
            io(inspireValues[0], inspireValues[1]);
        if (result != kSuccess)
            return;
        io(op);
        // A successful revival ends here after 4 bytes, leaving inspireValues, type and percent
        // untouched. An inspiration goes on to 26 bytes.
        if (op != InspireOp::Inspire)
            return;
        io(inspireValues);
        io.skip(2);
        io(type, percent);
    }
};

struct WorldBossInfoNotice {
    static constexpr MessageId kId = 910219;

    enum class Kind : int32_t { Hp = 0, Ranking = 1, Survived = 2, Killed = 3, Reset = 4 };

    Kind kind = Kind::Hp;
    int32_t hp = 0;
    SWorldBossRank ranking;
    SBossBattleResult awards; ///< Its outcome follows from the kind.

    void fields(auto& io) {
        // Must come first, as it decides which members follow. The others keep their earlier
        // values, so read only those that belong to the kind.
        io(kind);
        switch (kind) {
        // Returning the call works because fields returns void, which requires io's call to return
        // void too.
        case Kind::Hp: return io(hp);
        case Kind::Ranking: return io(ranking);
        case Kind::Survived:
            // The outcome isn't on the wire; it is set from the kind so that awards can be used
            // without it.
            awards.outcome = SBossBattleResult::Outcome::Survived;
            return io(awards.damageMoney, awards.damageExperience);
        case Kind::Killed:
            awards.outcome = SBossBattleResult::Outcome::Killed;
            // Only a kill carries the rank and the killer; a boss that survived sends just the two
            // damage awards.
            io(awards.myRank, awards.rankGold, awards.damageMoney, awards.damageExperience);
            io(awards.killerDbId, awards.killMoney, awards.killExperience);
            io.name(awards.killerName);
            return io.skip(4);
        // Four bytes follow the kind even here, though they hold nothing that is kept.
        case Kind::Reset: return io.skip(4);
        }
    }
};

} // namespace protocol
