// The instance server, which holds a dungeon's enemies and computes its battles.
#pragma once

#include "protocol/Codec.h"
#include "protocol/records/BattleRecords.h"
#include "protocol/records/BattleResults.h"
#include "protocol/records/HandOver.h"

namespace protocol {

// Bounds both lists of enemies: the fixed array of StageEnemiesNotice and the entries that
// HeroEnemiesNotice keeps.
inline constexpr size_t kMaxMapEnemies = 20;

struct StageEnemy {
    static constexpr int32_t kNone = -1;

    // The default marks an empty slot. It survives a short body only because StageEnemiesNotice
    // reads its array as a block.
    int32_t enemyId = kNone;
    int32_t actorId = kNone;

    void fields(auto& io) { io(enemyId, actorId); }
    bool operator==(const StageEnemy&) const = default;
};

// Takes 8 bytes on the wire, 4 + 2 + 2, so changing a member's type shifts every entry after it.
struct HeroEnemy {
    int32_t enemyId = -1;
    uint16_t actorId = 0;
    int16_t killed = 0; ///< 1 once killed.

    void fields(auto& io) { io(enemyId, actorId, killed); }
    bool operator==(const HeroEnemy&) const = default;
};

enum class EnemyKind : uint32_t { Stage = 99, Hero = 199 };

// With neither members nor `fields`, encode() writes just the 4-byte id.
struct InstanceConnectRequest {
    static constexpr MessageId kId = 80002;
};

struct InstanceConnectReply {
    static constexpr MessageId kId = 80003;

    int32_t result = 0;

    void fields(auto& io) { io(result); }
};

struct InstancePingRequest {
    static constexpr MessageId kId = 80004;
};

struct InstanceEnterRequest {
    static constexpr MessageId kId = 80461;

    InstanceHandOver handOver;

    // The order on the wire is third, first, second; sorting the arguments would change the
    // message.
    void fields(auto& io) { io(handOver.third, handOver.first, handOver.second); }
};

struct InstanceEnterRoomNotice {
    static constexpr MessageId kId = 80018;

    int32_t result = 0;

    void fields(auto& io) { io(result); }
};

struct InstanceEnterReply {
    static constexpr MessageId kId = 80019;
};

struct InstanceEnterRoomRequest {
    static constexpr MessageId kId = 80020;

    // The struct is empty, but encode() still calls `fields` because it exists, so the body has 8
    // bytes: the id and a word of 1.
    void fields(auto& io) { io.constant(1); }
};

struct InstanceLeaveRoomRequest {
    static constexpr MessageId kId = 80022;
};

struct InstanceLeaveRoomReply {
    static constexpr MessageId kId = 80023;
};

// decode() does not call `fields` on a type without members, so this layout matters only to
// encode(), which writes 56 + 96 = 152 zero bytes after the id.
struct InstancePersonNotice {
    static constexpr MessageId kId = 80026;

    void fields(auto& io) { io.skip(14 * 4 + 96); } // Fourteen words and a name.
};

struct InstancePersonCountNotice {
    static constexpr MessageId kId = 80294;

    void fields(auto& io) { io.skip(4); }
};

struct InstanceExitRequest {
    static constexpr MessageId kId = 80474;

    uint32_t value = 0;

    void fields(auto& io) { io(value); }
};

// Without members, so decode() leaves the 8 bytes unread.
struct InstanceExitReply {
    static constexpr MessageId kId = 80475;

    void fields(auto& io) { io.skip(8); }
};

struct StageEnemiesNotice {
    static constexpr MessageId kId = 80512;
    static constexpr uint16_t kMapClosed = 0;

    uint16_t result = kMapClosed;
    int32_t current = 0;                            ///< The index of the enemy to fight next.
    std::array<StageEnemy, kMaxMapEnemies> enemies; ///< Up to the first without an id.

    void fields(auto& io) {
        io(result);
        // Nothing follows for a closed map, in either direction. A body that lacks even the result
        // reads as 0 and so counts as closed.
        if (result == kMapClosed)
            return;
        io(current);
        // If a body holds just three enemies, the other 17 slots keep kNone. Read as plain fields
        // they would become zeros, which look like ids.
        io.block(enemies);
    }
};

struct HeroEnemiesNotice {
    static constexpr MessageId kId = 80513;

    std::vector<HeroEnemy> enemies;
    int32_t resetCount = 0;

    void fields(auto& io) {
        // With 25 entries announced, all 25 are read and the first 20 kept, so `resetCount` is
        // still found. If an entry is cut short, the rest is discarded and `resetCount` reads as
        // 0.
        io.list(enemies, io.count16(enemies), kMaxMapEnemies);
        io(resetCount);
    }
};

struct ResetHeroRequest {
    static constexpr MessageId kId = 80514;
};

struct ResetHeroReply {
    static constexpr MessageId kId = 80515;
    static constexpr uint16_t kNotEnoughGold = 2;

    uint16_t result = 0;
    int32_t resetCount = 0;
    std::array<int16_t, 6> killed{}; ///< Of the first six heroes.

    void fields(auto& io) {
        io(result);
        // With any other result the message ends here, and the fields below keep the values they
        // had, zeros in a decoded message.
        if (result == kSuccess)
            io(resetCount, killed);
    }
};

struct StageBattleRequest {
    static constexpr MessageId kId = 80509;

    EnemyKind kind = EnemyKind::Stage;
    int32_t enemyId = 0;

    void fields(auto& io) { io(kind, enemyId); }
};

struct StageBattleRefusal {
    static constexpr MessageId kId = 80510;
    static constexpr int32_t kNotEnoughVim = 1, kMonsterLocked = 4, kHeroKilled = 5;

    int32_t code = 0;

    void fields(auto& io) { io(code); }
};

/// The first message of a battle; the fighters and the script follow.
struct StageBattleResultNotice {
    static constexpr MessageId kId = 80136;

    StageResult result;

    void fields(auto& io) {
        io.skip(4);
        io(result.header.outcome);
        // A refused battle ends the message here, so the remaining members of `result` are left as
        // they were.
        if (result.header.outcome == BattleOutcome::Refused)
            return;
        io.skip(4);
        io(result.header.attackCount, result.header.skillCount, result.experience);
        io.skip(4);
        io(result.money);
        io.skip(4);
        io(result.bagFull);
        // A body that ends within the drops leaves the missing ones at their defaults. The block
        // then discards the leftover bytes, and `advances` reads as zero.
        io.block(result.dropIds, result.dropCounts);
        io(result.advances);
    }
};

struct StageFightersNotice {
    static constexpr MessageId kId = 80135;

    BattleSide side = BattleSide::Own;
    int32_t first = 0;
    // decode() does not call isValid(), so whoever uses the fighters has to ask it first.
    std::vector<SBatlleRole> fighters;

    /// The client ignores any other message.
    bool isValid() const { return first == 0 && side <= BattleSide::Enemy; }

    void fields(auto& io) {
        io.skip(4);
        io(side, first);
        io.countedList(fighters);
    }
};

// Adds only the id; the layout is that of the page it derives from, so a change there changes this
// message. The same goes for the two structs below.
struct StageOrdersNotice : BattleOrderPage {
    static constexpr MessageId kId = 80511;
};

struct StageAttacksNotice : BattleAttackPage {
    static constexpr MessageId kId = 80139;
};

struct StageSkillNotice : BattleSkillPage {
    static constexpr MessageId kId = 80141;
};

} // namespace protocol
