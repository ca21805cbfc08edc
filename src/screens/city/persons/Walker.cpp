/*
 * Moves a figure along a list of waypoints, one clamped step for each updateMove. setPath and each
 * arrival go through nextPathPoint, which aims at the next waypoint or, with none left, ends the
 * walk through stopMove.
 */
#include "screens/city/persons/Walker.h"

namespace game {

namespace {

constexpr Color kOwnName{12, 140, 140}, kOtherName{165, 80, 22};

// The clamp keeps a step from passing its target: from 10 with step 15 towards 18 gives 18, not
// 25.
float approach(float from, float step, float target) {
    return step < 0 ? std::max(from + step, target) : std::min(from + step, target);
}

} // namespace

void Walker::setPath(std::vector<Vec2> waypoints) {
    m_path = std::move(waypoints);
    m_next = 0;
    nextPathPoint();
}

void Walker::updateMove() {
    if (!m_walking)
        return;
    const Vec2 here = position();
    if (here == m_target)
        return nextPathPoint();
    const Vec2 next{approach(here.x, m_step.x, m_target.x), approach(here.y, m_step.y, m_target.y)};
    // The lesser of the two steps can be too small for a float to take.
    setPosition(next == here ? m_target : next);
}

void Walker::stopMove() {
    m_walking = false;
    setSpriteState(State::Standing);
}

void Walker::setHeadName(std::string_view name, bool own) {
    Person::setHeadName(name, own ? kOwnName : kOtherName);
}

void Walker::nextPathPoint() {
    if (m_next < m_path.size())
        setMoveToPoint(m_path[m_next++]);
    else
        stopMove();
}

void Walker::setMoveToPoint(Vec2 target) {
    m_target = target;
    m_walking = true;
    const Vec2 way = target - position();
    // A waypoint at the present position would divide by a length of 0. The walk stays on, so the
    // next updateMove finds the target reached and takes the following waypoint.
    if (way == Vec2{})
        return;
    m_step = way * (kSpeed / way.length());
    setSpriteState(State::Walking);
    if (way.x != 0)
        setDirection(way.x < 0 ? kLeft : kRight);
}

} // namespace game
