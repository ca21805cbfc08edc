// Runs the game in a desktop window, with the mouse for a finger.
#pragma once

#include "host/desktop/window/Finger.h"

union SDL_Event;

namespace engine {
class Window;
}

namespace game {

class DesktopHost;

/// The game is launched by its constructor and shut down by its destructor.
class GameWindow {
public:
    GameWindow(Window& window, DesktopHost& host);
    GameWindow(const GameWindow&) = delete;
    ~GameWindow();

    /// Handles the waiting input and runs one frame. False once the player has quit.
    bool runFrame();

private:
    void handle(const SDL_Event& event);
    void handleWindowChange(int change);
    void moveFinger(TouchPhase phase, int x, int y);
    /// A close that a frame has taken, or the quit that the game asked for; the frame still runs to its end.
    bool isEnding() const;

    Window& m_window;
    DesktopHost& m_host;
    Finger m_finger;
    bool m_closed = false;
    Clock::Duration m_lastUpdate{};
    /// Set while the window is minimised.
    std::optional<Clock::Duration> m_nextNetTick;
};

} // namespace game
