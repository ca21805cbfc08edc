// The lucky wheel's highlight as it runs round the eight cells: faster and faster until the server has named the
// winning cell, then slower and slower until it stops there.
#pragma once

#include <cstdint>

namespace game {

class WheelSpin {
public:
    static constexpr int kCells = 8;
    static constexpr float kIdleInterval = 1.0f;

    enum class Stage { Idle, SpeedingUp, SlowingDown, Stopped };

    explicit WheelSpin(int firstCell) : m_cursor(firstCell % kCells) {}

    Stage stage() const { return m_stage; }
    bool isSpinning() const { return m_stage == Stage::SpeedingUp || m_stage == Stage::SlowingDown; }
    /// Seconds to the next tick.
    float interval() const { return m_interval; }
    /// The cell that is lit, or -1 before the first step.
    int litCell() const { return m_lit; }
    /// -1 until the server has named it.
    int target() const { return m_target; }

    /// One step a second while nothing spins.
    void idleStep() { step(); }
    void start();
    /// `serverResult` is the cell that the server named for this spin, or -1 while it has not.
    void tick(int serverResult);
    /// Ends a spin that will never learn its cell; the light stays where it is.
    void abandon() { m_stage = Stage::Stopped; }

private:
    /// Lights the cursor's cell and moves the cursor on.
    void step();
    void speedUp(int serverResult);
    void slowDown();
    void enterPhase(int length, float interval, int steps);

    static constexpr int kUnlimited = -1;
    static constexpr int kFastStepsBeforeSlowing = 50;

    Stage m_stage = Stage::Idle;
    int m_cursor;
    int m_lit = -1;
    int m_steps = 0;
    int m_phase = 2;
    int m_target = -1;
    float m_interval = kIdleInterval;
};

} // namespace game
