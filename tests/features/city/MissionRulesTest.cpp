/*
 * Checks how missions are offered, listed at an NPC, tracked and followed to their target. The
 * fixture installs a small chain of missions and a level 15 player, and the tests then set the
 * accepted and completed lists of the shared mission controller by hand. The rules combine those
 * lists with the mission table, the player's level and the ore in the bag. Since all of this is
 * global, the fixture's destructor resets missions, player and bag.
 */
#include "features/city/missions/MissionRules.h"

#include "app/Notify.h"
#include "data/DataTools.h"
#include "data/items/ItemBags.h"
#include "data/player/GamePlayNetController.h"
#include "features/battle/BattleController.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using Ids = std::vector<int>;
using Mission = SMissionData_Usual;

Ids idsOf(const std::vector<const Mission*>& missions) {
    Ids ids;
    for (const Mission* mission : missions)
        ids.push_back(mission->id);
    return ids;
}

class Missions : public testing::Test {
protected:
    static constexpr int kTalk = 1, kHunt = 2, kLateMain = 3, kLateSide = 4, kOutgrown = 5, kSequel = 6, kOre = 100;

    Missions() {
        DesignTables tables;
        const auto add = [&](Mission mission) {
            // At level 15 only kOutgrown is past its maximum. The NPC ids follow from the mission
            // id: kHunt is accepted at 1002 in city 4 and handed in at 2002 in city 5.
            mission.maxLevel = mission.id == kOutgrown ? 10 : 99;
            mission.acceptNpc = {mission.id + 1000, 4};
            mission.handInNpc = {mission.id + 2000, 5};
            tables.missions.add(mission);
        };
        add({.id = kFirstMission, .successorId = kOutgrown});
        add({.id = kTalk, .successorId = kLateMain});
        add({.id = kLateMain, .kind = MissionKind::Main, .minLevel = 20});
        add({.id = kLateSide, .kind = MissionKind::Side, .minLevel = 20});
        add({.id = kOutgrown, .successorId = kTalk});
        add({.id = kSequel, .prerequisiteId = kTalk, .successorId = kTalk});
        add({.id = kStrengthenMission, .kind = MissionKind::BattleGuide});
        // The arrays share slot numbers: slot 0 asks for 2 ore, slot 1 for 3 of monster 7 and slot
        // 2 for 1 of monster 8. City, map and stage for a requirement are read at the same slot.
        add({.id = kHunt,
             .requiredItems = {{kOre, kNoId, kNoId, kNoId, kNoId}, {2}},
             .requiredMonsters = {{kNoId, 7, 8, kNoId, kNoId}, {0, 3, 1}},
             .itemCities = {6},
             .monsterCities = {0, 4, 8},
             .guideMaps = {10, 11, 12},
             .guideTargets = {20, 21, 22}});
        DataTools::getInstance().install(std::move(tables));
        playerState().addCharacter(kPlayerSlot, 900);
        // The level is written to the player's character, so this must come after addCharacter.
        setLevel(15);
        battleController().currentSceneId = 4;
    }
    ~Missions() override {
        missions = {};
        playerState().clear();
        setOre(0);
    }

    static void setLevel(uint32_t level) { playerState().getCharacterPlayer()->attrib.level = level; }
    static void setOre(uint32_t count) { PropsBag::sharedPropsBag().updatePropsDataByIndex(0, {kOre, count}); }
    static const Mission& mission(int id) { return *DataTools::getInstance().getMissionDataById(id); }
    static SActorData npc(std::vector<NpcMission> list) { return {.missions = std::move(list)}; }

    MissionController& missions = missionController();
};

TEST_F(Missions, CompletionNeedsEveryItemAndKill) {
    // A mission that asks for nothing is still not completable until it has been accepted.
    EXPECT_FALSE(missions.isCanComplete(mission(kTalk)));
    missions.accepted = {{kTalk}, {kHunt, {0, 3, 1}}};
    EXPECT_TRUE(missions.isCanComplete(mission(kTalk)));
    setOre(1);
    EXPECT_FALSE(missions.isCanComplete(mission(kHunt)));
    setOre(2);
    EXPECT_TRUE(missions.isCanComplete(mission(kHunt)));
    missions.accepted[1].counts[2] = 0;
    EXPECT_FALSE(missions.isCanComplete(mission(kHunt)));

    Mission firstCountOnly = mission(kHunt);
    firstCountOnly.killMode = 1;
    // The kill count in slot 2 is 0 and still blocks the mission above; with killMode 1 it no
    // longer does.
    EXPECT_TRUE(missions.isCanComplete(firstCountOnly));
}

