// The search for a route over a city's grid of tiles.
#pragma once

#include <cstdint>
#include <vector>

namespace game {

/// Row 0 is the top row.
struct Cell {
    int col = 0, row = 0;

    bool operator==(const Cell&) const = default;
};

class WalkGrid {
public:
    /// Every cell starts walkable.
    WalkGrid(int width, int height) : m_width(width), m_height(height), m_barriers(width * height) {}

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool contains(Cell cell) const {
        return cell.col >= 0 && cell.col < m_width && cell.row >= 0 && cell.row < m_height;
    }
    int indexOf(Cell cell) const { return cell.row * m_width + cell.col; }
    Cell cellAt(int index) const { return {index % m_width, index / m_width}; }

    // For cells of the grid only.
    void block(Cell cell) { m_barriers[indexOf(cell)] = true; }
    bool isWalkable(Cell cell) const { return !m_barriers[indexOf(cell)]; }
    /// A diagonal step cuts no barrier's corner; a straight one neither starts nor ends on a barrier.
    bool isDiagonalWalkable(Cell a, Cell b) const { return isWalkable({a.col, b.row}) && isWalkable({b.col, a.row}); }

private:
    int m_width, m_height;
    std::vector<uint8_t> m_barriers;
};

namespace AStar {

/// The cells after `start`, in eight directions. Barriers are dear rather than forbidden, and the route is cut before
/// the first, so a walk to a goal that is walled in goes as far as the wall. Empty for cells off the grid.
std::vector<Cell> findPath(const WalkGrid& grid, Cell start, Cell goal);

} // namespace AStar
} // namespace game
