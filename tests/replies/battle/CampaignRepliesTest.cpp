/*
 * Follows the campaign from the lobby to a battle on the instance server and back, and covers the
 * refusals, the stage progress and the sweeps around it. Rooms are asked for through the lobby
 * connection, battles run over the instance connection, and progress and sweeps arrive through the
 * community one. The expectations read the state in `battle`, the requests sent, and the posts,
 * toasts and screen calls that the replies cause.
 */
#include "BattleFixture.h"
#include "protocol/battle/LobbyMessages.h"
#include "protocol/community/StarChallengeMessages.h"

namespace game {
namespace {

using namespace protocol;
using testing::ElementsAre;
using testing::IsEmpty;

class CampaignReplies : public BattleFixture {
protected:
    CampaignReplies() {
        battle.currentSceneId = 4;
        campaign.chapterMap.attach(*screen);
        // The base fixture builds just the community connection, so the lobby has to be connected
        // before a test feeds it replies.
        campaign.connectToBRL();
    }

    // The lobby's reply names the host of the instance server, which is where the tests continue.
    void enterDungeon(int map) {
        campaign.sendEnterRoom(4, map);
        receive(net.lobby, LobbyEnterRoomReply{kSuccess, {1, 2, 3}, {"host", 9}});
    }
    void receiveBattle(BattleHeader header) {
        receive(net.instance, StageBattleResultNotice{{.header = header}});
        receiveScript<StageOrdersNotice, StageAttacksNotice, StageSkillNotice>(net.instance);
    }

