#include "screens/activities/star/Fulong.h"

#include "app/files/SheetHandle.h"
#include "features/battle/BattleController.h"
#include "screens/ScreenFixture.h"
#include "ui/Panel.h"

namespace game {
namespace {

struct StarChallengeScreen : ScreenFixture {
    StarChallengeScreen() {
        battleController().starChallenge.difficultyOffer = {.teamNameIndex = {0, 1, 2}, .floor = 3, .secondFloor = 7};
        EXPECT_EQ(director.SafePushScene(ui::sceneOf(make<Fulong>(StarChallengePanel::Difficulty), Fulong::kSceneTag)),
                  0);
        run(0.5f);
    }
    SheetHandle mainSheet{"texture/package/main.plist"};
};

TEST_F(StarChallengeScreen, TheChoiceDrawsEveryLineAtTheCaptionsSizeInItsOwnColour) {
    const struct {
        std::string words;
        Color color;
    } lines[] = {
        {formatText("battleChooseTitle"_key, 3, 7), kWhite},
        {text("battleChooseAllStarDesc1"_key), kWhite},
        {"5", kYellow},
        {text("battleChooseAllStarDesc2"_key), kWhite},
        {text("battleChooseAllStarDesc3"_key), kWhite},
        {text("battleRandomSpar"_key), Color(127, 0, 255)},
    };
    for (const auto& line : lines) {
        const TextViewFT* label = labelShowing(scene(), line.words);
        ASSERT_TRUE(label) << line.words;
        const TextStyle& style = label->style();
        EXPECT_EQ(style.fontSize, 18) << line.words;
        EXPECT_EQ(style.color, line.color) << line.words;
        EXPECT_EQ(style.stroke.size, 1) << line.words;
        EXPECT_EQ(style.stroke.color, Color(59, 45, 4)) << line.words;
    }
}

} // namespace
} // namespace game
