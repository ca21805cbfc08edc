/*
 * Checks the measures of the recruit window and the rules that lock or offer a city's pets. The
 * layout functions work on plain counts and sizes, so no scene is needed, and the lock rules read
 * only the list of stage progress passed to them.
 */
#include "features/character/RecruitLayout.h"

#include "data/rules/RecruitRules.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using namespace RecruitLayout;

TEST(RecruitLayout, TheSpecialStripIsNoWiderThanTheGeneralOneUnlessThatIsEmpty) {
    struct Case {
        size_t general, special;
        float generalWidth, specialWidth;
    };
    // One pet takes 230, two take 460, and from four on the strip stays at 765. Three special pets
    // beside one general pet are held to 230, but with no general pets the special strip follows
    // its own count.
    for (const Case& c :
         {Case{2, 0, 460, 0}, {5, 1, 765, 230}, {4, 1, 765, 230}, {1, 3, 230, 230}, {0, 2, 0, 460}, {0, 5, 0, 765}}) {
        const StripWidths widths = stripWidths(c.general, c.special);
        EXPECT_EQ(widths.general, c.generalWidth) << c.general << " and " << c.special;
        EXPECT_EQ(widths.special, c.specialWidth) << c.general << " and " << c.special;
    }
}

TEST(RecruitLayout, CombinationButtonsStandInARowOrABlock) {
    EXPECT_EQ(combinationButton(1, 0).anchor, Vec2(0.5f, 0.5f));
    EXPECT_EQ(combinationButton(2, 1).offset, Vec2(5, 0));
    EXPECT_EQ(combinationButton(4, 3).anchor, Vec2(0, 1));
    EXPECT_EQ(combinationButton(3, 2).offset, Vec2(-5, -2));
}

TEST(RecruitLayout, ARejoinIsFreeAndTheSkillTipsStayInTheWindow) {
    SRecruitInfo pet{.prestigeCost = 100};
    EXPECT_FALSE(canAfford(pet, 99));
    EXPECT_TRUE(canAfford(pet, 100));
    pet.mode = PetAdoptMode::Rejoin;
    EXPECT_TRUE(canAfford(pet, 0));
    // The last position that still opens to the right is 570 in a window of 800, which leaves 230
    // for the tips.
    EXPECT_FALSE(skillTipsOpenLeft(570, 800));
    EXPECT_TRUE(skillTipsOpenLeft(571, 800));
}

TEST(RecruitRules, OnlyTheHighestCityLocksItsPetsUntilItsLastMapIsCleared) {
    // City 10005 is at stage 2 of 5 and is the highest reached, so it is locked, while 10006 has
    // no entry and is not offered at all.
    std::vector<protocol::StageProgress> progress{{10, 4, 1, 5, 5}, {16, 10005, 1, 2, 5}};
    EXPECT_TRUE(RecruitRules::isLocked(progress, 10005));
    EXPECT_FALSE(RecruitRules::isLocked(progress, 4));
    EXPECT_FALSE(RecruitRules::isOffered(progress, 10006));
    progress[1].stageReached = 5;
    EXPECT_FALSE(RecruitRules::isLocked(progress, 10005));
    EXPECT_FALSE(RecruitRules::isLocked({}, 0)) << "a city that locks nothing";
}

} // namespace
} // namespace game
