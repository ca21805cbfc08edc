// The cross-server contest: its champions, bets and hall of fame, and the requests.
#pragma once

#include "engine/base/Clock.h"
#include "features/battle/BattleViews.h"
#include "features/battle/ScreenLink.h"
#include "protocol/community/CrossServerMessages.h"

#include <optional>

namespace game {

struct ContestState {
    static constexpr size_t kStageCount = protocol::kTopCrossStage + 1;

    ScreenLink<ActivityView> screen;
    bool running = false;
    /// Bets are closed and challenges are open.
    bool battlePhase = false;
    /// Of the phase, as the server last told it, at `secondsLeftSince`.
    float secondsLeft = 0;
    engine::Clock::Duration secondsLeftSince{};

    /// By stage, both; a stage is empty until its record has come.
    std::array<std::optional<protocol::SCrossServerInfo>, kStageCount> champions;
    std::array<std::optional<protocol::SCrossGuessInfo>, kStageCount> bets;
    std::vector<protocol::SCrossHofInfo> hallOfFame;
    std::vector<protocol::SCrossBattleLog> notes;
    /// Of the champion last asked about.
    uint32_t championLevel = 0, stakeTotal = 0;
    /// The champion last challenged.
    protocol::SCrossServerInfo opponent;
    protocol::DuelResult result;

    /// A stage whose record has not come reads as one without a champion, or without bets.
    protocol::SCrossServerInfo championOf(int stage) const;
    protocol::SCrossGuessInfo betOf(int stage) const;
    static bool hasChampion(const protocol::SCrossServerInfo& champion) { return champion.serverId != -1; }
    void setSecondsLeft(float seconds);
    /// By the engine's clock since it was told: it runs on while a replay covers the screen, as the servers' phase
    /// does, and no rounding of frame times piles up over the hour and a half of a window.
    float secondsLeftNow() const;

    void sendEnterCrossServer();
    void sendCrossBattle(int stage);
    void sendChampionInfo(int stage);
    void sendEnterGuess();
    void sendUpdateGuess(int stage);
    void sendGuessBet(int stage, protocol::BetSide side, protocol::BetCurrency currency, uint32_t amount);
    void sendGetHofInfo(int stage);

    void createCross();
    void createCrossBattle();
    void crossBattleEnd();
    void crossRelease();
};

} // namespace game
