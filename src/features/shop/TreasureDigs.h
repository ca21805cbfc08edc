// The day's digs of the treasure hunt, which outlive its screen.
#pragma once

#include "app/Prelude.h"

namespace game {

struct TreasureDigs {
    static constexpr int kFreeDigs = 3, kUnknown = -1;

    static TreasureDigs& getInstance() {
        static TreasureDigs digs;
        return digs;
    }

    /// Until the server has told, nothing is left to dig.
    int silverTimes = kFreeDigs, goldTimes = kUnknown;
    /// The item that the last dig won; 0 or -1 for none.
    int stoneId = -1;
};

} // namespace game
