/*
 * Checks how a campaign map is read from its text and which dungeon's award is offered next. The
 * layout test parses a picture and its spots from two sibling elements, with and without a
 * prologue; the award test builds a progress table by hand and claims the one award that it finds.
 */
#include "features/battle/CampaignRules.h"

#include "features/battle/CampaignLayout.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(CampaignLayout, IsReadFromTwoElementsWithoutARoot) {
    const std::string body = R"(<battlemap img="marsh.jpg"/>
        <enemys><a id="7" img="slime.png" name="Slime" xPercent="0.25" yPercent="0.5" storyId="12"/><b/></enemys>)";
    for (const std::string prologue : {"", "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"}) {
        const auto layout = CampaignLayout::parse(prologue + body, "battlemap", "enemys");
        ASSERT_TRUE(layout);
        EXPECT_EQ(layout->picture, "marsh.jpg");
        ASSERT_EQ(layout->spots.size(), 2u);
        const MapSpot& slime = layout->spots[0];
        EXPECT_EQ(std::tie(slime.id, slime.frame, slime.name, slime.storyId), std::tuple(7, "slime.png", "Slime", 12));
        // The fractions are scaled to a map of 800 x 480: 0.25 x 800 = 200 and 0.5 x 480 = 240.
        EXPECT_EQ(slime.position, Vec2(200, 240));
        // A spot may have any tag name, and one without attributes is kept with id 0.
        EXPECT_EQ(layout->spots[1].id, 0);
    }
    for (const char* broken : {"", "<battlemap/>", "<enemys/>", "<battlemap/><enemys>"})
        EXPECT_FALSE(CampaignLayout::parse(broken, "battlemap", "enemys")) << broken;
}

TEST(CampaignRules, TheAwardIsThatOfTheChaptersFirstPassedDungeonNotYetClaimed) {
    StageProgressTable progress;
    // For chapter 4 the rows drop out in turn: another chapter, the hero map, an award already
    // taken, and a dungeon at 2 of 3. The fifth row is the first to pass, and its map number 3 is
    // the answer.
    progress.entries = {{{1, 5, 1, 3, 3, 0},
                         {2, 4, kHeroMapId, 3, 3, 0},
                         {3, 4, 1, 3, 3, protocol::StageProgress::kAwardTaken},
                         {4, 4, 2, 2, 3, 0},
                         {5, 4, 3, 3, 3, 1},
                         {},
                         {6, 4, 4, 3, 3, 0}}};
    EXPECT_EQ(CampaignRules::getUnawardFuBenIndex(progress, 4), 3);
    progress.markAwardTaken(4, 3);
    EXPECT_EQ(CampaignRules::getUnawardFuBenIndex(progress, 4), 0) << "nothing counts after an empty entry";
}

} // namespace
} // namespace game
