#include "features/shop/WheelSpin.h"

namespace game {

void WheelSpin::start() {
    m_stage = Stage::SpeedingUp;
    m_lit = -1;
    m_target = -1;
    enterPhase(2, 0.5f, 0);
}

void WheelSpin::tick(int serverResult) {
    if (m_stage == Stage::SpeedingUp)
        speedUp(serverResult);
    else if (m_stage == Stage::SlowingDown)
        slowDown();
}

void WheelSpin::step() {
    m_lit = m_cursor;
    m_cursor = (m_cursor + 1) % kCells;
}

void WheelSpin::enterPhase(int length, float interval, int steps) {
    m_phase = length;
    m_interval = interval;
    m_steps = steps;
}

// 2 steps at 0.5 s, 4 at 0.3 s, 8 at 0.1 s, 16 at 0.08 s, then at 0.05 s for as long as it takes.
void WheelSpin::speedUp(int serverResult) {
    step();
    if (m_steps == m_phase && m_steps > 0) {
        switch (m_phase) {
        case 2: enterPhase(4, 0.3f, 0); break;
        case 4: enterPhase(8, 0.1f, 0); break;
        case 8: enterPhase(16, 0.08f, 0); break;
        default: enterPhase(kUnlimited, 0.05f, 0); break;
        }
    }
    ++m_steps;
    if (m_target < 0 && serverResult >= 0 && serverResult < kCells)
        m_target = serverResult;
    if (m_target >= 0 && m_phase == kUnlimited && m_steps > kFastStepsBeforeSlowing) {
        m_stage = Stage::SlowingDown;
        m_interval = 0.02f;
    }
}

// 16 steps at 0.05 s, 10 at 0.1 s, then at 0.5 s until the winning cell, at most eight steps more.
void WheelSpin::slowDown() {
    const bool arrives = m_phase == 4 && m_cursor == m_target;
    step();
    if (arrives) {
        m_stage = Stage::Stopped;
        return;
    }
    if (m_steps != m_phase && m_phase >= 0) {
        ++m_steps;
        return;
    }
    switch (m_phase) {
    case kUnlimited: return enterPhase(16, 0.05f, 1);
    case 16: return enterPhase(10, 0.1f, 1);
    case 10: return enterPhase(4, 0.5f, 1);
    default: ++m_steps; return;
    }
}

} // namespace game
