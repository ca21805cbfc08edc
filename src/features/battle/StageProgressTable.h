// How far the player has come in each dungeon of the campaign, and which pass awards are taken.
#pragma once

#include "protocol/records/StageRecords.h"

#include <array>
#include <span>

namespace game {

inline constexpr int kHeroMapId = 100;

enum class StageAccess { Cleared = 0, SceneClosed = -1, NotReached = -2 };

struct StageProgressTable {
    std::array<protocol::StageProgress, 200> entries;

    /// The entries before the first empty one.
    std::span<const protocol::StageProgress> used() const;
    /// A cleared stage may be swept. The hero map counts as cleared in every open scene.
    StageAccess checkMission(int scene, int map, int stage) const;
    void markAwardTaken(int scene, int map);
};

} // namespace game
