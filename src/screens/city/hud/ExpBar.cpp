/*
 * Draws the bar as a stretched fill with a head at its end, and eleven separators that mark off
 * ten sections.
 */
#include "screens/city/hud/ExpBar.h"

#include "ui/Builders.h"

namespace game {

namespace {

constexpr Size kBar{kDesignSize.width, 11};
constexpr int kSections = 10;

} // namespace

ExpBar::ExpBar() {
    place(ui::nineSlice("main_exp_bg.png", {2, 2}, kBar), kBar.centre());
    m_progress = place(ui::anchored(ui::sprite("main_exp_progress.png"), anchor::kLeft), kBar.at(anchor::kLeft));
    m_head = place(ui::anchored(ui::sprite("main_exp_progress_head.png"), anchor::kLeft), kBar.at(anchor::kLeft));
    for (int i = 0; i <= kSections; ++i)
        place(ui::sprite("main_exp_separation.jpg"), kBar.at({static_cast<float>(i) / kSections, 0.5}));
    SetExpProgress(0);
}

void ExpBar::SetExpProgress(float progress) {
    // Clamped so that the head stays on the bar. At 0.5 the fill covers half the bar and the head
    // starts there.
    const float width = kBar.width * std::clamp(progress, 0.f, 1.f);
    ui::stretchToWidth(*m_progress, width);
    m_head->setX(width);
}

} // namespace game
