// The peach event, a timed picking game: its requests, and the counters that the server reports.
#pragma once

#include "app/Prelude.h"
#include "engine/base/Clock.h"

#include <array>
#include <bitset>

namespace game {

class PeachController {
public:
    static PeachController& getInstance();

    /// The logout reset.
    void clear() { *this = {}; }

    /// Enters the event, or refreshes the counters after a game.
    static void sendCreatePeach();
    static void sendStartGame();
    static void sendTouchAward(int wave);
    static void sendBoxAward(int box);
    static void sendLeave();
    static void sendUpdateProgress();

    /// Opens the scene, or refreshes it when it is open.
    void createPeach();

    /// The scene clears it when it leaves.
    bool sceneOpen = false;
    /// Kept by the clock's timed events.
    bool eventHour = false;
    /// Of the game in progress, by engine::Clock.
    Clock::Duration startTime{};
    /// Games played today.
    int playCount = 0;
    uint32_t peopleCount = 0;
    uint32_t peachCount = 0;
    /// Set for each progress box whose award is still to be taken.
    std::bitset<4> boxFlags;
    /// How many peaches each wave of the game in progress shows.
    std::array<int8_t, 60> wavePeaches{};
};

} // namespace game
