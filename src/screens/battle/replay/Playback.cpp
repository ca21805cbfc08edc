/*
 * Acts out the planned orders one after another, a frame at a time. step first counts off the idle
 * frames and any pause, then begins an order or carries on with the present one; when that reports
 * its end, finishOrder moves to the next and sets a new pause. A wish to skip is looked at only
 * there, so no order is cut off half-way.
 */
#include "screens/battle/replay/Playback.h"

#include "screens/battle/replay/Battlefield.h"

namespace game {

namespace {

constexpr int kFramesPerShake = 3;

} // namespace

Playback::Playback(Battlefield& field, const BattleScript& script, bool pauseFirst)
    : m_field(field), m_plans(planBattle(script, field.takenSeats())),
      m_pauseFrames(pauseFirst ? kFramesBetweenOrders : 0) {}

void Playback::step(float dt) {
    if (m_over || ++m_frameCount <= kIdleFrames)
        return;
    // The screen holds where it is while the battle pauses between orders.
    if (m_pauseFrames > 0) {
        --m_pauseFrames;
        return;
    }
    if (m_frameCount % kFramesPerShake == 0)
        m_shakeOffset = m_field.stepShake();
    if (m_plans.empty())
        finish();
    else if ((m_current || beginOrder()) && m_current->step(dt))
        finishOrder();
}

bool Playback::beginOrder() {
    const OrderPlan& plan = m_plans[m_next];
    for (const FighterChange& change : plan.opening)
        m_field.role(change.seat).show(change);
    // Set before the callback below, so that the next frame steps this order and does not show its
    // opening again.
    m_current.emplace(m_field, plan);
    if (!plan.bout || std::exchange(m_bout, *plan.bout) == *plan.bout)
        return true;
    if (onNewBout && plan.type != protocol::OrderType::Talisman) {
        onNewBout(m_bout);
        return false;
    }
    m_field.talismanEnd();
    return true;
}

void Playback::finishOrder() {
    m_current.reset();
    m_pauseFrames = kFramesBetweenOrders;
    // The finished order is counted before skip runs, which would otherwise apply its changes a
    // second time.
    ++m_next;
    if (m_skipRequested)
        skip();
    if (m_next == m_plans.size())
        finish();
}

void Playback::skip() {
    for (; m_next < m_plans.size(); ++m_next) {
        const OrderPlan& plan = m_plans[m_next];
        for (const FighterChange& change : plan.changes())
            m_field.role(change.seat).apply(change);
        for (const int seat : plan.involved)
            if (m_field.role(seat).state().hp <= 0)
                m_field.role(seat).setVisible(false);
    }
}

void Playback::finish() {
    m_over = true;
    m_shakeOffset = 0;
    m_field.talismanEnd();
}

void Playback::rewind() {
    if (!m_over)
        return;
    for (const auto& [seat, role] : m_field.roles())
        role->reset();
    m_next = 0;
    // The idle frames are counted anew too: 109 idle and 21 paused make frame 131 the first to
    // act.
    m_frameCount = 0;
    m_pauseFrames = kFramesBetweenOrders;
    m_bout = 1;
    m_skipRequested = m_over = false;
}

} // namespace game
