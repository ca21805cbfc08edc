// The arena: the player's standing, the opponents on offer, the ranking and the requests.
#pragma once

#include "features/battle/BattleViews.h"
#include "features/battle/ScreenLink.h"
#include "protocol/battle/ArenaServerMessages.h"
#include "protocol/records/BattleResults.h"
#include "protocol/records/ContestRecords.h"

namespace game {

struct ArenaState {
    static constexpr int kPaidChallenges = 15;

    ScreenLink<ArenaView> screen;
    /// 0 for none.
    uint32_t rank = 0;
    uint32_t moneyAward = 0, prestigeAward = 0;
    /// Seconds until the rank's award may be claimed, and until the next challenge.
    float awardCountdown = 0, cooldown = 0;
    /// The challenges left: above kPaidChallenges the rest are free, the last kPaidChallenges cost gold.
    int challengeCount = 0;
    /// The copy that the screen and the HUD show, which the daily counts update too.
    int shownCount = 0;
    std::vector<protocol::ArenaBattleLog> logs;
    std::array<protocol::ArenaOpponent, protocol::ArenaOpponentReply::kOpponentCount> opponents;
    std::array<protocol::SArenaRankInfo, protocol::RankReply::kArenaEntryCount> ranking;
    protocol::DuelResult result;

    void arenaSendEnter();
    void arenaBattle(int opponentId);
    void arenaSendClearTime();
    void arenaSendGetAward();
    void sendGetRank();
    void arenaRelease();

    /// The community server has let the player in: asks the arena server for opponents.
    void arenaEnter();
    /// The opponents are here: refreshes the screen, or opens it.
    void arenaGetOpp();
    void arenaClearTime();
    /// A battle's result spends a challenge. The servers tell the count again only at the next entry, and the HUD
    /// shows it before that when the result is left by the close button.
    void challengeSpent();
    void arenaAwardResult() const { screen.call(&ArenaView::unlockAll); }
    /// The main view shows the prestige total only as it is built.
    void arenaAwardClaimed() const { screen.call(&ArenaView::refresh); }
    void arenaWarning(TextKey key) const { screen.call(&ArenaView::showWarning, key); }
    void arenaBattleEnd();
};

} // namespace game
