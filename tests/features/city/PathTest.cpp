/*
 * Checks route search on the tile grid and its translation to and from map positions. AStar is
 * compared with a plain reference search on random grids, cell by cell, so both must also choose
 * alike among routes of equal cost. FindPath then adds clamping, replacement of blocked goals,
 * barrier checks and the reduction of a route to its turns. Cells are given as column and row,
 * with row 0 at the top, while positions have y growing upwards.
 */
#include "features/city/path/FindPath.h"
#include "features/city/path/WalkPlan.h"

#include <gmock/gmock.h>

#include <random>

namespace game {

// Stands outside the unnamed namespace so that GoogleTest finds it through the namespace of Cell
// when it prints a failure.
void PrintTo(Cell cell, std::ostream* out) {
    *out << '(' << cell.col << ", " << cell.row << ')';
}

namespace {

using Cells = std::vector<Cell>;

// The first row sets the width, so there must be at least one row and none may be shorter than the
// first.
WalkGrid gridOf(const std::vector<std::string>& rows) {
    WalkGrid grid(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int row = 0; row < grid.height(); ++row)
        for (int col = 0; col < grid.width(); ++col)
            if (rows[row][col] == '#')
                grid.block({col, row});
    return grid;
}

/// The same search in its plainest form: linked items, and lists that are scanned.
struct PlainSearch {
    struct Item {
        Cell cell;
        int f = 0, g = 0;
        Item* parent = nullptr;
    };

    const WalkGrid& grid;
    // The open list is a binary heap ordered by f, and the closed list is only searched for
    // membership. Both point into the items that run owns.
    std::vector<Item*> open{}, closed{};

    // For a diagonal step these are the two cells beside it: from (0, 0) to (1, 1) both (0, 1) and
    // (1, 0) must be free. For a straight step they are the two ends themselves.
    bool passes(Cell a, Cell b) const { return grid.isWalkable({a.col, b.row}) && grid.isWalkable({b.col, a.row}); }

    void siftUp(size_t k) {
        for (; k > 0 && open[k]->f < open[(k - 1) / 2]->f; k = (k - 1) / 2)
            std::swap(open[k], open[(k - 1) / 2]);
    }

    Item* pop() {
        Item* root = open.front();
        open.front() = open.back();
        open.pop_back();
        for (size_t k = 0; 2 * k + 1 < open.size();) {
            const size_t left = 2 * k + 1, right = left + 1;
            // On equal f the right child rises. Ties decide which of several equal routes is
            // found, so changing this comparison can break the match with AStar.
            const size_t child = right == open.size() || open[left]->f < open[right]->f ? left : right;
            if (!(open[child]->f < open[k]->f))
                break;
            std::swap(open[k], open[child]);
            k = child;
        }
        return root;
    }

    void visit(Item& p, Item& q, Cell goal) {
        // A blocked step is not forbidden but costs 10000 times as much, 100000 straight or 140000
        // diagonally. Every cell therefore stays reachable, and the open list cannot run dry
        // before the goal is popped.
        const int factor = grid.isWalkable(q.cell) && passes(p.cell, q.cell) ? 1 : 10000;
        const int g = p.g + (p.cell.col == q.cell.col || p.cell.row == q.cell.row ? 10 : 14) * factor;
        const int f = g + std::abs(q.cell.col - goal.col) * 10 + std::abs(q.cell.row - goal.row) * 10;
        const auto place = std::ranges::find(open, &q);
        if (place == open.end() && std::ranges::count(closed, &q) == 0) {
            q = {q.cell, f, g, &p};
            open.push_back(&q);
            siftUp(open.size() - 1);
        } else if (f < q.f) {
            q = {q.cell, f, g, &p};
            if (place != open.end())
                siftUp(place - open.begin());
        }
    }

