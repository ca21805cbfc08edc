/*
 * Builds the board, its pattern, the beam and the close button around a rectangle centred on the
 * screen, which derived windows read through window() to place their own content.
 */
#include "screens/shop/fortune/FortuneWindow.h"

#include "data/player/GamePlayNetController.h"

namespace game {
namespace {

/// How far the beam's finials reach past the board.
constexpr float kFinialReach = 25;

} // namespace

FortuneWindow::FortuneWindow(Size size, float patternWidth)
    : Panel(kTouchPriority, kMenuPriority), m_window(Rect::centredOn(kDesignSize.centre(), size)) {
    const Vec2 centre = m_window.centre();
    place(ui::background(1, size), centre);
    const auto pattern = place(ui::sprite("texture/background/background_hua_wen_0.jpg"), centre);
    // The floor of 1 avoids a division by zero if the picture has no width. For a pattern width of
    // 365, a picture 730 wide is scaled by 0.5.
    pattern->setScale(patternWidth / std::max(pattern->contentSize().width, 1.f));

    const auto beam = place(ui::sprite("main_scroll_center.png"), {centre.x, m_window.top()});
    ui::stretchToWidth(*beam, size.width);
    const float beamTop = m_window.top() + beam->contentSize().height / 2;
    // The finials lie behind the beam and the board, at z order -1, and their outer edges reach 25
    // past the window's sides.
    place(ui::anchored(ui::sprite("main_scroll_border.png"), anchor::kTopLeft), {m_window.x - kFinialReach, beamTop},
          -1);
    const auto right = place(ui::anchored(ui::sprite("main_scroll_border.png"), anchor::kTopRight),
                             {m_window.right() + kFinialReach, beamTop}, -1);
    right->setFlippedX(true);

    // The button's place depends on its own size, so it is added at the origin and then moved to
    // the right edge, just under the beam.
    const auto close = addCloseButton({});
    const Size closeSize = close->contentSize();
    close->setPosition({m_window.right() - closeSize.width / 2,
                        m_window.top() - beam->contentSize().height / 2 - closeSize.height / 2});
}

void FortuneWindow::close() {
    playerState().idle.noteInput();
    removeFromParent();
}

} // namespace game
