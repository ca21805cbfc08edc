/*
 * Takes a queue of guides through a state machine, one state at most per timer tick. The front
 * guide passes Wait, Build and Shown; nextPrepare then sends it through Pause to Pop, which
 * removes it. If the city stops being ready, Hide takes the overlay down and the same guide starts
 * over from Wait. The timer runs only while guides are queued.
 */
#include "features/city/guide/GuideFunctionController.h"

#include "engine/scene/Node.h"

namespace game {
namespace {

constexpr float kSecondsBetweenGuides = 1;

} // namespace

GuideFunctionController& GuideFunctionController::getInstance() {
    static GuideFunctionController instance;
    return instance;
}

void GuideFunctionController::clear() {
    m_timer.stop();
    m_queue.clear();
    m_state = State::Wait;
    m_showing = false;
    m_overlay = nullptr;
    host = {};
    level = 0;
    eliteMissionStep = EliteMissionStep::None;
    trainingStep = TrainingStep::None;
}

bool GuideFunctionController::addGuide(const GuideDefine& guide) {
    // A guide stays in the queue until Pop, so an overlay on show counts as queued too.
    if (!guide.isBanner() && std::ranges::find(m_queue, guide) != m_queue.end())
        return false;
    m_queue.push_back(guide);
    if (!m_timer.isRunning())
        m_timer.start(0, [this](float dt) { guide_step(dt); });
    return true;
}

void GuideFunctionController::nextPrepare() {
    // A banner also reports when it goes with its scene after a logout, which must not skip another account's guide.
    if (m_state != State::Shown && m_state != State::Hide)
        return;
    m_pausedSeconds = 0;
    m_state = State::Pause;
}

void GuideFunctionController::guide_step(float dt) {
    // Without a living node the state stands still and the queue is kept for the next host.
    if (const auto held = host.node.lock())
        m_state = nextState(dt);
    // Must follow the step directly: after the last Pop, another round would reach Build and call
    // front() on an empty queue.
    if (m_queue.empty())
        m_timer.stop();
}

GuideFunctionController::State GuideFunctionController::nextState(float dt) {
    switch (m_state) {
    case State::Wait:
        if (!host.isReadyForGuide())
            return State::Wait;
        m_showing = true;
        return State::Build;
    case State::Build: m_overlay = host.createGuideLayer(m_queue.front()); return m_overlay ? State::Shown : State::Pop;
    // An overlay that vanished without calling nextPrepare also leads to Hide, and is built again
    // later.
    case State::Shown: return m_overlay && host.isReadyForGuide() ? State::Shown : State::Hide;
    case State::Hide:
        if (const auto overlay = m_overlay.lock())
            overlay->removeFromParent();
        return State::Wait;
    case State::Pause:
        m_pausedSeconds += dt;
        return m_pausedSeconds < kSecondsBetweenGuides ? State::Pause : State::Pop;
    case State::Pop:
        m_showing = false;
        m_queue.pop_front();
        break;
    }
    return State::Wait;
}

} // namespace game
