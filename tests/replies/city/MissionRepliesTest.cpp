/*
 * Follows missions from request through acceptance and progress to hand-in, and checks where the
 * player is led next. After a reply the controller may walk to an NPC, ask for a change of city,
 * play a story or show a guide, and the later ones take the place of the walk. Progress notices
 * are compared with the counts held before, so only a change is prompted. The tests read the
 * results from posted payloads, from the requests sent and from the controller's own fields.
 */
#include "features/battle/BattleController.h"
#include "features/city/guide/GuideFunctionController.h"
#include "features/city/guide/GuideMissionController.h"
#include "features/city/missions/MissionController.h"
#include "features/hub/NotifyObjects.h"
#include "protocol/community/CityMessages.h"
#include "replies/ReplyFixture.h"

namespace game {
namespace {

using namespace protocol;
using testing::ElementsAre;
using testing::IsEmpty;

// Holds a small chain of missions with the player standing in city 4. The references to the chat
// and walk payloads are bound before a test starts, so an empty one means that nothing has been
// posted during the whole test.
class MissionReplies : public ReplyFixture {
protected:
    static constexpr int kTalk = 1, kHunt = 2, kTale = 3, kOre = 100;

    MissionReplies() {
        DesignTables tables;
        // This mission is handed in to NPC 1002 in city 4, where the player is, but its successor
        // is given by NPC 1003 in city 5. One chain therefore covers both the walk and the
        // journey.
        tables.missions.add(
            {.id = kTalk, .name = "Talk", .maxLevel = 20, .successorId = kHunt, .handInNpc = {1002, 4}});
        // Three of monster 7 and one of monster 8 are needed; the remaining places are unused.
        tables.missions.add({.id = kHunt,
                             .name = "Hunt",
                             .acceptNpc = {1003, 5},
                             .requiredMonsters = {{7, 8, kNoId, kNoId, kNoId}, {3, 1}}});
        // The story of this mission has two scenes: 50 plays at acceptance and leads to 51, which
        // plays at hand-in.
        tables.missions.add({.id = kTale, .maxLevel = 99, .successorId = kHunt, .storyId = 50, .handInNpc = {1002, 4}});
        tables.missions.add({.id = kFormationMission, .handInNpc = {1002, 4}});
        tables.stories.add({.id = 50, .kind = DialogueKind::AtAccept, .nextSceneId = 51});
        tables.stories.add({.id = 51, .kind = DialogueKind::AtHandIn});
        tables.actors.add({.id = 7, .name = "Slime"});
        tables.actors.add({.id = 8, .name = "Bat"});
        tables.items.add({.id = kOre, .name = "Ore", .source = {5, 1, 1}});
        DataTools::getInstance().install(std::move(tables));
        battleController().currentSceneId = 4;
    }

    void accept(int id) { receive(MissionAcceptReply{kSuccess, MissionOp::Accept, id}); }

