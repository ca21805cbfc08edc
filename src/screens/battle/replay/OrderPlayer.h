// Acts out one order: a list of cues, each of which does something or waits for the fighters.
#pragma once

#include "features/battle/playback/OrderPlan.h"

#include <deque>
#include <functional>

namespace game {

class Battlefield;
class Role;

/// It starts after the plan's opening. The field and the plan must outlive it.
class OrderPlayer {
public:
    OrderPlayer(Battlefield& field, const OrderPlan& plan);
    OrderPlayer(const OrderPlayer&) = delete;

    /// One frame. True once the order is over and everyone is at rest.
    bool step(float dt);

private:
    void cueAttack();
    void cueSkill();
    void cueTalisman();
    void cueCounter(Role& striker, const FighterChange& damage);
    void cueMotion(Role& role, std::function<void()> start);
    void cueStrike(Role& striker, int times = 1);
    void cueHitMoment(const Role& striker, int keyFrame);
    void cueDeath(int seat);
    void cueRest();

    void land(const Blow& blow);
    void landSkill(const std::vector<Blow>& blows);
    void landTalisman();
    void showAll(const FighterChanges& changes);
    Role& actor() const;

    void then(std::function<void()> deed);
    void until(std::function<bool()> condition) { m_cues.push_back(std::move(condition)); }

    Battlefield& m_field;
    const OrderPlan& m_plan;
    /// Each is tried every frame until it gives true.
    std::deque<std::function<bool()>> m_cues;
    int m_framesSinceStrike = 0;
    /// Seconds that the effects are given before the order goes on.
    float m_hitDelay = 0;
};

} // namespace game
