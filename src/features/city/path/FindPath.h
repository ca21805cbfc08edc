// Plans a walk between two points of a city map as a few straight stretches.
#pragma once

#include "app/Prelude.h"
#include "features/city/path/AStar.h"

namespace game {

/// Points are map pixels, with y upwards.
class FindPath {
public:
    /// The grid has at least one cell, and a tile at least one pixel each way.
    FindPath(WalkGrid grid, Size tileSize) : m_grid(std::move(grid)), m_tile(tileSize) {}

    const WalkGrid& grid() const { return m_grid; }

    /// The cells at which the walk turns, and its last. Empty for a route of less than two steps.
    std::vector<Cell> findPath(Vec2 from, Vec2 to) const;
    /// For a blocked goal: the nearest walkable cell below it, else above it, else the goal itself.
    Cell findReplacer(Cell goal) const;
    /// Samples the straight line about once a tile.
    bool hasBarrier(Vec2 a, Vec2 b) const;

    /// The nearest point of the map.
    Vec2 corssBorder(Vec2 point) const;
    /// Always a cell of the grid.
    Cell positionToColRow(Vec2 point) const;
    /// The cell's centre.
    Vec2 getPathNodePos(Cell cell) const;
    Vec2 getTileCenterPos(Vec2 point) const { return getPathNodePos(positionToColRow(point)); }

private:
    bool touchesBarrier(Vec2 point) const;
    std::vector<Cell> buildPath(const std::vector<Cell>& route, Vec2 from) const;

    WalkGrid m_grid;
    Size m_tile;
};

} // namespace game
