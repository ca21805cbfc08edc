/*
 * Drives a slider by touch and checks both the values it reports and where its knob and the two
 * track colours show.
 */
#include "engine/widgets/Slider.h"

#include "engine/render/SpriteFrame.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(Slider, FollowsTheFingerWithinItsRangeWhileEnabled) {
    support::Stage stage;
    const auto frame = [&](int width, int height, Color color) {
        return SpriteFrame::of(stage.plainTexture(width, height, withOpacity(color, 255)));
    };
    const auto slider =
        stage.scene().place(make<Slider>(frame(200, 6, kRed), frame(200, 6, kGreen), frame(20, 30, kBlue)), {200, 100});
    std::vector<float> heard;
    slider->setRange(0, 8);
    slider->setOnChanged([&](float value) { heard.push_back(value); });

    // The track runs from x 100 to 300, so 150 is a quarter of the way: 8 / 4 = 2. The touch
    // counts although y 112 is off the 6-high track.
    stage.tap({150, 112});
    EXPECT_EQ(stage.pixelAt({120, 100}).color(), kGreen);
    EXPECT_EQ(stage.pixelAt({150, 100}).color(), kBlue);
    EXPECT_EQ(stage.pixelAt({180, 100}).color(), kRed);

    // Pressing where the value is already 2 reports nothing, and the slide past the right end
    // clamps to 8.
    stage.press({150, 100});
    stage.slide({700, 300});
    stage.lift({700, 300});
    slider->setEnabled(false);
    stage.tap({200, 100});
    slider->setEnabled(true);
    // An empty range takes the value from 8 to 0, heard once, with the knob at the left end.
    slider->setRange(0, 0);
    stage.tap({200, 100});
    EXPECT_THAT(heard, testing::ElementsAre(2, 8, 0));
    EXPECT_EQ(stage.pixelAt({100, 110}).color(), kBlue);
}

} // namespace
} // namespace engine
