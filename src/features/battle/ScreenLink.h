// How a controller remembers an open screen, which it knows only by a small interface.
#pragma once

#include "app/Prelude.h"

namespace game {

/// Reads as null once the screen has gone.
template <class View>
class ScreenLink {
public:
    template <class Screen>
    void attach(Screen& screen) {
        m_life = static_cast<Object*>(&screen);
        m_view = &screen;
    }
    void reset() { *this = {}; }

    explicit operator bool() const { return static_cast<bool>(m_life); }

    /// Does nothing without the screen, and keeps it alive during the call.
    template <class Operation, class... Args>
    void call(Operation operation, Args&&... args) const {
        if (const Ptr<Object> alive = m_life.lock())
            (m_view->*operation)(std::forward<Args>(args)...);
    }

private:
    Weak<Object> m_life;
    View* m_view = nullptr;
};

} // namespace game
