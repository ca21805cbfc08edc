// Turns a point that someone wants to reach into the cells that they walk through.
#pragma once

#include "features/city/path/FindPath.h"

namespace engine {
struct TmxLayer;
}

namespace game {

/// Every tile of the layer is a barrier.
WalkGrid gridOf(const TmxLayer& barriers);

/// A goal off the map is moved onto it, and one on a barrier to a free cell. Empty when there is no way.
std::vector<Cell> planWalk(const FindPath& finder, Size tileSize, Vec2 from, Vec2 goal);

} // namespace game
