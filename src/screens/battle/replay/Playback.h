// Goes through a battle's orders with their pauses, or skips what is left of them.
#pragma once

#include "screens/battle/replay/OrderPlayer.h"

namespace game {

class Playback {
public:
    /// The fighters stand still for this many frames first.
    static constexpr int kIdleFrames = 109;
    static constexpr int kFramesBetweenOrders = 21;

    /// Copies what it needs of the script. The field must outlive it and have its fighters.
    Playback(Battlefield& field, const BattleScript& script, bool pauseFirst);

    /// Called instead of clearing the talismans when an attack or a skill opens a bout. The frame ends there.
    std::function<void(int bout)> onNewBout;

    /// One frame.
    void step(float dt);
    bool isOver() const { return m_over; }
    /// How far the screen is raised by its shaking.
    int shakeOffset() const { return m_shakeOffset; }
    /// The orders that are done.
    size_t playedCount() const { return m_next; }

    /// Takes effect when the present order has finished.
    void setSkipRequested(bool requested) { m_skipRequested = requested; }
    /// Starts a finished battle again.
    void rewind();

private:
    /// False when the order has to wait for the next frame.
    bool beginOrder();
    void finishOrder();
    void skip();
    void finish();

    Battlefield& m_field;
    std::vector<OrderPlan> m_plans;
    size_t m_next = 0;
    std::optional<OrderPlayer> m_current;
    int m_frameCount = 0, m_pauseFrames = 0, m_bout = 1, m_shakeOffset = 0;
    bool m_skipRequested = false, m_over = false;
};

} // namespace game
