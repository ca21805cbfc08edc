/*
 * Finds a route with an A* search and then cuts it before the first step that is not allowed.
 * Search keeps the cost and parent of the cells it has reached and expands whichever cell OpenList
 * gives out next; the route is read back from the goal through the parents. walkableLength then
 * decides how much of it can be walked.
 */
#include "features/city/path/AStar.h"

#include <algorithm>
#include <cstdlib>

namespace game {
namespace {

// 14 to 10 approximates the square root of 2 for a diagonal. One straight step onto a barrier
// costs 100000, as much as 10000 free ones, so any shorter detour is preferred.
constexpr int kStraightCost = 10, kDiagonalCost = 14, kBarrierFactor = 10000;

/// A binary heap of cells that knows where each one is. Its tie rules choose among routes of equal cost, so the
/// standard heap, whose rules are the library's own, would not do.
class OpenList {
public:
    explicit OpenList(size_t cellCount) : m_places(cellCount, kAbsent) {}

    bool contains(int cell) const { return m_places[cell] != kAbsent; }

    void push(int cell, int estimate) {
        m_heap.emplace_back();
        rise(size() - 1, {estimate, cell});
    }

    // Needs a cell that is in the heap and an estimate no higher than its present one, since the
    // entry can only move up.
    void lower(int cell, int estimate) { rise(m_places[cell], {estimate, cell}); }

    int pop() {
        const int best = m_heap.front().cell;
        const Entry last = m_heap.back();
        m_heap.pop_back();
        if (!m_heap.empty())
            sink(last);
        m_places[best] = kAbsent;
        return best;
    }

private:
    static constexpr int kAbsent = -1;

    struct Entry {
        int estimate, cell;
    };

    int size() const { return static_cast<int>(m_heap.size()); }

    void put(int place, Entry entry) {
        m_heap[place] = entry;
        m_places[entry.cell] = place;
    }

    void rise(int place, Entry entry) {
        while (place > 0) {
            const int parent = (place - 1) / 2;
            // On a tie the newcomer stays below its parent, whereas sink prefers the right one of
            // two equal children.
            if (entry.estimate >= m_heap[parent].estimate)
                break;
            put(place, m_heap[parent]);
            place = parent;
        }
        put(place, entry);
    }

    void sink(Entry entry) {
        int place = 0;
        for (int child = 1; child < size(); child = 2 * place + 1) {
            if (child + 1 < size() && m_heap[child + 1].estimate <= m_heap[child].estimate)
                ++child;
            if (m_heap[child].estimate >= entry.estimate)
                break;
            put(place, m_heap[child]);
            place = child;
        }
        put(place, entry);
    }

    std::vector<Entry> m_heap;
    std::vector<int> m_places;
};

int stepCost(const WalkGrid& grid, Cell from, Cell to) {
    const int cost = from.col == to.col || from.row == to.row ? kStraightCost : kDiagonalCost;
    return grid.isWalkable(to) && grid.isDiagonalWalkable(from, to) ? cost : cost * kBarrierFactor;
}

// Counts a diagonal step as two straight ones, so it can exceed the true cost: a goal 3 columns
// and 2 rows away gives 50, where free diagonals need 38. The route found is thus not guaranteed
// to be the cheapest.
int manhattan(Cell a, Cell b) {
    return (std::abs(a.col - b.col) + std::abs(a.row - b.row)) * kStraightCost;
}

class Search {
public:
    Search(const WalkGrid& grid, Cell goal)
        : m_grid(grid), m_goal(goal), m_visits(grid.width() * grid.height()), m_open(m_visits.size()) {}

    /// Every cell can be entered at some cost, so the open list lasts until the goal comes out of it.
    std::vector<Cell> routeFrom(Cell start) {
        const int first = m_grid.indexOf(start), last = m_grid.indexOf(m_goal);
        // The start is its own parent, which marks it as seen, and no step can undercut its cost
        // of 0.
        m_visits[first] = {0, first};
        for (int cell = first; cell != last; cell = m_open.pop())
            expand(cell);

        std::vector<Cell> route{m_goal};
        // When start and goal are the same cell, nothing is added and the route is the goal alone.
        for (int cell = m_visits[last].parent; cell != first; cell = m_visits[cell].parent)
            route.push_back(m_grid.cellAt(cell));
        std::ranges::reverse(route);
        return route;
    }

private:
    static constexpr int kUnseen = -1;

    struct Visit {
        int cost = 0, parent = kUnseen;
    };

    // Column by column: this order decides ties too.
    void expand(int index) {
        const Cell from = m_grid.cellAt(index);
        for (int col = from.col - 1; col <= from.col + 1; ++col)
            for (int row = from.row - 1; row <= from.row + 1; ++row)
                if (const Cell to{col, row}; to != from && m_grid.contains(to))
                    reach(to, {m_visits[index].cost + stepCost(m_grid, from, to), index});
    }

    // A closed cell takes a cheaper parent, but is not opened again.
    void reach(Cell cell, Visit visit) {
        const int index = m_grid.indexOf(cell);
        const bool seen = m_visits[index].parent != kUnseen;
        if (seen && visit.cost >= m_visits[index].cost)
            return;
        m_visits[index] = visit;
        const int estimate = visit.cost + manhattan(cell, m_goal);
        if (!seen)
            m_open.push(index, estimate);
        else if (m_open.contains(index))
            m_open.lower(index, estimate);
    }

    const WalkGrid& m_grid;
    Cell m_goal;
    // Must stay declared before m_open, whose constructor takes this vector's size.
    std::vector<Visit> m_visits;
    OpenList m_open;
};

// The step out of the start is checked only when it is the whole route, so a longer route may lead
// off a start that is itself a barrier. If the step from route[2] to route[3] is barred, the
// result is 3 and the first three cells stay.
size_t walkableLength(const WalkGrid& grid, Cell start, const std::vector<Cell>& route) {
    if (route.size() == 1 && !grid.isDiagonalWalkable(start, route[0]))
        return 0;
    for (size_t i = 0; i < route.size(); ++i)
        if (!grid.isWalkable(route[i]) || (i > 0 && !grid.isDiagonalWalkable(route[i - 1], route[i])))
            return i;
    return route.size();
}

} // namespace

std::vector<Cell> AStar::findPath(const WalkGrid& grid, Cell start, Cell goal) {
    if (!grid.contains(start) || !grid.contains(goal))
        return {};
    std::vector<Cell> route = Search(grid, goal).routeFrom(start);
    route.resize(walkableLength(grid, start, route));
    return route;
}

} // namespace game
