// The ready-made veteran is what his level says: the new player's chain behind him, and room for what he wins.
#include "Fixture.h"
#include "data/rules/NewPlayerMissions.h"
#include "devserver/core/World.h"

namespace devserver {
namespace {

TEST_F(StandIn, TheVeteranHasDoneTheWholeMainChainOnceAndHasARowOfFreeGridsOnEveryPageButTheFirst) {
    const World world{support::assetsDir()};
    const Player veteran = server.player("veteran");
    size_t mainMissions = 0;
    for (const auto& [id, mission] : world.tables.missions) {
        if (mission.kind == game::MissionKind::Side)
            continue;
        ++mainMissions;
        EXPECT_EQ(std::ranges::count(veteran.completedMissions, id), 1) << mission.name;
    }
    EXPECT_GE(mainMissions, 14u);
    for (const int id : {game::kStrengthenMission, game::kRecruitMission, game::kFormationMission})
        EXPECT_TRUE(veteran.hasCompleted(id)) << id;
    EXPECT_THAT(veteran.missions, IsEmpty());

    ASSERT_EQ(veteran.bag.size(), 36u);
    EXPECT_GE(std::ranges::count_if(veteran.bag, &Grid::isEmpty), 12);
    EXPECT_TRUE(std::ranges::all_of(veteran.bag.begin() + 24, veteran.bag.end(), &Grid::isEmpty));
}

} // namespace
} // namespace devserver
