// The world boss, its damage ranking and the awards for fighting it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace protocol {

struct SWorldBossInfo {
    int32_t kind = 0; ///< 0 to 2; picks the figure. Also the occupation of the statue, which bears the same name.
    int32_t sex = 0;  ///< Of the statue.
    int32_t fullHp = 0;
    int32_t hp = 0;
    std::string name;

    void fields(auto& io) {
        io(kind, sex, fullHp, hp);
        io.name(name);
    }
    bool operator==(const SWorldBossInfo&) const = default;
};

struct BossRankEntry {
    std::string name;
    uint32_t damage = 0;

    bool operator==(const BossRankEntry&) const = default;
};

struct SWorldBossRank {
    static constexpr size_t kMaxEntries = 5;

    uint32_t myRank = 0; ///< 0 when not ranked.
    std::vector<BossRankEntry> entries;

    /// All the names come first, then all the damages.
    void fields(auto& io) {
        io(myRank);
        const size_t count = io.count(entries);
        io.list(entries, count, kMaxEntries, [&io](BossRankEntry& entry) { io.text(entry.name, 32, 95); });
        for (BossRankEntry& entry : entries)
            io(entry.damage);
        io.skip(4);
    }

    bool operator==(const SWorldBossRank&) const = default;
};

struct SBossBattleResult {
    enum class Outcome : int32_t { None = -1, Survived = 0, Killed = 1 };

    Outcome outcome = Outcome::None;
    uint16_t myRank = 0;
    uint32_t rankGold = 0;
    uint32_t damageMoney = 0;
    uint32_t damageExperience = 0;
    int32_t killerDbId = 0;
    uint32_t killMoney = 0;
    uint32_t killExperience = 0;
    std::string killerName;

    bool operator==(const SBossBattleResult&) const = default;
};

} // namespace protocol
