// The star challenge, which the server calls Fulong: its offers, its last battle, its ranking and its requests.
#pragma once

#include "features/battle/BattleViews.h"
#include "features/battle/ScreenLink.h"
#include "protocol/battle/ArenaServerMessages.h"
#include "protocol/records/BattleResults.h"
#include "protocol/records/StarChallengeRecords.h"

namespace game {

enum class StarChallengePanel { Difficulty = 0, Buff = 1, Revive = 2 };

/// Of the AttributeBonuses that are in use, in their order.
inline constexpr std::array kBonusNames{"battleZonghp"_key,  "battleWugong"_key, "battleWufang"_key,
                                        "battleFagong"_key,  "battleFafang"_key, "battleShengong"_key,
                                        "battleShenfang"_key};

struct StarChallengeState {
    using RankGroup = std::array<protocol::StarChallengeRankInfo, protocol::RankReply::kGroupSize>;

    ScreenLink<StarChallengeView> screen;
    /// Today.
    int entriesUsed = 0;
    protocol::SChooseDifficultyResult difficultyOffer;
    protocol::SChooseBuffResult buffOffer;
    protocol::StarChallengeResult result;
    std::array<RankGroup, protocol::RankReply::kGroupCount> ranking;
    /// What the server offered last.
    StarChallengePanel offered = StarChallengePanel::Difficulty;

    /// The entries of a whole day.
    static int getFulongRemainCountByVIPLevel(int vipLevel);

    void fulongSendEnter();
    void fulongSendChooseDifficulty(int difficulty);
    void fulongSendChooseBuff(int offer);
    void fulongSendWinEnter();
    void fulongSendReset();
    void fulongSendRevive();
    void fulongSendLeave();
    void sendGetRank();

    /// Turns the open screen to that panel, or opens the screen on it.
    void showPanel(StarChallengePanel panel);
    /// A buff is offered only after a won floor and a revive after a lost one, so the climb has left its first floor
    /// even when no choice of difficulty has told its floor.
    bool isPastFirstFloor() const { return offered != StarChallengePanel::Difficulty || difficultyOffer.floor > 1; }
    void fulongUnlockButton() const { screen.call(&StarChallengeView::unlockButton); }
    void fulongBattleEnd();
};

} // namespace game
