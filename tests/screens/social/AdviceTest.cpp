#include "screens/social/settings/Advice.h"

#include "app/files/SheetHandle.h"
#include "screens/ScreenFixture.h"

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
    EXPECT_EQ(unevenRows(pixelsUnder(*title)), 0) << "an ornament of the title bar";
    screenshot("feedback-form");
}

} // namespace
} // namespace game
