/*
 * Builds the loading picture from centred images, a progress bar and a hint, and resizes the bar
 * as the percentage changes.
 */
#include "screens/city/LoadingScreen.h"

#include "app/text/TextResource.h"
#include "app/text/Words.h"
#include "data/player/GamePlayNetController.h"
#include "ui/Builders.h"

namespace game {

namespace {

constexpr float kBarWidth = 290;

Ptr<TextViewFT> makeHint() {
    auto hint = ui::caption("", 18, {253, 254, 5});
    hint->Prepare_Line(2, 780, 0);
    hint->ChangeText(labelled(text("Cmn_LoadingHintTitle"_key, "Hint"),
                              TextResource::getInstance().getRandomLoadingHint(playerState().getMainPlayerLevel())));
    return hint;
}

} // namespace

LoadingScreen::LoadingScreen() {
    constexpr Vec2 centre = kDesignSize.centre();
    place(ui::sprite("base/texture/base_home_bg.jpg"), centre);
    place(ui::sprite("base/texture/base_logo_character.png"), centre);
    place(ui::nineSlice("texture/other/loading_progress_bg.png", {37, 10}, {362, 27}), {centre.x, 130});
    // Anchored at its left end, 145 left of the centre, so that the bar grows to the right only.
    m_bar = place(ui::anchored(ui::sprite("texture/other/loading_progress.jpg"), anchor::kLeft),
                  {centre.x - kBarWidth / 2, 130});
    place(makeHint(), {centre.x, 85});
    setPercent(0);
}

void LoadingScreen::setPercent(int percent) {
    // 50 percent gives a width of 145. The last step of a load passes 103, which is held at 100.
    const float width = kBarWidth * static_cast<float>(std::clamp(percent, 0, 100)) / 100;
    ui::stretchToWidth(*m_bar, width);
}

} // namespace game
