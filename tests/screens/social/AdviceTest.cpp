/*
 * Checks how the feedback form and the settings screen look, by rendered pixels for the form's
 * title and by font size for two captions. Each test adds a screen to the fixture's scene, steps
 * one frame and then finds a label by its words.
 */
#include "screens/social/settings/Advice.h"

#include "app/files/SheetHandle.h"
#include "app/settings/SafeAccountInfor.h"
#include "screens/ScreenFixture.h"
#include "screens/social/settings/SystemSetting.h"

namespace game {
namespace {

class AdviceForm : public ScreenFixture {
protected:
    SheetHandle mainSheet{"texture/package/main.plist"}, groundsSheet{"base/texture/base_splice_bg.plist"};
};

TEST_F(AdviceForm, ItsTitleLiesOnThePlainBar) {
    auto& form = *scene().addChild(make<Advice>());
    step();
    TextViewFT* title = labelShowing(form, text("adviceTitle"_key));
    ASSERT_TRUE(title);
    // Each row of pixels under the title must be uniform; an ornament behind the words would make
    // some uneven.
    EXPECT_EQ(unevenRows(pixelsUnder(*title)), 0) << "an ornament of the title bar";
    screenshot("feedback-form");
}

// Words whose size their screen leaves open are of the usual 18 points.
TEST_F(AdviceForm, TheGreetingAndTheShownPlayersCaptionAreOfTheUsualSize) {
    auto& form = *scene().addChild(make<Advice>());
    step();
    const TextViewFT* greeting = labelShowing(form, text("welcome"_key) + SafeAccountInfor::getAccount());
    ASSERT_TRUE(greeting);
    EXPECT_EQ(greeting->style().fontSize, 18);
    // Takes the form away first, so that the two screens do not lie over each other.
    form.removeFromParent();

    auto& settings = *scene().addChild(make<SystemSetting>());
    step();
    const TextViewFT* shownPlayers = labelShowing(settings, text("playerAmount"_key));
    ASSERT_TRUE(shownPlayers);
    EXPECT_EQ(shownPlayers->style().fontSize, 18);
}

} // namespace
} // namespace game
