/*
 * Opens the recruit screen and checks how its cards and tips are drawn: portraits at their natural
 * size, and names in plain, unoutlined text. The fixture puts the screen in the scene and runs one
 * step, after which tests walk its nodes or touch fixed places on it.
 */
#include "screens/character/recruit/Recruit.h"

#include "app/files/SheetHandle.h"
#include "screens/ScreenFixture.h"

#include <gtest/gtest.h>

namespace game {
namespace {

/// Chai leads the strip: a pet of no city, whose skill is Savage Lunge and whose one combination is Best Pals.
constexpr Vec2 kFirstCard{17.5f + 115, 83 + 162.5f};
constexpr Vec2 kSkillRow{400 + 146.5f, 240 + 60.5f};
constexpr Vec2 kCombinationButton{400 - 138.5f, 240 - 132.5f};
// Tags under which the screen holds the two tips while they are shown.
constexpr int kSkillTips = 25, kCombinationTips = 26;
constexpr Vec2 kPortraitPlace{115, 210};

class RecruitScreen : public ScreenFixture {
protected:
    RecruitScreen() : m_screen(scene().addChild(make<Recruit>())) { step(); }

    Recruit& screen() const { return *m_screen; }

    // A portrait has no name to ask for, so it is known by its place: a sprite directly inside a
    // table cell at exactly kPortraitPlace. Moving the portrait in the card means changing that
    // constant too.
    static void collectPortraits(const Node& node, std::vector<const Sprite*>& portraits) {
        if (const auto* sprite = dynamic_cast<const Sprite*>(&node);
            sprite && dynamic_cast<const TableCell*>(node.parent()) && node.position() == kPortraitPlace)
            portraits.push_back(sprite);
        for (const auto& child : node.children())
            collectPortraits(*child, portraits);
    }

private:
    SheetHandle m_mainSheet{"texture/package/main.plist"}, m_groundsSheet{"base/texture/base_splice_bg.plist"};
    Ptr<Recruit> m_screen;
};

TEST_F(RecruitScreen, ACardShowsItsPortraitAtThePicturesOwnSize) {
    std::vector<const Sprite*> portraits;
    collectPortraits(screen(), portraits);
    // Without this an empty list would pass the loop below with nothing checked.
    ASSERT_FALSE(portraits.empty());
    for (const Sprite* portrait : portraits)
        EXPECT_EQ(portrait->scale(), Vec2(1, 1));
}

TEST_F(RecruitScreen, TheTipsNameTheSkillAndTheMembersInPlainWordsOnTheirDarkGround) {
    // The card has to be chosen first, as the skill row and the combination button show what
    // belongs to the chosen pet. The skill's tips are read while the finger is down, the
    // combination's after a tap.
    tap(kFirstCard);
    press(kSkillRow);
    step();
    Node* skillTips = screen().childByTag(kSkillTips);
    ASSERT_TRUE(skillTips);
    const TextViewFT* skill = labelShowing(*skillTips, "Savage Lunge");
    ASSERT_TRUE(skill);
    EXPECT_EQ(skill->style().color, Color(0, 204, 0));
    EXPECT_EQ(skill->style().stroke.size, 0);
    lift(kSkillRow);
    step();

    tap(kCombinationButton);
    Node* combinationTips = screen().childByTag(kCombinationTips);
    ASSERT_TRUE(combinationTips);
    for (const char* member : {"Chai", "Ember Fox"}) {
        const TextViewFT* name = labelShowing(*combinationTips, member);
        ASSERT_TRUE(name) << member;
        EXPECT_EQ(name->style().color, ui::kCream) << member;
        EXPECT_EQ(name->style().stroke.size, 0) << member;
    }
}

} // namespace
} // namespace game