    CampaignState& campaign = battle.campaign;
};

TEST_F(CampaignReplies, TheRoadLeadsFromTheChapterMapToAReplayAndBack) {
    // Observed before the reply that causes the post, since an earlier one would be missed.
    const auto& openMap = payloadOf<IntPayload>(notify::kSandTableEnterRoom);
    receive(net.lobby, LobbyConnectReply{kSuccess, 3});
    EXPECT_EQ(openMap.value().value, 3);

    enterDungeon(2);
    receive(net.instance, InstanceConnectReply{});
    receive(net.instance, InstanceEnterRoomNotice{kSuccess});
    receive(net.instance, StageEnemiesNotice{1, 1, {{{11, 50}, {12, 51}}}});
    EXPECT_EQ(campaign.stageEnemies.size(), 2u);
    // The lobby has done its part once the dungeon is entered, and its connection is closed.
    EXPECT_FALSE(net.lobby.isBuilt());

    campaign.stageMap.attach(*screen);
    campaign.sendEnterBattle(EnemyKind::Stage, 12);
    // One fighter arrives on the first page. The empty page 3 and the side 7, which is neither
    // party, must not disturb it, so the enemy still has one fighter at the end.
    receive(net.instance, StageFightersNotice{BattleSide::Enemy, 0, {{.seat = 10}}});
    receive(net.instance, StageFightersNotice{BattleSide::Enemy, 3, {}});
    receive(net.instance, StageFightersNotice{BattleSide{7}, 0, {}});
    receiveBattle(kWon);
    EXPECT_EQ(battle.script.enemy.fighters.size(), 1u);

    campaign.removeBattleMap();
    campaign.closeInstantServer();
    // The instance connection is expected to be gone once the server has confirmed the exit.
    receive(net.instance, InstanceExitReply{});
    EXPECT_THAT(takeCalls(), ElementsAre("stage map 4 2 1", "stage replay", "close"));
    EXPECT_THAT(sentToInstance.ids(), ElementsAre(80002, 80461, 80020, 80509, 80474));
    EXPECT_FALSE(net.instance.isBuilt());
}

TEST_F(CampaignReplies, AHeroStaysKilledUntilTheReset) {
    enterDungeon(kHeroMapId);
    // The hero map has a number of its own in the client, 100 in the stage map call below, but is
    // asked for as -1.
    EXPECT_EQ(sentToLobby.last<LobbyCreateRoomRequest>()->mapId, -1);
    receive(net.instance, HeroEnemiesNotice{{{21, 5, 0}, {22, 6, 0}}, 0});
    campaign.stageMap.attach(*screen);
    campaign.sendEnterBattle(EnemyKind::Hero, 22);
    // A lost battle is replayed like a won one, but the enemy must not count as killed. The
    // victory after it marks enemy 22, the one chosen, and leaves 21 alone.
    receiveBattle({BattleOutcome::Lost, 2, 1});
    EXPECT_EQ(campaign.heroEnemies[1].killed, 0);
    receiveBattle(kWon);
    EXPECT_THAT(campaign.heroEnemies, ElementsAre(HeroEnemy{21, 5, 0}, HeroEnemy{22, 6, 1}));
    EXPECT_THAT(takeCalls(), ElementsAre("stage map 4 100 -1", "hero replay", "hero replay"));

    // The reply's states are applied by position: the second one, -1, replaces the 1 of enemy 22.
    receive(net.instance, ResetHeroReply{kSuccess, 1, {0, -1}});
    EXPECT_EQ(campaign.heroEnemies[1].killed, -1);
    EXPECT_EQ(campaign.heroResetCost(), 60);
}

TEST_F(CampaignReplies, EveryRefusedRoomSaysWhyAndLeavesTheChapterMapUsable) {
    watch({notify::kChangeSandTableLock});
    for (const auto& [body, key] : {std::pair{encode(LobbyConnectReply{0}), "battleMapIsClose"_key},
                                    {encode(LobbyConnectReply{7}), "warningUnknow"_key},
                                    {encode(LobbyEnterRoomReply{}), "warningUnknow"_key},
                                    {encode(LobbyCreateRoomReply{9933012}), "commonMessageLevelIsNotEnough"_key}}) {
        net.lobby.OnReceiveMsg(body);
        EXPECT_THAT(takeToasts(), ElementsAre(red(key)));
        EXPECT_EQ(takePosts().size(), 1u);
        // Forgets earlier requests, so the check below can be met solely by a new one. It would
        // fail if the refusal left the client still waiting for a room.
        sentToLobby.clear();
        campaign.sendEnterRoom(4, 1);
        EXPECT_TRUE(sentToLobby.last<LobbyCreateRoomRequest>());
    }
}

TEST_F(CampaignReplies, ARefusedBattleUnlocksTheStageMapAndIsNotReplayed) {
    enterDungeon(1);
    campaign.stageMap.attach(*screen);
    watch({notify::kChangeBattleMapLock});
    receive(net.instance, StageBattleRefusal{5});
    // The second way to be refused is a battle result whose outcome says so. With the refusal
    // before it, that makes two toasts and two unlocks.
    receive(net.instance, StageBattleResultNotice{{.header = {BattleOutcome::Refused}}});
    // Attacks that still arrive after the refusal must not start a replay.
    receive(net.instance, StageAttacksNotice{});
    EXPECT_THAT(takeToasts(), ElementsAre(red("battleHeroKilled"_key), red("battleDataError"_key)));
    EXPECT_EQ(takePosts().size(), 2u);
    EXPECT_THAT(takeCalls(), IsEmpty());
}

TEST_F(CampaignReplies, OnlyProgressThatNewlyReachesTheFoughtStageAdvancesTheMap) {
    campaign.mapId = 2;
    campaign.stageNumber = 3;
    // The fought stage is stage 3 of map 2 in chapter 4. The first row names chapter 5, and the
    // next two have an index outside the entries. The fourth reaches the stage, and the fifth
    // repeats it, so it is no longer new.
    for (const auto& [notice, advances] : {std::pair{StageProgressNotice{0, 1, 5, 2, 3}, false},
                                           {{200, 1, 4, 2, 3}, false},
                                           {{-1, 1, 4, 2, 3}, false},
                                           {{0, 1, 4, 2, 3}, true},
                                           {{0, 1, 4, 2, 3, 9}, false}}) {
        receive(notice);
        EXPECT_EQ(std::exchange(campaign.mapAdvanced, false), advances);
    }
    // The repeated notice did not advance the map, but its stage count was still stored.
    EXPECT_EQ(battle.progress.entries[0].stageCount, 9);
}

TEST_F(CampaignReplies, ProgressComesInPagesKeepsItsAwardsAndEndsWithTheLogin) {
    // A page holds twenty entries, so the second one of page 9 lands at 9 * 20 + 1 = 181. Page 10
    // would begin at 200, past the end, and is ignored like -1.
    for (const int page : {0, 9, 10, -1})
        receive(StageProgressPageNotice{page, {{{1, 4, 1}, {2, 4, 2}}}});
    // Chapter 4 and map 2 match the second entry, so its award is marked as taken and the first
    // keeps -1.
    receive(PassedAwardReply{kSuccess, 4, 2});
    EXPECT_EQ(battle.progress.entries[181].id, 2);
    EXPECT_EQ(battle.progress.entries[0].awardState, -1);
    EXPECT_EQ(battle.progress.entries[1].awardState, StageProgress::kAwardTaken);

    net.clearAll();
    EXPECT_TRUE(battle.progress.used().empty());
    EXPECT_FALSE(campaign.chapterMap);
}

TEST_F(CampaignReplies, ASweepReportsEachRunAndStopsWhenTheBagIsFull) {
    receive(SweepInfoNotice{{4, 2, 3, 5, 1}, 40});
    // The fourth figure is kept one higher than it was sent: 5 becomes 6.
    EXPECT_EQ(battle.sweep.running, (SweepPlan{4, 2, 3, 6, 1}));

    const auto& runsLeft = payloadOf<IntPayload>(notify::kUpdateSweepRight);
    receive(SweepResultNotice{{3, 10, {}}, 20});
    // Brings two runs at once, which with the one before makes three results. It has no cooldown
    // of its own, so the 20 stays, and the last run told of is number 1.
    receive(SweepQuickNotice{{{2, 10, {}}, {1, 10, {}}}});
    EXPECT_EQ(battle.sweep.stageResults.size(), 3u);
    EXPECT_EQ(battle.sweep.cooldown, 20);
    EXPECT_EQ(runsLeft.value().value, 1);

    // The client answers the server's notice with a cancel request of its own and tells the player
    // that the bag is full.
    receive(SweepCancelNotice{});
    EXPECT_THAT(sent.ids(), ElementsAre(SweepCancelRequest::kId));
    EXPECT_THAT(takeToasts(), ElementsAre(red("Cmn_BagFull"_key)));

    receive(SweepInfoNotice{{4, 2, 3, 0, 1}, 20});
    EXPECT_TRUE(battle.sweep.stageResults.empty()) << "a sweep told anew reports from its own first run";

    // Same notification as `runsLeft` but another payload type, so the two observers don't mix.
    // The star challenge's runs go to a list of their own.
    const auto& floor = payloadOf<SweepResult>(notify::kUpdateSweepRight);
    receive(FulongSweepReply{kSuccess, {1, 2, 3}});
    EXPECT_THAT(battle.sweep.starChallengeResults, ElementsAre(floor.value().run));
}

} // namespace
} // namespace game
