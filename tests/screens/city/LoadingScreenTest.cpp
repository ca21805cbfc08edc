/*
 * Makes the loading screen and checks the style and place of its hint, which is found by the title
 * it starts with.
 */
#include "screens/city/LoadingScreen.h"

#include "app/files/SheetHandle.h"
#include "app/text/TextResource.h"
#include "screens/ScreenFixture.h"
#include "support/Styles.h"

namespace game {
namespace {

struct CityLoading : ScreenFixture {
    // The hints are loaded before the screen is made, as the screen's label is already filled when
    // it is searched.
    CityLoading() { TextResource::getInstance().loadLoadingHint(); }

    // Only the beginning is compared, so it does not matter which hint follows the title. Null
    // means no label starts with it.
    static const TextViewFT* hintOf(const Node& node) {
        if (const auto* label = dynamic_cast<const TextViewFT*>(&node);
            label && label->GetText().starts_with(text("Cmn_LoadingHintTitle"_key)))
            return label;
        for (const auto& child : node.children())
            if (const TextViewFT* found = hintOf(*child))
                return found;
        return nullptr;
    }
};

TEST_F(CityLoading, TheHintIsYellowOutlinedAndWrapsAt780WithTheUsualGapBetweenRows) {
    const auto screen = make<LoadingScreen>();
    const TextViewFT* hint = hintOf(*screen);
    ASSERT_TRUE(hint);
    const TextStyle& style = hint->style();
    EXPECT_EQ(style.fontSize, 18);
    EXPECT_EQ(style.color, Color(253, 254, 5));
    EXPECT_EQ(support::outlineOf(style), support::kCaptionOutline);
    EXPECT_EQ(style.wrapWidth, 780);
    // Compared with a default style instead of a number, so the check follows the default if that
    // changes.
    EXPECT_EQ(style.lineGap, TextStyle{}.lineGap);
    EXPECT_EQ(hint->position(), Vec2(400, 85));
}

} // namespace
} // namespace game
