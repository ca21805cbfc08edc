#include "host/desktop/window/GameWindow.h"

#include "engine/input/Keyboard.h"
#include "engine/render/Window.h"
#include "host/desktop/services/DesktopHost.h"
#include "launch/GameApp.h"
#include "net/transport/NetClient.h"

#include <SDL.h>

namespace game {
namespace {

/// The time that each background keep-alive reports to the servers.
constexpr std::chrono::seconds kNetTickInterval{180};

void handleKey(const SDL_KeyboardEvent& key) {
    const SDL_Keycode code = key.keysym.sym;
    if (code == SDLK_BACKSPACE)
        Keyboard::backspace();
    else if (code == SDLK_ESCAPE && !key.repeat)
        Keyboard::pressBack();
    else if (code == SDLK_RETURN || code == SDLK_KP_ENTER)
        Keyboard::type("\n");
}

/// The player's close, or an end that a signal asked for, that waits in the queue for the next frame to take it.
bool isQuitWaiting() {
    SDL_PumpEvents();
    return SDL_HasEvent(SDL_QUIT);
}

} // namespace

GameWindow::GameWindow(Window& window, DesktopHost& host)
    : m_window(window), m_host(host), m_finger(std::bind_front(&Director::touch, &Director::instance())) {
    // An input method should compose only while a field listens.
    SDL_StopTextInput();
    // A server that never answers would otherwise hold a close back for as long as the connect waits.
    CNetClient::setGiveUp([this] { return isEnding() || isQuitWaiting(); });
    host.offer(hostClass::kRenderer, "setKeyboardVisible",
               [](bool visible) { visible ? SDL_StartTextInput() : SDL_StopTextInput(); });
    GameApp::applicationDidFinishLaunching(window.pixelSize());
}

GameWindow::~GameWindow() {
    GameApp::shutDown();
    CNetClient::setGiveUp(nullptr);
}

bool GameWindow::runFrame() {
    const auto frameEnd = std::chrono::steady_clock::now() + Director::kFrameInterval;
    for (SDL_Event event; SDL_PollEvent(&event);)
        handle(event);
    m_finger.deliver(m_lastUpdate);
    if (m_nextNetTick && Clock::now() >= *m_nextNetTick) {
        m_nextNetTick = Clock::now() + kNetTickInterval;
        GameApp::netTick();
    }

    m_lastUpdate = Clock::now();
    Director::instance().mainLoop();
    // A compositor may block the swap of a window that it does not show.
    if (!m_nextNetTick)
        m_window.present();
    std::this_thread::sleep_until(frameEnd);
    return !isEnding();
}

bool GameWindow::isEnding() const {
    return m_closed || m_host.isQuitRequested();
}

void GameWindow::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: m_closed = true; break;
    case SDL_WINDOWEVENT: handleWindowChange(event.window.event); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            moveFinger(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended, event.button.x,
                       event.button.y);
        break;
    case SDL_MOUSEMOTION: moveFinger(TouchPhase::Moved, event.motion.x, event.motion.y); break;
    case SDL_KEYDOWN: handleKey(event.key); break;
    case SDL_TEXTINPUT: Keyboard::type(event.text.text); break;
    }
}

void GameWindow::handleWindowChange(int change) {
    const bool shown = change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED;
    if (change == SDL_WINDOWEVENT_SIZE_CHANGED) {
        Director::instance().setFrameSize(m_window.pixelSize());
    } else if (change == SDL_WINDOWEVENT_MINIMIZED && !m_nextNetTick) {
        m_nextNetTick = Clock::now() + kNetTickInterval;
        moveFinger(TouchPhase::Cancelled, 0, 0);
        GameApp::applicationDidEnterBackground();
    } else if (shown && m_nextNetTick) {
        m_nextNetTick.reset();
        GameApp::applicationWillEnterForeground();
    }
}

void GameWindow::moveFinger(TouchPhase phase, int x, int y) {
    m_finger.report(phase, {x, y});
}

} // namespace game
