/*
 * Checks the wording, size, colour and outline of the star challenge's panels, and its guide
 * arrow. The fixture fills the challenge state, opens the screen on the difficulty choice, and the
 * tests then call the init methods directly to bring up the other panels. Labels are looked up by
 * their words in the scene, so the texts expected have to follow from the state seeded at the
 * start.
 */
#include "screens/activities/star/Fulong.h"

#include "app/files/SheetHandle.h"
#include "engine/scene/Sprite.h"
#include "features/battle/BattleController.h"
#include "screens/ScreenFixture.h"
#include "ui/Panel.h"

namespace game {
namespace {

struct Line {
    std::string words;
    int fontSize;
    Color color;
};

// The state is written before the screen is made, because the opening panel is drawn from it. The
// later panels draw on the same values: the rank board shows the seeded name and floor 12.
struct StarChallengeScreen : ScreenFixture {
    StarChallengeScreen() {
        StarChallengeState& challenge = battleController().starChallenge;
        challenge.difficultyOffer = {.teamNameIndex = {0, 1, 2}, .floor = 3, .secondFloor = 7};
        challenge.buffOffer = {.offers = {{{.kind = protocol::BuffOfferKind::Attack, .firstPercent = 4}}}, .stars = 2};
        challenge.ranking[0][0] = {.playerId = 9, .rank = 4, .highestFloor = 12, .level = 33, .name = "Maple"};
        EXPECT_EQ(director.SafePushScene(ui::sceneOf(make<Fulong>(StarChallengePanel::Difficulty), Fulong::kSceneTag)),
                  0);
        run(0.5f);
    }
    // Looks only at the scene's direct children. It returns a reference and so cannot report
    // absence with null; it throws instead, which fails the test.
    Fulong& fulong() {
        for (const Ptr<Node>& child : scene().children())
            if (auto* found = dynamic_cast<Fulong*>(child.get()))
                return *found;
        throw std::logic_error("no star challenge");
    }
    /// Every line at its size and colour, with the captions' outline.
    void expectDrawn(std::initializer_list<Line> lines) {
        for (const Line& line : lines) {
            const TextViewFT* label = labelShowing(scene(), line.words);
            // Ends the helper at the first line that is missing, leaving the later ones unchecked,
            // while the calling test carries on.
            ASSERT_TRUE(label) << line.words;
            const TextStyle& style = label->style();
            EXPECT_EQ(style.fontSize, line.fontSize) << line.words;
            EXPECT_EQ(style.color, line.color) << line.words;
            EXPECT_EQ(style.stroke.size, 1) << line.words;
            EXPECT_EQ(style.stroke.color, Color(59, 45, 4)) << line.words;
        }
    }

    // Members are initialised before the constructor's body runs, so both sheets are held by the
    // time the screen is made there.
    SheetHandle mainSheet{"texture/package/main.plist"}, groundsSheet{"base/texture/base_splice_bg.plist"};
};

// The title's 3 and 7 are the floor and secondFloor seeded in the difficulty offer.
TEST_F(StarChallengeScreen, TheChoiceDrawsEveryLineAtTheCaptionsSizeInItsOwnColour) {
    expectDrawn({
        {formatText("battleChooseTitle"_key, 3, 7), 18, kWhite},
        {text("battleChooseAllStarDesc1"_key), 18, kWhite},
        {"5", 18, kYellow},
        {text("battleChooseAllStarDesc2"_key), 18, kWhite},
        {text("battleChooseAllStarDesc3"_key), 18, kWhite},
        {text("battleRandomSpar"_key), 18, Color(127, 0, 255)},
    });
}

TEST_F(StarChallengeScreen, TheBuffOffersAndTheRankBoardDrawTheirLinesAsCaptions) {
    fulong().initProperty();
    expectDrawn({
        {text("battlePropertyUse"_key), 20, kBlack},
        {"3", 18, kBlack},
    });
    const TextViewFT* wish = labelShowing(scene(), text("battlePropertyDesc"_key));
    ASSERT_TRUE(wish);
    EXPECT_EQ(wish->GetRenderSprite()->worldBox().centre().x, 0.55f * kDesignSize.width);

    // Called on the same screen with the buff offers still up, so it also covers going from one
    // panel straight to the other.
    fulong().initRank();
    expectDrawn({
        {text("battleRank"_key), 18, ui::kInk},
        {text("battleFightCount"_key), 18, ui::kInk},
        {"Maple", 20, kBlack},
        {"12", 20, kBlack},
    });
}

TEST_F(StarChallengeScreen, TheReviveOfferSaysWhatItCostsOnOneLineWithinItsDialog) {
    fulong().initRevive();
    expectDrawn({{text("battleResetDesc"_key), 18, kWhite}});
    const TextViewFT* words = labelShowing(scene(), text("battleResetDesc"_key));
    ASSERT_TRUE(words);
    // Without wrapping the text is a single line, so the width below tells whether the whole
    // sentence fits.
    EXPECT_EQ(words->style().wrapWidth, 0);
    EXPECT_LE(words->GetRenderSprite()->worldBox().width, 460) << "the dialog's width";
}

// The size belongs to the screen and not to the text: the contest screen writes battleLoseDesc at
// 20, this one at 18.
TEST_F(StarChallengeScreen, ALostFloorWritesItsWordsAsCaptions) {
    fulong().initLose();
    expectDrawn({
        {text("battleLoseDesc"_key), 18, kBlack},
        {text("battleLoseRole"_key), 18, kBlack},
    });
}

TEST_F(StarChallengeScreen, TheFirstChoiceIsPointedAtEvenUnderAnOpenSweep) {
    const auto arrows = [this] {
        int shown = 0;
        // A lambda held in auto cannot name itself, so the recursion goes through a std::function
        // captured by reference. The count covers the node passed in and everything under it.
        std::function<void(const Node&)> count = [&](const Node& node) {
            if (const auto* sprite = dynamic_cast<const Sprite*>(&node);
                sprite && sprite->frame().name.ends_with("main_guide_arrow.png"))
                ++shown;
            for (const Ptr<Node>& child : node.children())
                count(*child);
        };
        count(fulong());
        return shown;
    };
    ASSERT_EQ(arrows(), 1) << "a new climber is shown the easy box";
    const auto* sweep = fulong().childByTag(4)->childByTag<MenuItem>(6);
    tap(sweep->toWorld(sweep->contentSize().centre()));
    run(0.5f);
    // Draws the choice again while the sweep is open. Exactly one arrow must be left: 0 would mean
    // the sweep suppressed it, 2 that the old one stayed.
    fulong().initChoose();
    EXPECT_EQ(arrows(), 1);
}

} // namespace
} // namespace game