    MissionController& missions = missionController();
    const std::optional<MissionChatLine>& chat = payloadOf<MissionChatLine>(notify::kShowMissionInChat);
    const std::optional<IntPayload>& walk = payloadOf<IntPayload>(notify::kAutoMoveToNpc);
};

TEST_F(MissionReplies, ARefusalIsToastedAndFreesTheNextRequest) {
    const std::pair<int, TextKey> refusals[] = {{0, "missionAcceptFail"_key},
                                                {2, "commonMessageNotEnoughSpaceInPropsBag"_key},
                                                {4, "warningUnknow"_key},
                                                {5, "missionCantUiveup"_key}};
    watch({notify::kNotEnoughSpaceInPropsBag});
    for (const auto& [result, key] : refusals) {
        // Each round sends its own request, because a refusal has to clear the pending flag before
        // another can go out.
        missions.sendAcceptMission(kTalk);
        EXPECT_TRUE(missions.requestPending);
        receive(MissionAcceptReply{result});
        EXPECT_THAT(takeToasts(), ElementsAre(red(key)));
        // Only a lack of bag space is posted in addition to its toast.
        EXPECT_EQ(takePosts().size(), result == 2 ? 1u : 0u);
        EXPECT_FALSE(missions.requestPending);
    }
    missions.sendCompleteMission(kTalk);
    receive(MissionCompleteReply{3});
    EXPECT_THAT(takeToasts(), ElementsAre(red("missionResultUnfinish"_key)));
    EXPECT_FALSE(missions.requestPending);
}

TEST_F(MissionReplies, AnAcceptWalksOnAndAHandInTravelsToTheNextGiver) {
    accept(kTalk);
    EXPECT_EQ(chat.value().text, "Quest accepted: Talk");
    // The NPC who takes the mission back is in the current city, so the walk starts at once.
    EXPECT_EQ(walk.value().value, 1002);
    EXPECT_TRUE(missions.way.walkToNpc);

    // Item 999 has no design record and is left out of the reward text, while the ore beside it is
    // still listed.
    receive(MissionCompleteReply{kSuccess, kTalk, {.items = {{{kOre, 2}, {999, 1}}}, .experience = 300}});
    EXPECT_EQ(chat.value().text, "Quest complete: Talk Gained: Ore X2 EXP: 300");
    EXPECT_THAT(missions.accepted, IsEmpty());
    EXPECT_THAT(missions.completed, ElementsAre(kTalk));
    // The next giver is in another city, so a journey is requested first, and NPC 1003 is
    // remembered for the walk after arrival.
    EXPECT_THAT(sent.ids(), ElementsAre(ChangeCityRequest::kId));
    EXPECT_TRUE(missions.way.npcAfterCityChange);
    EXPECT_EQ(missions.way.npcId, 1003);
}

TEST_F(MissionReplies, AStoryTakesThePlaceOfTheWalk) {
    const auto& story = payloadOf<IntPayload>(notify::kShowStory);
    accept(kTale);
    EXPECT_EQ(story.value().value, 50);
    // The hand-in plays scene 51 instead of travelling, although the successor's giver is in city
    // 5 here too.
    receive(MissionCompleteReply{kSuccess, kTale});
    EXPECT_EQ(story.value().value, 51);
    EXPECT_FALSE(walk);
    EXPECT_THAT(sent.ids(), IsEmpty());
}

TEST_F(MissionReplies, AGuideHoldsTheWalkBackUntilALogout) {
    auto& guides = GuideFunctionController::getInstance();
    // The host needs a parent node, a condition that allows guides and a factory that puts the
    // guide's node into the scene.
    guides.host = {&scene(), [] { return true; }, [&](const GuideDefine&) { return scene().addChild(make<Node>()); }};
    guides.addGuide({FunctionId::Arena});
    // Gives the queued guide time to appear; it must be up before the mission reply, or the walk
    // would not be held back.
    run(0.1f);
    receive(MissionsCompletedNotice{{kTale}});
    receive(MissionAcceptReply{kSuccess, MissionOp::Accept, kTalk, MissionAcceptReply::kOpensEliteMissions});
    EXPECT_EQ(guides.eliteMissionStep, EliteMissionStep::Activated);
    EXPECT_TRUE(missions.isCompleted(kTale));
    EXPECT_FALSE(walk);

    // Logging out clears the accepted and completed missions and the guide. A request is then
    // refused until the community connection is built again.
    net.clearAll();
    EXPECT_FALSE(missions.isAccepted(kTalk) || missions.isCompleted(kTale) || missions.sendAcceptMission(kTalk));
    net.community.Build();
    // The same acceptance as before now walks, since no guide is in the way.
    accept(kTalk);
    EXPECT_TRUE(walk);
}

TEST_F(MissionReplies, TheRecruitMissionLeadsIntoTheFormationMission) {
    // Completing the recruit mission requests the next one by itself, although no test data
    // describes the recruit mission.
    receive(MissionCompleteReply{kSuccess, kRecruitMission});
    EXPECT_EQ(sent.last<MissionAcceptRequest>().value().missionId, kFormationMission);
    EXPECT_TRUE(missions.requestPending);

    watch({notify::kAcceptMission, notify::kUiLayerShowNewPlayer, notify::kUiLayerHideNewPlayer});
    accept(kFormationMission);
    // The new player's pointer replaces the usual announcement and the walk, so `kAcceptMission`
    // is watched but must not appear.
    EXPECT_THAT(takePosts(), ElementsAre(notify::kUiLayerShowNewPlayer));
    EXPECT_TRUE(missions.featureGuides.formation && missions.newPlayerPointer && !walk);

    // Progress state 1 ends the pointer's job: it is hidden, and the stage moves on to done.
    receive(MissionUpdateNotice{.progress = {.missionId = kFormationMission, .state = 1}});
    EXPECT_THAT(takePosts(), ElementsAre(notify::kUiLayerHideNewPlayer));
    EXPECT_EQ(missions.newPlayerStage, NewPlayerStage::Done);

    // Abandoning resets the stage and the formation guide, so nothing is left of a mission no
    // longer held.
    receive(MissionAcceptReply{kSuccess, MissionOp::Abandon, kFormationMission});
    EXPECT_EQ(missions.newPlayerStage, NewPlayerStage::None);
    EXPECT_FALSE(missions.featureGuides.formation || missions.isAccepted(kFormationMission));
}

TEST_F(MissionReplies, OnlyChangedCountsArePrompted) {
    using enum MissionUpdateNotice::Prompt;
    const auto& prompt = payloadOf<MissionPrompt>(notify::kShowMissionPrompt);
    watch({notify::kBattleMapShowClose, notify::kBattleMapHideClose});
    // The first counts have nothing to be compared with, and the second are equal to them, so
    // neither notice prompts.
    receive(MissionUpdateNotice{Now, {kHunt, {1}}});
    receive(MissionUpdateNotice{Now, {kHunt, {1}}});
    EXPECT_FALSE(prompt);

    // A prompt meant for after the battle is stored with the battle controller instead of being
    // posted.
    receive(MissionUpdateNotice{AfterBattle, {kHunt, {2}}});
    EXPECT_EQ(battleController().missionPrompt, "Hunt Slime: 2/3  Bat: 0/1");
    // The slimes are complete at 3 of 3, but the bat is still missing, so the mission's battle
    // flag stays down until the next notice brings both counts.
    receive(MissionUpdateNotice{Now, {kHunt, {3}}});
    EXPECT_FALSE(missions.missionBattle);
    receive(MissionUpdateNotice{Now, {kHunt, {3, 1}}});
    EXPECT_EQ(prompt.value().text, "Hunt Slime: 3/3  Bat: 1/1");
    EXPECT_THAT(takePosts(), ElementsAre(notify::kBattleMapShowClose, notify::kBattleMapHideClose));
    EXPECT_TRUE(missions.missionBattle);
}

TEST_F(MissionReplies, AMaterialOfACityNotReachedLeadsNowhere) {
    auto& guide = GuideMissionController::sharedGuideMissionController();
    // The ore's source lies in city 5, which is still closed to the player. The search fails with
    // a toast, and `city` stays `kNoId`, so no half-set target is left for a later step.
    EXPECT_FALSE(guide.GoToMissionByMaterialID(kOre));
    EXPECT_THAT(takeToasts(), ElementsAre(red("missionCityClosed"_key)));
    EXPECT_EQ(guide.city, kNoId);
}

} // namespace
} // namespace game
