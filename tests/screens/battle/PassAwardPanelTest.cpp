/*
 * Opens the award panel for one chapter and checks which companions it names, and in what size and
 * colour.
 */
#include "screens/battle/campaign/PassAwardPanel.h"

#include "app/files/SheetHandle.h"
#include "data/rules/QualityColors.h"
#include "screens/ScreenFixture.h"

namespace game {
namespace {

struct PassAward : ScreenFixture {
    PassAward() {
        scene().addChild(make<PassAwardPanel>(kChapter, [] {}));
        step();
    }
    static constexpr int kChapter = 4;
    // Held as members, so the sheets are there before the constructor's body makes the panel.
    SheetHandle mainSheet{"texture/package/main.plist"}, windowSheet{"base/texture/base_splice_bg.plist"};
};

TEST_F(PassAward, NamesEachCompanionOfTheChapterWholeAtEighteenInItsQualitysColour) {
    for (const std::string_view name : {"Tarn Sprite", "Storm Owl", "Moon Hare", "Bamboo Panda"}) {
        const TextViewFT* label = labelShowing(scene(), name);
        ASSERT_TRUE(label) << name;
        EXPECT_EQ(label->style().fontSize, 18) << name;
        EXPECT_EQ(label->style().color, QualityColors::kFine) << name;
    }
    // Shows that the list is filtered by chapter.
    EXPECT_FALSE(labelShowing(scene(), "Ember Fox")) << "a companion of no chapter";
}

} // namespace
} // namespace game
