// A row of horoscope or talisman grids, each of which is open or locked by itself.
#pragma once

#include "data/items/Grids.h"
#include "data/rules/CharmRules.h"

namespace game {

/// Locked grids count neither as filled nor as free.
template <class Grid, int kCount>
class CharmGrids : public Grids<Grid, kCount> {
public:
    explicit CharmGrids(int openAtFirst = kCount) {
        for (Grid& grid : this->all().subspan(openAtFirst))
            grid.opened = 0;
    }

    static bool isFilled(const Grid& grid) { return grid.opened == 1 && grid.itemId != kNoId; }
    static bool isFree(const Grid& grid) { return grid.opened == 1 && grid.itemId == kNoId; }

    int filledCount() const { return static_cast<int>(std::ranges::count_if(this->all(), isFilled)); }
    GridRef<Grid> firstFilled() const { return this->at(this->indexOf(isFilled)); }
    int firstFreeIndex() const { return this->indexOf(isFree); }
    bool isFull() const { return firstFreeIndex() < 0; }
    bool isEmpty() const { return filledCount() == 0; }

    bool openUpTo(int lastIndex) {
        if (!hasIndex(this->all(), lastIndex))
            return false;
        for (Grid& grid : this->all().first(lastIndex + 1))
            grid.opened = 1;
        return true;
    }
    /// Gold to open the locked grids up to `lastIndex`; -1 for a grid that there is not.
    int goldToOpenUpTo(int lastIndex) const {
        if (!hasIndex(this->all(), lastIndex))
            return -1;
        int gold = 0;
        for (int index = 0; index <= lastIndex; ++index)
            if (this->all()[index].opened != 1)
                gold += CharmRules::bagGridGold(index);
        return gold;
    }
};

/// What the player or one pet has equipped.
using EquippedHoroscopes = CharmGrids<SCommunityHoroscopeGridInfo, 8>;

} // namespace game