    Cells run(Cell from, Cell to) {
        std::vector<Item> items;
        // Filled row by row to agree with indexOf, and completely before any pointer is taken,
        // because a growing vector would move the items.
        for (int row = 0; row < grid.height(); ++row)
            for (int col = 0; col < grid.width(); ++col)
                items.push_back({{col, row}});
        Item *start = &items[grid.indexOf(from)], *goal = &items[grid.indexOf(to)];
        const int dx = std::abs(from.col - to.col), dy = std::abs(from.row - to.row), m = std::min(dx, dy);
        // When start and goal are the same cell the loop below never runs, and this link lets the
        // route come out as that single cell.
        goal->parent = start;
        start->f = m * 14 + (dx + dy - 2 * m) * 10;
        for (Item* p = start; p != goal; p = pop()) {
            // Neighbours are visited column by column. The order is part of the tie-breaking and
            // must stay as it is.
            for (int c = std::max(p->cell.col - 1, 0); c <= std::min(grid.width() - 1, p->cell.col + 1); ++c)
                for (int r = std::max(p->cell.row - 1, 0); r <= std::min(grid.height() - 1, p->cell.row + 1); ++r)
                    if (Item& q = items[grid.indexOf({c, r})]; &q != p)
                        visit(*p, q, to);
            closed.push_back(p);
        }
        Cells route{to};
        for (Item* item = goal; item->parent != start; item = item->parent)
            route.insert(route.begin(), item->parent->cell);
        return trimmed(route, from);
    }

    // Cuts the route at the first blocked cell, or after the last cell whose next step would
    // squeeze past a blocked corner.
    Cells trimmed(const Cells& route, Cell from) const {
        Cells kept;
        for (size_t i = 0; i < route.size(); ++i) {
            if (!grid.isWalkable(route[i]) || (route.size() == 1 && !passes(from, route[0])))
                break;
            kept.push_back(route[i]);
            if (i + 1 < route.size() && !passes(route[i], route[i + 1]))
                break;
        }
        return kept;
    }
};

struct RandomMaps {
    // The fixed seed gives the same maps on each run, so a reported round can be repeated.
    std::mt19937 random{7};

