/*
 * Takes missions from offer to hand-in through the tracker, the quest log and the world map, and
 * checks both the screen and the server's record of the player. Tests that need a certain point in
 * the chain write it into the player's mission lists before logging in, because the client
 * receives them then. Travel between cities ends in waitForCity, and only after it is the current
 * scene compared.
 */
#include "app/Notify.h"
#include "data/DataTools.h"
#include "data/tables/StoryTables.h"
#include "features/battle/BattleController.h"
#include "journeys/HudSteps.h"
#include "journeys/QuestSteps.h"
#include "protocol/community/CityMessages.h"
#include "screens/city/GameWorld.h"
#include "screens/city/LoadingScreen.h"
#include "screens/city/map/MainMap.h"
#include "screens/city/missions/MissionItem.h"
#include "screens/city/missions/MissionList.h"
#include "screens/city/persons/NPC.h"
#include "screens/city/worldmap/WorldMapLayer.h"

namespace support {
namespace {

constexpr int kFirstMission = 120621, kSlimeMission = 120622, kReedmere = 4, kHighfell = 10005;

class QuestJourney : public Journey {
protected:
    void open(FunctionId id) {
        // The base bar is switched first, to bring up the icon that is tapped next.
        switchBaseBar(*this);
        tap(hudIcon(id));
        run(0.5f);
    }
    static Finder cityButton(int city) { return picture(format("map_world_city_%d.png", city)); }
};

TEST_F(QuestJourney, TheTrackerLeadsThroughATalkMissionToTheNextOffer) {
    logIn("newcomer");
    waitFor(picture("main_mission_symbol_accept.png"));
    screenshot("tracker");
    tap(tracker());
    waitFor<MissionDialog>();
    screenshot("npc-dialog");
    acceptMission(*this, "A New Morning", "npc-dialog-offer");
    // The server's record is awaited before the chat line and the tracker's new symbol. This
    // mission is only a talk, so it can be handed in as soon as it is accepted.
    waitUntil([&] { return server.player("newcomer").hasMission(kFirstMission); });
    waitFor(captionWith("Quest accepted: A New Morning"));
    waitFor(picture("main_mission_symbol_complete.png"));
    EXPECT_FALSE(sees(picture("main_mission_symbol_accept.png")));

    waitFor(caption("1000"));
    handInMission(*this, "A New Morning", "npc-dialog-hand-in");
    // The old amount goes as soon as the counting starts, and at that moment the new one must not
    // be there yet. Waiting for 1200 alone would also pass if the figure jumped.
    waitGone(caption("1000"));
    EXPECT_FALSE(sees(caption("1200"))) << "the money counts up";
    waitFor(caption("1200"));
    EXPECT_TRUE(server.player("newcomer").hasCompleted(kFirstMission));
    waitFor(caption("Slime in the Nets").in(node<MissionDialog>()));
}

TEST_F(QuestJourney, ARewardThatBringsALevelIsToldInChatWithItsWordsApart) {
    server.editPlayer("newcomer", [](devserver::Player& player) {
        player.completedMissions = {kFirstMission};
        // The slime mission is stored with its count of 3 reached and in state 1, so it can be
        // handed in without a fight.
        player.missions = {{.missionId = kSlimeMission, .counts = {3}, .state = 1}};
    });
    logIn("newcomer");
    // Read before the hand-in, so that the level can be compared with the one that the reward
    // brings.
    const uint32_t level = server.player("newcomer").level;
    tap(tracker());
    handInMission(*this, "Slime in the Nets");
    // The chat wraps the line after the mission's name.
    waitFor(caption("Gained: Plain Boots X1 EXP: 240 Silver: 400"));
    EXPECT_TRUE(sees(caption("Quest complete: Slime in the Nets")));
    waitUntil([&] { return server.player("newcomer").level > level; }, "the level that the reward brings");
    run(0.3f);
    screenshot("level-up");
}

TEST_F(QuestJourney, TheQuestLogFindsTheWayToAnotherCity) {
    server.editPlayer("veteran", [](devserver::Player& player) {
        // The mission moves from the completed list to the running ones; it should not stand in
        // both.
        std::erase(player.completedMissions, 120629);
        player.missions.push_back({.missionId = 120629});
    });
    logIn("veteran");
    open(FunctionId::QuestLog);
    tap(caption("missionUnaccepted"_key));
    // With no offers the list shows its notice, and the headings for a mission's details must be
    // hidden.
    waitFor(caption("missionNoneOffered"_key));
    EXPECT_FALSE(sees(caption("missionName"_key)));
    EXPECT_FALSE(sees(caption("missionFindWay"_key)));
    screenshot("quest-log-offers");
    tap(caption("missionAccept"_key));
    waitFor(captionWith("Road to Highfell").in(node<MissionList>()));
    const DataTools& data = DataTools::getInstance();
    // The expected text comes from the game's own tables, so a change of wording does not break
    // the test.
    const std::string& story = data.getStringById(data.getMissionDataById(120629)->descriptionTextId);
    EXPECT_EQ(static_cast<TextViewFT&>(waitFor(caption(story).in(node<MissionList>()))).style().fontSize, 18);
    screenshot("quest-log");

    tap(caption("missionFindWay"_key));
    waitFor<WorldMapLayer>();
    run(1);
    screenshot("world-map");
    // Nothing is tapped on the map: finding the way walks the route, closes the map and loads the
    // other city by itself.
    waitGone(node<WorldMapLayer>());
    waitForCity();
    EXPECT_EQ(battleController().currentSceneId, kHighfell);
    handInMission(*this, "Road to Highfell");
    readStory(*this, "story");
    EXPECT_TRUE(server.player("veteran").hasCompleted(120629));
}

TEST_F(QuestJourney, ARefusedCityToastsAndTheWorldMapStaysUsable) {
    logIn("veteran");
    open(FunctionId::WorldMap);
    // Only the next city change is refused. The second tap on the same button, on the map that
    // stayed open, must therefore succeed.
    server.refuseNext(protocol::ChangeCityRequest::kId, 0);
    tap(cityButton(kHighfell));
    waitForToast("missionCityClosed"_key);
    EXPECT_EQ(server.player("veteran").place.city, kReedmere);

    tap(cityButton(kHighfell));
    waitGone(node<WorldMapLayer>());
    waitForCity();
    EXPECT_EQ(battleController().currentSceneId, kHighfell);
}

TEST_F(QuestJourney, AWorldMapWalkOfNoLengthAndAStoryWithoutLinesBothEnd) {
    logIn("veteran");
    // In the boss's city the world map has no figure, so it arrives before its own push is over.
    battleController().currentSceneId = kWorldBossCity;
    // The payload names the city to walk to, so the map sets off without a tap.
    post(notify::kShowWorldMap, IntPayload(kHighfell));
    waitFor<LoadingScreen>();
    GameWorld& city = waitForCity();
    EXPECT_EQ(battleController().currentSceneId, kHighfell);

    const SDialogueScenesData noLines;
    // The weak handle does not keep the story alive and turns empty once it is gone. Without lines
    // there is nothing to tap through, so it has to end by itself within a second.
    const Weak<Story> story = city.addChild(make<Story>(noLines));
    waitUntil([&] { return !story; }, "the story's end", 1);
}

TEST_F(QuestJourney, TheTrackerEmptiesWhenTheLastMissionOfTheChainIsHandedIn) {
    constexpr int kTamerIsla = 1005;
    server.editPlayer("veteran", [](devserver::Player& player) {
        player.missions.clear();
        // The recruit mission is the only one running and the others listed count as completed, so
        // no next offer can take its place in the tracker.
        player.missions.push_back({.missionId = kRecruitMission, .state = 1});
        player.completedMissions = {120621, 120622, 120623, 120624, 120625, 120640, 120626,
                                    120627, 120628, 120629, 120631, 120632, 120630};
        player.place = {kReedmere, 1480, 480 - 112};
    });
    logIn("veteran");
    waitFor(caption("One More Friend").in(node<MissionItem>()));
    const NPC& tamer = *waitForCity().sceneMap()->landmarks().npc(kTamerIsla);
    tap(tamer.toWorld(tamer.touchArea().centre()));
    handInMission(*this, "One More Friend");
    // The tracker is checked only after the server has recorded the hand-in, so its disappearance
    // belongs to the finished mission.
    waitUntil([&] { return server.player("veteran").hasCompleted(kRecruitMission); }, "the hand-in");
    waitGone(tracker());
}

} // namespace
} // namespace support
