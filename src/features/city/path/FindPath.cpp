#include "features/city/path/FindPath.h"

namespace game {
namespace {

int whole(float value) {
    return static_cast<int>(value);
}

/// The point of the line through a and b whose x, or else whose y, is `value`.
Vec2 pointOnLine(Vec2 a, Vec2 b, float value, bool givenX) {
    if (a.x == b.x || a.y == b.y)
        return givenX ? Vec2(value, a.y) : Vec2(a.x, value);
    const float slope = (a.y - b.y) / (a.x - b.x), offset = a.y - slope * a.x;
    return givenX ? Vec2(value, offset + slope * value) : Vec2((value - offset) / slope, value);
}

} // namespace

std::vector<Cell> FindPath::findPath(Vec2 from, Vec2 to) const {
    from = corssBorder(from);
    return buildPath(AStar::findPath(m_grid, positionToColRow(from), positionToColRow(to)), from);
}

Cell FindPath::findReplacer(Cell goal) const {
    for (const int step : {1, -1})
        for (Cell cell{goal.col, goal.row + step}; m_grid.contains(cell); cell.row += step)
            if (m_grid.isWalkable(cell))
                return cell;
    return goal;
}

bool FindPath::hasBarrier(Vec2 a, Vec2 b) const {
    const bool alongX = std::abs(whole(b.x - a.x)) > std::abs(whole(b.y - a.y));
    const auto axis = alongX ? &Vec2::x : &Vec2::y;
    const int low = whole(std::min(a.*axis, b.*axis)), high = whole(std::max(a.*axis, b.*axis));
    const int tile = whole(alongX ? m_tile.width : m_tile.height);
    const auto blockedAt = [&](int value) {
        return touchesBarrier(pointOnLine(a, b, static_cast<float>(value), alongX));
    };

    // Samples stay within the segment, so a step shorter than half a tile meets nothing. With tiles of an odd size
    // the later samples follow from the first.
    const int first = low + tile / 2;
    if (first > high)
        return false;
    if (blockedAt(first))
        return true;
    for (int value = (tile % 2 == 0 ? low : first) + tile; value <= high; value += tile)
        if (blockedAt(value))
            return true;
    return false;
}

Vec2 FindPath::corssBorder(Vec2 point) const {
    const Vec2 limit = m_tile.at({m_grid.width(), m_grid.height()});
    return {std::clamp(point.x, 0.f, limit.x), std::clamp(point.y, 0.f, limit.y)};
}

Cell FindPath::positionToColRow(Vec2 point) const {
    point = corssBorder(point);
    return {std::min(whole(point.x / m_tile.width), m_grid.width() - 1),
            std::min(whole(static_cast<float>(m_grid.height()) - point.y / m_tile.height), m_grid.height() - 1)};
}

Vec2 FindPath::getPathNodePos(Cell cell) const {
    return m_tile.at({cell.col, m_grid.height() - 1 - cell.row}) + m_tile.centre();
}

// A point on a tile's edge is also tried one pixel to the left, or one lower.
bool FindPath::touchesBarrier(Vec2 point) const {
    point = corssBorder(point);
    const int x = whole(point.x), y = whole(point.y);
    const int left = x % whole(m_tile.width) == 0 ? x - 1 : x, below = y % whole(m_tile.height) == 0 ? y - 1 : y;
    return std::ranges::any_of(std::initializer_list<Vec2>{{x, y}, {left, y}, {x, below}, {left, below}},
                               [this](Vec2 pixel) { return !m_grid.isWalkable(positionToColRow(pixel)); });
}

std::vector<Cell> FindPath::buildPath(const std::vector<Cell>& route, Vec2 from) const {
    std::vector<Cell> waypoints;
    Vec2 anchor = from;
    const auto turnAt = [&](Cell cell) {
        if (!waypoints.empty() && waypoints.back() == cell)
            return;
        waypoints.push_back(cell);
        anchor = getPathNodePos(cell);
    };
    for (size_t i = 1; i < route.size(); ++i) {
        const Vec2 next = getPathNodePos(route[i]);
        if (hasBarrier(anchor, next)) {
            turnAt(route[i - 1]);
            // Even one step can brush a barrier. The route has passed it already, so it is taken.
            if (hasBarrier(anchor, next))
                turnAt(route[i]);
        }
        if (i + 1 == route.size())
            turnAt(route[i]);
    }
    return waypoints;
}

} // namespace game
