/*
 * Checks how other people appear, walk and leave on the city map, and how travel, pet following
 * and sitting respond to the server. Positions arrive in map pixels and are turned into cells or
 * flipped heights with the sizes of `state.cityMap`. Travel also works through the battle
 * controller, whose current scene selects the route and whose request lock has to be released
 * again.
 */
#include "features/battle/BattleController.h"
#include "features/city/WorldMapController.h"
#include "features/hub/ReplyObjects.h"
#include "net/time/CalendarTime.h"
#include "replies/ReplyFixture.h"

#include <cmath>

namespace game {
namespace {

using namespace protocol;
using testing::ElementsAre;

// Loads a small map and puts one stranger on it. The map is described before the person is
// created, because placing someone needs its height.
class MapReplies : public ReplyFixture {
protected:
    static constexpr int kStranger = 77;

    MapReplies() {
        state.cityMap = {.mapSize = {40, 20}, .tileSize = {32, 16}, .loaded = true};
        receive(CreatePersonNotice{{.dbId = kStranger, .displayY = 20}});
    }
};

TEST_F(MapReplies, APersonComesWalksAndGoes) {
    // Heights are measured from the other edge of the map: 20 tiles of 16 make 320, and 320-20 =
    // 300.
    EXPECT_EQ(state.persons.at(kStranger).displayY, 300);
    std::vector<Vec2> cells;
    const auto walks =
        observe(notify::kPersonWalk, [&](const PersonWalk& walk) { cells.assign(walk.path.begin(), walk.path.end()); });

    receive(PersonMoveReply{0, {{{70, 40}}}, kStranger});
    EXPECT_THAT(cells, ElementsAre());
    // A path ends at the zero point, at a NaN or at a coordinate too large for the map, and the
    // {8, 8} behind it is never walked. The two points before it become cells by tile size: 70/32
    // and 40/16 give {2, 2}, 100.5/32 and 50.5/16 give {3, 3}.
    for (const PathPoint end : {PathPoint{}, PathPoint{NAN, 5}, PathPoint{5, 1e30f}}) {
        receive(PersonMoveReply{kSuccess, {{{70, 40}, {100.5f, 50.5f}, end, {8, 8}}}, kStranger});
        EXPECT_THAT(std::exchange(cells, {}), ElementsAre(Vec2{2, 2}, Vec2{3, 3}));
        // The person is already recorded at the last valid point, 320-50.5, held as 270.
        EXPECT_EQ(state.persons.at(kStranger).displayY, 270);
    }

    receive(PersonDeleteNotice{kStranger});
    EXPECT_TRUE(state.persons.empty());
}

TEST_F(MapReplies, OnlyAGrantedPetFollowsAndOnlyItsOwnerIsTold) {
    receive(ShowFollowPetReply{kSuccess, kStranger, 3, 1});
    EXPECT_EQ(state.persons.at(kStranger).followPetLibId, 3);
    // The last number switches following on or off, so a granted reply with 0 removes the pet
    // although it still names 3.
    receive(ShowFollowPetReply{kSuccess, kStranger, 3, 0});
    EXPECT_EQ(state.persons.at(kStranger).followPetLibId, kNoId);

    // Only this refusal leaves a toast, since it concerns the player; the two replies about the
    // stranger left none.
    receive(ShowFollowPetReply{-1, kPlayerId, 3, 1});
    EXPECT_EQ(state.baseInfo.followPetLibId, kNoId);
    EXPECT_THAT(takeToasts(), ElementsAre(red("Cmn_NotHavePet"_key)));
}

TEST_F(MapReplies, TravelGoesByTheWorldMapExceptToAndFromTheBoss) {
    watch({notify::kChangeCity, notify::kShowWorldMap});
    for (const auto& [from, to, posted] : {std::tuple{5, 6, notify::kShowWorldMap},
                                           {kWorldBossCity, 6, notify::kChangeCity},
                                           {5, kWorldBossCity, notify::kChangeCity}}) {
        // The route depends on where the player stands as well as on the target, so the scene is
        // set before the reply arrives.
        battleController().currentSceneId = from;
        receive(ChangeCityReply{kSuccess, to, 10, 20, to == 6});
        EXPECT_THAT(takePosts(), ElementsAre(posted));
    }
    // The last journey went to the boss, and its coordinates became the standing position there.
    // The opened city is still 6, because only the reply for city 6 carried the flag.
    EXPECT_EQ(battleController().worldBoss.standPosition, (Vec2{10, 20}));
    EXPECT_EQ(WorldMapController::getInstance().openedCity, 6);
}

TEST_F(MapReplies, ARefusedJourneyUnlocksWhatWaitedForIt) {
    for (int result : {0, -4}) {
        // Both flags are raised again for each result, as either one left standing would block
        // later travel.
        state.changingCity = battleController().requestLock = true;
        receive(ChangeCityReply{result, 6});
        EXPECT_FALSE(state.changingCity || battleController().requestLock);
    }
    // Both results unlock, but only one of the two is explained to the player.
    EXPECT_THAT(takeToasts(), ElementsAre(red("missionCityClosed"_key)));
}

/// The boss's city is the answer to its entry: however long the city then takes to load, the lock waits for it.
TEST_F(MapReplies, OnlyTheBossCitysArrivalKeepsTheEntryLockFromLapsing) {
    constexpr float kPastTheReplyTime = 11;
    for (const auto& [city, lapses] : {std::pair{kWorldBossCity, false}, {6, true}}) {
        ASSERT_TRUE(battleController().takeRequestLock());
        receive(ChangeCityReply{kSuccess, city});
        // Lets more time pass than a reply is given. For city 6 the lock runs out and warns the
        // player; for the boss's city it has to be still held.
        run(kPastTheReplyTime);
        EXPECT_EQ(battleController().requestLock, !lapses) << city;
        // The boss's round leaves the lock held, so it is released by hand before the next round
        // takes it.
        battleController().requestLock = false;
    }
    EXPECT_THAT(takeToasts(), ElementsAre(red("warningUnknow"_key)));
}

TEST_F(MapReplies, SittingDownStandingUpAndTheRefusals) {
    watch({notify::kShowSitDialog});
    state.idle.sitRequested = true;
    receive(SitReply{kSuccess, SitKind::SitDown});
    EXPECT_TRUE(state.idle.seated);
    // Standing up also withdraws the request to sit, which sitting down had not been asked to
    // clear.
    receive(SitReply{kSuccess, SitKind::StandUp});
    EXPECT_FALSE(state.idle.seated || state.idle.sitRequested);

    // Result 9 has no text of its own and gets the general warning. Over all five replies the sit
    // dialog is posted once.
    for (int result : {2, 5, 9})
        receive(SitReply{result});
    EXPECT_THAT(takeToasts(), ElementsAre(red("sitSiting"_key), red("Cmn_LevelLimit"_key), red("warningUnknow"_key)));
    EXPECT_EQ(takePosts().size(), 1u);
}

} // namespace
} // namespace game
