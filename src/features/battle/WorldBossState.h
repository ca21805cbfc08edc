// The world boss: when it opens, how the fight stands, the player's inspiration and the requests.
#pragma once

#include "app/Prelude.h"
#include "protocol/records/WorldBossRecords.h"

namespace game {

inline constexpr int kWorldBossCity = 33;

/// What the player has bought at the statue.
struct BossInspiration {
    /// Percentages.
    uint32_t attackBonus = 0, criticalBonus = 0;
    /// Purchases so far, which set the next price.
    uint32_t moneyCount = 0, goldCount = 0;

    uint32_t moneyCost() const { return std::min(moneyCount, 49u) * 2000 + 2000; }
    uint32_t goldCost() const { return std::min(goldCount, 49u) * 2 + 2; }
    bool operator==(const BossInspiration&) const = default;
};

struct WorldBossState {
    /// The city may be entered this many seconds before the boss opens.
    static constexpr float kEarlyEntrySeconds = 60;
    /// Where the opening count-down rests while the boss is open.
    static constexpr float kOpen = 1;
    /// What notify::kUpdateBossClearCdTime carries when the player has paid to revive.
    static constexpr int kRevivedForGold = 100;

    protocol::SWorldBossInfo boss;
    protocol::SWorldBossRank ranking;
    /// Stays until the player has dismissed it.
    protocol::SBossBattleResult result;
    BossInspiration inspiration;
    /// Where the player is placed in the boss's city, with y counted from the top.
    Vec2 standPosition;

    // Seconds.
    /// 0 while no opening is announced.
    float openCountdown = 0;
    float reviveCooldown = 0;
    /// Above 0 while rewards are doubled.
    float doubleRewardCountdown = 0;

    /// notify::kBossCanInto has been posted for this opening.
    bool entryAnnounced = false;
    /// The player has the level for it and has not been turned away.
    bool canEnter = false;
    bool autoBattle = false;
    /// From an attack until its refusal or the end of its replay.
    bool attackPending = false;

    bool hasResult() const { return result.outcome != protocol::SBossBattleResult::Outcome::None; }

    void sendCreateBossBattle();
    void sendAutoBossBattle();
    void sendMoneyInspire();
    void sendGoldInspire();
    /// Pays to revive at once.
    void sendClearCdTime();
};

} // namespace game
