/*
 * Opens an SDL window with an OpenGL ES 2 context and hands both to one object, whose destructor
 * releases them. In open() the order of calls matters: the hints come before the video subsystem
 * starts, and the context attributes before the window and its context are created, because SDL
 * reads them at those points.
 */
#include "engine/render/Window.h"

#include "engine/base/Log.h"

#include <SDL.h>

namespace engine {

std::unique_ptr<Window> Window::open(const char* title, Size size, Mode mode) {
    if (mode == Mode::OffScreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Our GL calls go to the GLES library, which pairs with EGL.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        logLine("Cannot open the display: %s", SDL_GetError());
        return nullptr;
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    // The driver stays loaded to the end: once it is unloaded, what it allocated reads as leaked by nobody.
    SDL_GL_LoadLibrary(nullptr);

    SDL_Window* window =
        SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width),
                         static_cast<int>(size.height), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    // The pair is wrapped before it is checked, so that a window whose context could not be made
    // is destroyed by the early return below.
    auto opened = std::make_unique<Window>(window, window ? SDL_GL_CreateContext(window) : nullptr);
    if (!opened->m_context) {
        logLine("Cannot open an OpenGL ES 2 window: %s", SDL_GetError());
        return nullptr;
    }
    return opened;
}

Window::~Window() {
    // The context goes before the window it was made for. Either can be null when open() got only
    // part of the way.
    if (m_context)
        SDL_GL_DeleteContext(m_context);
    if (m_window)
        SDL_DestroyWindow(m_window);
}

Size Window::pixelSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(m_window, &width, &height);
    return {width, height};
}

void Window::present() {
    SDL_GL_SwapWindow(m_window);
}

} // namespace engine
