// A person that walks from waypoint to waypoint, one fixed step for each tick of the map.
#pragma once

#include "screens/city/persons/Person.h"

namespace game {

class Walker : public Person {
public:
    /// Points per tick, whatever time has passed.
    static constexpr float kSpeed = 15;

    bool isWalking() const { return m_walking; }
    /// Replaces the walk under way. An empty path stops it.
    void setPath(std::vector<Vec2> waypoints);
    void updateMove();
    virtual void stopMove();

protected:
    using Person::Person;

    /// `own` is for the player's hero and pet.
    void setHeadName(std::string_view name, bool own);

private:
    void nextPathPoint();
    void setMoveToPoint(Vec2 target);

    std::vector<Vec2> m_path;
    size_t m_next = 0;
    Vec2 m_target, m_step;
    bool m_walking = false;
};

} // namespace game
