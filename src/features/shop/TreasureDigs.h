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

    bool isKnown() const { return silverTimes != kUnknown && goldTimes != kUnknown; }
    bool hasFreeDig() const { return silverTimes < kFreeDigs; }
    int freeDigsLeft() const { return kFreeDigs - silverTimes; }
    /// Of the next gold dig.
    int goldDigPrice() const { return (goldTimes + 1) * 2; }
    /// The VIP level as the record stores it, expired or not.
    static int goldDigLimit(int vipLevel) { return vipLevel > 1 ? 10 : 5; }
    /// An unknown count stands above any limit.
    bool hasGoldDig(int vipLevel) const {
        return static_cast<unsigned>(goldTimes) < static_cast<unsigned>(goldDigLimit(vipLevel));
    }
    bool hasStone() const { return stoneId != 0 && stoneId != -1; }
};

} // namespace game
