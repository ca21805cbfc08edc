// The fighters and the script of a battle that a server has computed.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace protocol {

/// Seats 0 to 8 are the own side and 9 to 17 the enemy's. A fighter's seat is its id in every record here.
inline constexpr int16_t kNoSeat = -1;
inline constexpr int16_t kNoBuff = -1;

enum class BattleSide : uint32_t { Own = 0, Enemy = 1 };

enum class RoleKind : uint16_t { Player = 0, Pet = 1, Monster = 2 };

enum class OrderType : int16_t { None = -1, Attack = 0, Skill = 1, Wait = 2, Talisman = 3 };

enum class HitKind : int16_t { None = -1, Normal = 0, Dodge = 1, Block = 2, Critical = 3 };

struct SBatlleRole {
    RoleKind kind = RoleKind::Player;
    uint16_t seat = 0;
    uint16_t occupation = 0;
    uint16_t sex = 0;
    float hp = 0;
    uint16_t anger = 0;   ///< 0 to 100.
    uint16_t actorId = 0; ///< 0 for a player character.

    void fields(auto& io) { io(seat, actorId, kind, sex, occupation, anger, hp); }
    bool operator==(const SBatlleRole&) const = default;
};

/// One step of the script, with the buffs that end or act on one fighter as it starts.
struct SOnceOrderBattleInfo {
    OrderType type = OrderType::None;
    int16_t roleId = kNoSeat;
    std::array<int16_t, 3> endedBuffs{kNoBuff, kNoBuff, kNoBuff};
    std::array<int16_t, 3> tickBuffs{kNoBuff, kNoBuff, kNoBuff};
    std::array<int32_t, 3> tickValues{}; ///< The hp change of each acting buff.

    void fields(auto& io) { io.block(type, roleId, endedBuffs, tickBuffs, tickValues); }
    bool operator==(const SOnceOrderBattleInfo&) const = default;
};

struct SAttackInfo {
    uint16_t bout = 0;
    uint16_t key = 0; ///< The number of its order.
    int16_t attackerId = kNoSeat;
    int16_t targetId = kNoSeat;
    HitKind hitKind = HitKind::None;
    uint16_t counter = 0; ///< Not zero when the target strikes back.
    int32_t attackerAngerChange = 0;
    int32_t targetHpChange = 0; ///< Damage is negative.
    int32_t targetAngerChange = 0;
    int32_t counterHpChange = 0;

    void fields(auto& io) {
        io(bout, key, attackerId, targetId, hitKind, counter);
        io(attackerAngerChange, targetHpChange, targetAngerChange, counterHpChange);
    }
    bool operator==(const SAttackInfo&) const = default;
};

struct SkillTarget {
    int16_t targetId = kNoSeat;
    HitKind hitKind = HitKind::Normal;
    int16_t counter = 0;
    std::array<int32_t, 2> hpChanges{}; ///< The second is for a two-hit skill.
    int32_t angerChange = 0;
    int32_t counterHpChange = 0;

    void fields(auto& io) { io(targetId, hitKind, counter, hpChanges, angerChange, counterHpChange); }
    bool operator==(const SkillTarget&) const = default;
};

struct SSkillBuff {
    int16_t roleId = kNoSeat;
    std::array<int16_t, 2> addedBuffs{kNoBuff, kNoBuff};
    std::array<int16_t, 2> removedBuffs{kNoBuff, kNoBuff};

    void fields(auto& io) { io(roleId, addedBuffs, removedBuffs); }
    bool operator==(const SSkillBuff&) const = default;
};

/// One use of a skill or a talisman; the type of its order tells which.
struct SSkillInfo {
    static constexpr size_t kMaxTargets = 5;
    static constexpr size_t kMaxBuffs = 10;

    int16_t bout = 0;
    int16_t key = 0; ///< The number of its order.
    int16_t casterId = kNoSeat;
    int16_t skillId = -1;
    int32_t casterAngerChange = 0;
    std::vector<SkillTarget> targets;
    std::vector<SSkillBuff> buffs;

    void fields(auto& io) {
        io(bout, key, casterId);
        const size_t targetCount = io.count16(targets);
        const size_t buffCount = io.count16(buffs);
        io(skillId, casterAngerChange);
        io.list(targets, targetCount, kMaxTargets);
        io.list(buffs, buffCount, kMaxBuffs);
    }

    bool operator==(const SSkillInfo&) const = default;
};

/// Which activity of the community server a battle belongs to. The instance server leaves it unused.
enum class BattleMode : int32_t { None = 0, StarChallenge = 1, Arena = 2, WorldBoss = 3, CrossServer = 4 };

/// The instance and community servers send the script in these three layouts, each under ids of its own.
struct BattleOrderPage {
    static constexpr int32_t kOrdersPerPage = 15;

    int32_t page = 1;
    std::vector<SOnceOrderBattleInfo> orders;

    /// The key under which `orders[index]` and its attack or skill are kept; the first of page 1 is 1.
    int32_t orderNumber(size_t index) const {
        return static_cast<int32_t>((static_cast<uint32_t>(page) - 1) * kOrdersPerPage + index + 1);
    }

    void fields(auto& io) {
        io.skip(16);
        const size_t count = io.count(orders);
        io(page);
        io.list(orders, count);
    }
};

struct BattleAttackPage {
    BattleMode mode = BattleMode::None;
    std::vector<SAttackInfo> attacks;

    void fields(auto& io) {
        io(mode);
        io.skip(12);
        const size_t count = io.count(attacks);
        io.skip(4);
        io.list(attacks, count);
    }
};

struct BattleSkillPage {
    BattleMode mode = BattleMode::None;
    SSkillInfo skill;

    void fields(auto& io) {
        io(mode);
        io.skip(12);
        io(skill);
    }
};

} // namespace protocol