TEST_F(Missions, AnNpcListsFourAtMostWithTheCompletableFirst) {
    missions.accepted = {{kHunt}, {kTalk}};
    const auto listed = [](std::vector<NpcMission> list) { return idsOf(MissionRules::listedBy(npc(list))); };
    // At level 15 the late main mission is listed but the late side mission is not, and kSequel
    // waits for kTalk to be completed. kTalk moves to the front because it can be handed in, while
    // kHunt, still in progress, goes last.
    EXPECT_EQ(listed({{kHunt}, {kLateSide}, {kLateMain}, {kSequel}, {kTalk}}), (Ids{kTalk, kLateMain, kHunt}));
    EXPECT_EQ(listed({{kTalk, NpcMissionRole::HandsOut}, {kLateMain, NpcMissionRole::TakesBack}}), Ids{});
    // An id without a table row ends the list, so kHunt behind it is dropped.
    EXPECT_EQ(listed({{kTalk}, {999}, {kHunt}}), Ids{kTalk});
    setLevel(20);
    // Five missions now qualify, and the cap of four cuts off kHunt, which is last in order.
    EXPECT_EQ(listed({{kHunt}, {kLateSide}, {kLateMain}, {kFirstMission}, {kTalk}}),
              (Ids{kTalk, kLateSide, kLateMain, kFirstMission}));
}

TEST_F(Missions, AnNpcsSignShowsItsMostUrgentMission) {
    using enum MissionSign;
    missions.accepted = {{kHunt}, {kTalk}, {kStrengthenMission}};
    // Complete beats Available, which beats an ordinary mission in progress. A battle guide in
    // progress is the exception and hides the available mission beside it. Unlike in the list, an
    // unknown id is skipped here.
    const std::pair<std::vector<NpcMission>, MissionSign> cases[] = {
        {{{kLateMain}, {kSequel}, {kTalk, NpcMissionRole::HandsOut}}, None},
        {{{999}, {kHunt}}, InProgress},
        {{{kFirstMission}, {kHunt}}, Available},
        {{{kTalk}, {kFirstMission}}, Complete},
        {{{kFirstMission}, {kStrengthenMission}}, InProgress},
    };
    for (const auto& [list, sign] : cases)
        EXPECT_EQ(MissionRules::signOf(npc(list)), sign) << list[0].missionId;
    missions.accepted[2].state = 1;
    EXPECT_EQ(MissionRules::signOf(npc({{kStrengthenMission}})), Complete);
}

TEST_F(Missions, TheQuestLogOffersEachSuccessorOnce) {
    missions.completed = {kOutgrown, kSequel};
    // Both completed missions lead to kTalk, which must appear only once. In the second case the
    // successors are closed by level: kOutgrown ends at 10 and kLateMain starts at 20.
    EXPECT_EQ(idsOf(MissionRules::available()), (Ids{kTalk, kFirstMission}));
    missions.completed = {kFirstMission, kTalk};
    EXPECT_EQ(idsOf(MissionRules::available()), Ids{});
}

TEST_F(Missions, EachScreenLeadsToItsOwnRequirementUntilAllAreMet) {
    // The kills are done and only the ore is short, yet the three calls point to slots 1, 2 and 0.
    // Once the ore is there as well, the target becomes the NPC who takes the mission back.
    missions.accepted = {{kHunt, {0, 3, 1}}};
    EXPECT_EQ(MissionRules::targetOf(mission(kHunt)), (MissionTarget{.city = 4, .map = 11, .stage = 21}));
    EXPECT_EQ(MissionRules::questLogTargetOf(mission(kHunt)), (MissionTarget{.city = 8, .map = 12, .stage = 22}));
    EXPECT_EQ(MissionRules::targetAfterAccept(mission(kHunt)), (MissionTarget{.city = 6, .map = 10, .stage = 20}));
    setOre(2);
    EXPECT_EQ(MissionRules::targetOf(mission(kHunt)), MissionTarget::of({2002, 5}));
}

TEST_F(Missions, TheTrackerShowsTheLatestMissionElseTheNextToAccept) {
    EXPECT_EQ(MissionRules::tracked().value().target, MissionTarget::of({kFirstMission + 1000, 4}));
    missions.completed = {kFirstMission, kTalk, kSequel};
    EXPECT_EQ(MissionRules::tracked().value().mission->id, kLateMain);
    // A main mission is tracked before the player may accept it, with the level still to be
    // reached; 0 means that nothing stands in the way.
    EXPECT_EQ(MissionRules::tracked().value().requiredLevel, 20);
    setLevel(20);
    EXPECT_EQ(MissionRules::tracked().value().requiredLevel, 0);
    missions.completed.push_back(kLateMain);
    EXPECT_FALSE(MissionRules::tracked());

    missions.accepted = {{kHunt}, {kStrengthenMission}};
    EXPECT_EQ(MissionRules::tracked(kHunt).value().mission->id, kHunt);
    EXPECT_TRUE(MissionRules::tracked().value().newPlayerLock);
    missions.accepted[1].state = 1;
    EXPECT_TRUE(MissionRules::tracked().value().isBattleGuide());
}

TEST_F(Missions, TheStageIsKnownBeforeTheChapterMapIsAskedFor) {
    missions.accepted = {{kHunt}};
    missions.way.walkToNpc = missions.missionBattle = true;
    MissionController::Way seen;
    // The way is copied inside the callback, so a field set only after the notification would be
    // missed here. That order matters to listeners that read the stage when the map is asked for.
    const auto watching = observe(notify::kAutoMoveToSandTable, [&] { seen = missions.way; });
    MissionRules::follow(MissionRules::tracked().value());
    EXPECT_TRUE(seen.chapterMapGuide && seen.battleGuide);
    EXPECT_EQ(seen.guideTargetId, 21);
    EXPECT_FALSE(seen.walkToNpc || missions.missionBattle);
}

} // namespace
} // namespace game
