// Makes a mouse button behave like a finger, which never lifts as quickly as a click can.
#pragma once

#include "app/Prelude.h"
#include "engine/scene/Director.h"

#include <deque>

namespace game {

class Finger {
public:
    using Receiver = std::function<void(TouchPhase phase, Vec2 pixel)>;

    /// The city map samples touches every 50 ms and would miss a shorter press.
    static constexpr std::chrono::milliseconds kShortestPress{60};

    explicit Finger(Receiver receiver) : m_receiver(std::move(receiver)) {}

    /// What the mouse did. Anything but a press is ignored while the button is up.
    void report(TouchPhase phase, Vec2 pixel);
    /// Passes on what is due, in order. A press is measured up to `lastUpdate`, so that the game has run for that long
    /// with the finger down however slow its frames are.
    void deliver(Clock::Duration lastUpdate);

private:
    Receiver m_receiver;
    std::deque<std::pair<TouchPhase, Vec2>> m_waiting;
    bool m_buttonDown = false;
    Clock::Duration m_pressedAt{};
};

} // namespace game
