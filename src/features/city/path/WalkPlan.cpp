/*
 * Turns a barrier layer into a grid and plans a walk on it, going straight to the goal's cell
 * where the line is free and searching for a route only where it is not.
 */
#include "features/city/path/WalkPlan.h"

#include "engine/tilemap/TmxFile.h"

namespace game {

WalkGrid gridOf(const TmxLayer& barriers) {
    WalkGrid grid(barriers.columns, barriers.rows);
    for (int row = 0; row < barriers.rows; ++row)
        for (int col = 0; col < barriers.columns; ++col)
            if (barriers.tileAt(col, row).id() != 0)
                grid.block({col, row});
    return grid;
}

std::vector<Cell> planWalk(const FindPath& finder, Size tileSize, Vec2 from, Vec2 goal) {
    const WalkGrid& grid = finder.grid();
    const Vec2 lastOrigin{(grid.width() - 1) * tileSize.width, (grid.height() - 1) * tileSize.height};
    Cell last = finder.positionToColRow({std::clamp(goal.x, 0.f, lastOrigin.x), std::clamp(goal.y, 0.f, lastOrigin.y)});
    // The cell stays a barrier when the goal's whole column is blocked.
    if (!grid.isWalkable(last))
        last = finder.findReplacer(last);
    const Vec2 end = finder.getPathNodePos(last);
    return finder.hasBarrier(from, end) ? finder.findPath(from, end) : std::vector{last};
}

} // namespace game
