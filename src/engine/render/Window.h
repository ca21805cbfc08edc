// A desktop window, or a surface that is never shown, with a GL context that is current on its maker's thread.
#pragma once

#include "engine/base/Geometry.h"

#include <memory>

struct SDL_Window;

namespace engine {

class Window {
public:
    enum class Mode { Shown, OffScreen };

    /// Null, with a log line, when there is no display or no OpenGL ES 2.
    static std::unique_ptr<Window> open(const char* title, Size size, Mode mode);

    Window(SDL_Window* window, void* context) : m_window(window), m_context(context) {}
    Window(const Window&) = delete;
    ~Window();

    Size pixelSize() const;
    void present();

private:
    SDL_Window* m_window;
    void* m_context;
};

} // namespace engine
