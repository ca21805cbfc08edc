// The window that the money tree and the worship share: a patterned board under a beam, with a close button below it.
#pragma once

#include "ui/Panel.h"

namespace game {

class FortuneWindow : public ui::Panel {
protected:
    static constexpr int kTouchPriority = -51, kMenuPriority = -52;

    /// Centred on the screen, its pattern `patternWidth` wide.
    FortuneWindow(Size size, float patternWidth);

    Rect window() const { return m_window; }

private:
    /// As each of the window's buttons does first, the close wakes the player from idleness.
    void close() override;

    Rect m_window;
};

} // namespace game
