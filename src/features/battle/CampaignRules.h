// What the campaign's screens work out: awards to claim, vim for sweeps, and the loot of an enemy or a run.
#pragma once

#include "features/battle/StageProgressTable.h"

#include <string>

namespace game {

struct SItemData;

namespace CampaignRules {

inline constexpr int kVimPerRun = 5;

struct Vim {
    uint32_t own = 0, extra = 0;

    static Vim ofPlayer();
    bool isSpent() const { return own == 0 && extra == 0; }
    int affordableRuns() const { return static_cast<int>((int64_t{own} + extra) / kVimPerRun); }
};

/// The chapter's first passed dungeon whose award waits; 0 for none.
int getUnawardFuBenIndex(const StageProgressTable& progress, int chapter);

/// The known items that an enemy may drop, money aside.
std::vector<const SItemData*> dropsOf(int actorId);

/// The lines of a run's report, below its heading.
std::vector<std::string> reportOf(const protocol::SSweepResult& run);

} // namespace CampaignRules
} // namespace game