    int below(int limit) { return static_cast<int>(random() % limit); }
    Cell cellOf(const WalkGrid& grid) { return {below(grid.width()), below(grid.height())}; }
    WalkGrid next() {
        const int width = 1 + below(24), height = 1 + below(24);
        WalkGrid grid(width, height);
        // Between none and half as many barriers as there are cells: a 10 by 10 grid gets 0 to 50.
        // Draws may hit the same cell, so fewer cells can end up blocked.
        for (int barriers = below(6) * width * height / 10; barriers > 0; --barriers)
            grid.block(cellOf(grid));
        return grid;
    }
};

TEST(AStar, GivesThePlainSearchsRoutesOnRandomGrids) {
    RandomMaps maps;
    for (int round = 0; round < 3000; ++round) {
        const WalkGrid grid = maps.next();
        const Cell start = maps.cellOf(grid), goal = maps.cellOf(grid);
        ASSERT_EQ(AStar::findPath(grid, start, goal), PlainSearch{grid}.run(start, goal)) << "round " << round;
    }
}

TEST(AStar, ARouteEndsBeforeItsFirstBlockedStep) {
    const WalkGrid wall = gridOf({"...#."});
    // The search goes through the wall at its high cost, and the route is then cut at column 2, so
    // the walker stops in front of it.
    EXPECT_EQ(AStar::findPath(wall, {0, 0}, {4, 0}), (Cells{{1, 0}, {2, 0}}));
    EXPECT_EQ(AStar::findPath(wall, {1, 0}, {1, 0}), (Cells{{1, 0}}));
    EXPECT_EQ(AStar::findPath(wall, {3, 0}, {3, 0}), Cells{});
    EXPECT_EQ(AStar::findPath(wall, {0, 0}, {5, 0}), Cells{});
    EXPECT_EQ(AStar::findPath(gridOf({".#", "#."}), {0, 0}, {1, 1}), Cells{});
}

TEST(FindPath, PointsAreClampedAndAnEdgeBelongsToTheRowBelow) {
    const FindPath map(WalkGrid(4, 3), {32, 16});
    EXPECT_EQ(map.corssBorder({-5, 900}), Vec2(0, 48));
    EXPECT_EQ(map.positionToColRow({-5, 0}), (Cell{0, 2}));
    EXPECT_EQ(map.positionToColRow({32, 16}), (Cell{1, 2}));
    EXPECT_EQ(map.positionToColRow({128, 16.5}), (Cell{3, 1}));
    EXPECT_EQ(map.getTileCenterPos({40, 900}), Vec2(48, 40));
}

TEST(FindPath, ABlockedGoalMovesDownItsColumnElseUp) {
    const FindPath map(gridOf({"..#", "###", "###", ".##"}), {32, 32});
    // Downwards wins even though the free cell above is nearer. Column 1 has nothing free below,
    // so the search goes up, and column 2 has nothing free at all and returns the goal unchanged.
    EXPECT_EQ(map.findReplacer({0, 1}), (Cell{0, 3}));
    EXPECT_EQ(map.findReplacer({1, 2}), (Cell{1, 0}));
    EXPECT_EQ(map.findReplacer({2, 1}), (Cell{2, 1}));
}

TEST(FindPath, ABarrierIsLookedForOnlyAlongTheSegment) {
    const FindPath map(gridOf({"..", "..", ".#"}), {32, 32});
    EXPECT_TRUE(map.hasBarrier({16, 16}, {48, 16}));
    // Half a tile past the left end lies on the barrier, but beyond the right end.
    EXPECT_FALSE(map.hasBarrier({25, 16}, {30, 16}));
    // So a tap beside the hero, by the barrier, walks to the middle of the hero's tile.
    EXPECT_EQ(planWalk(map, {32, 32}, {25, 16}, {30, 16}), (Cells{{0, 2}}));
}

TEST(FindPath, AWalkKeepsOnlyItsTurns) {
    const FindPath map(gridOf({".....", "####.", "....."}), {32, 32});
    const auto walk = [&](Cell from, Cell to) {
        return map.findPath(map.getPathNodePos(from), map.getPathNodePos(to));
    };
    EXPECT_EQ(walk({0, 0}, {4, 0}), (Cells{{4, 0}}));
    // The blocked cell at (3, 1) forbids cutting the corners, so the walk turns at (4, 0) and (4,
    // 2). A walk of a single step, as below, yields no waypoints.
    EXPECT_EQ(walk({0, 0}, {0, 2}), (Cells{{4, 0}, {4, 2}, {0, 2}}));
    EXPECT_EQ(walk({0, 0}, {1, 0}), Cells{});
}

TEST(FindPath, WaypointsFollowTheRouteToItsEndWhateverTheTiles) {
    RandomMaps maps;
    for (int round = 0; round < 2000; ++round) {
        const int tileWidth = 1 + maps.below(40), tileHeight = 1 + maps.below(40);
        const FindPath map(maps.next(), {tileWidth, tileHeight});
        const Cell start = maps.cellOf(map.grid()), goal = maps.cellOf(map.grid());
        const Cells route = AStar::findPath(map.grid(), start, goal);
        if (route.size() < 2)
            continue;
        const Cells waypoints = map.findPath(map.getPathNodePos(start), map.getPathNodePos(goal));
        // Each waypoint is looked for only behind the previous one, which proves the order.
        // Reaching the end afterwards proves that the last waypoint is the last cell of the route.
        auto rest = route.begin();
        for (const Cell waypoint : waypoints) {
            rest = std::find(rest, route.end(), waypoint);
            ASSERT_TRUE(rest++ != route.end()) << "round " << round;
        }
        ASSERT_TRUE(rest == route.end()) << "round " << round;
    }
}

} // namespace
} // namespace game
