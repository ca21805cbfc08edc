/*
 * Plays the campaign from login through the chapter map and a dungeon's stage map into battles,
 * sweeps and awards, against servers that run beside the client. A dungeon needs two connections,
 * to the lobby and then to the instance server, and several tests end by checking that both are
 * closed again. Outcomes are compared in three places: the captions on screen, the client's state,
 * and the requests and player records that the server keeps. Player records are edited before
 * login, so the client starts from the edited values.
 */
#include "data/player/GamePlayNetController.h"
#include "features/battle/playback/OrderPlan.h"
#include "journeys/CampaignSteps.h"
#include "protocol/battle/InstanceMessages.h"
#include "protocol/battle/LobbyMessages.h"
#include "protocol/community/FriendMessages.h"
#include "screens/battle/replay/Battle.h"
#include "screens/battle/results/StagePanels.h"
#include "screens/battle/sweep/BattleOnhook.h"
#include "screens/character/window/CharacterGrowingLayer.h"
#include "screens/city/map/MainMap.h"
#include "screens/city/missions/MissionDialog.h"
#include "screens/city/missions/MissionItem.h"

namespace support {
namespace {

using devserver::Service;

constexpr int kSlimeMission = 120622;

struct Campaign : Journey {
    // Leaves the test on the stage map of that dungeon, with its enemies ready to be tapped. Pass
    // kHeroMapId for the hero dungeon.
    void enter(const std::string& account, int map) {
        logIn(account);
        openChapterMap(*this);
        enterDungeon(*this, map);
    }

    void expectBattleServersLeft() {
        // Connections close some time after the tap that leaves the campaign, so the counts are
        // polled. Their sum is zero only when neither is open.
        waitUntil(
            [&] { return server.connectionCount(Service::Lobby) + server.connectionCount(Service::Instance) == 0; },
            "both battle connections to close");
    }

    void openSweep() {
        tap(enemy(1));
        // The prompt and the sweep screen both carry this caption. Here it opens the screen;
        // tapped again there, it starts the sweep.
        tap(caption("onhookSweep"_key));
        waitFor<BattleOnhook>();
    }

    /// Lets the server's time pass until it has reported that run.
    void awaitRun(int number) {
        waitUntil(
            [&] {
                // The check itself moves the clock, one second each time it is made, so a long run
                // is reported without a real wait of that length.
                clock.advance(std::chrono::seconds(1));
                return sees(caption(formatText("onhookBattleCountResult"_key, number)));
            },
            "a run's report", 3600);
    }

    static Finder ok() { return caption("Cmn_OK"_key); }
};

/// Each seat's hp once the whole script is played.
std::map<int, int> finalHp(const BattleScript& script) {
    std::map<int, FighterState> fighters;
    std::set<int> seats;
    // Both teams go into one map, which works because a seat number belongs to one fighter across
    // the two sides.
    for (const BattleTeam* team : {&script.own, &script.enemy}) {
        for (const protocol::SBatlleRole& fighter : team->fighters) {
            fighters[fighter.seat] = FighterState::atStart(fighter.hp, fighter.anger);
            seats.insert(fighter.seat);
        }
    }
    // The changes have to be applied in the order of the plans, since each builds on the state
    // that the one before left.
    for (const OrderPlan& plan : planBattle(script, seats))
        for (const FighterChange& change : plan.changes())
            fighters[change.seat].apply(change);
    std::map<int, int> hp;
    for (const auto& [seat, state] : fighters)
        hp[seat] = state.hp;
    return hp;
}

TEST_F(Campaign, AKillMissionLeadsFromTheTrackerThroughABattleToItsHandIn) {
    // The mission before it counts as done and this one as accepted, so the tracker has something
    // to lead to from the first moment.
    server.editPlayer("newcomer", [](devserver::Player& player) {
        player.completedMissions = {120621};
        player.missions = {{kSlimeMission}};
    });
    logIn("newcomer");
    const uint32_t moneyBefore = server.player("newcomer").money;
    tap(node<MenuItem>().in(node<MissionItem>()));
    waitFor(picture("ui_sandtable_mission.png").nearest(dungeon(1)));
    EXPECT_FALSE(sees(dungeon(2))) << "it is not open yet";
    EXPECT_TRUE(sees(dungeon(kHeroMapId)));
    screenshot("chapter-map");

    enterDungeon(*this, 1);
    EXPECT_FALSE(sees(enemy(2)));
    screenshot("stage-map");
    tap(enemy(1));
    waitFor<Battle>();
    // A reference into the client's state, still read after the win panel shows. It holds as long
    // as no other battle replaces the script.
    const BattleScript& script = battleController().script;
    EXPECT_GT(script.orders.size(), 15u);

    waitFor<WinPanel>(kBattlePatience);
    for (const auto& [seat, hp] : finalHp(script)) {
        const Role& role = waitFor<Battle>().field().role(seat);
        EXPECT_EQ(role.state().hp, hp) << "seat " << seat;
        // After a win the enemies are down and hidden, while the player's own side still stands.
        EXPECT_EQ(role.isVisible(), !isEnemySeat(seat)) << "seat " << seat;
        if (!isEnemySeat(seat)) {
            // The picture is looked up without a seat, so this check suits a field where one bar
            // is shown. With 30 of 120 hp left, say, its scale would be 0.25.
            const Node& bar = waitFor(picture("ui_battle_hp.png"));
            EXPECT_FLOAT_EQ(bar.scale().x, static_cast<float>(hp) / role.state().maxHp);
        }
    }
    const auto words = wordsOf(anyCaption().in(node<WinPanel>()));
    EXPECT_THAT(words, testing::IsSupersetOf({"Wren", "EXP +40", "60"}));
    EXPECT_EQ(server.player("newcomer").money, moneyBefore + 60);
    // Unused drop slots hold ids that are not positive. Ids of {676, -1, 772, -1} would count as
    // two drops, and so two "+1" captions.
    const auto drops = std::ranges::count_if(script.stageResult.dropIds, [](int id) { return id > 0; });
    EXPECT_EQ(std::ranges::count(words, "+1"), drops);
    waitForToast("3/3");
    screenshot("win-panel");

    tap(ok());
    waitFor(picture("ui_battle_talkback.png").in(enemy(2)));
    EXPECT_FALSE(sees(leaveButton())) << "the tracker takes its corner";
    screenshot("stage-map-mission-done");
    tap(node<MenuItem>().in(node<MissionItem>()));
    waitGone(node<BattleMap>());
    tap(caption("Slime in the Nets").in(node<MissionDialog>()));
    tap(caption("bossGetAward"_key));
    // The hand-in is judged by the server's record, which changes only after the request has
    // arrived, hence the wait.
    waitUntil([&] { return server.player("newcomer").hasCompleted(kSlimeMission); }, "the hand-in");
    expectBattleServersLeft();
}

TEST_F(Campaign, ALostBattleCanBeReplayedAndItsSuggestionToTrainLeadsToTheCharacterWindow) {
    enter("newcomer", kHeroMapId);
    tap(enemy(3));
    waitFor<LosePanel>(kBattlePatience);
    screenshot("lose-panel");
    EXPECT_FALSE(sees(caption("battleLoseEmbattle"_key))) << "too early for the line-up";

    tap(picture("ui_battle_replaybutton_normal.png"));
    // The old panel must go first, or the next wait would be met by it at once and prove nothing
    // about the replay.
    waitGone(node<LosePanel>());
    waitFor<LosePanel>(kBattlePatience);
    tap(ok());
    tap(enemy(3));
    waitFor<LosePanel>(kBattlePatience);

    int asked = 0;
    // Counts how often the character window is asked for. The counter is declared before the
    // subscription, so it outlives the callback that writes to it.
    const Subscription watch = observe(notify::kOpenCharacter, [&] { ++asked; });
    tap(picture("main_function_character.png").in(node<LosePanel>()));
    waitFor<CharacterGrowingLayer>();
    expectBattleServersLeft();
    // Gives a second request time to turn up before the count is checked.
    run(0.5f);
    EXPECT_EQ(asked, 1);
    screenshot("lose-panel-to-character-window");
    tap(picture("main_close_0_normal.png").in(node<CharacterGrowingLayer>()));
    waitFor(node<game::Player>());
    EXPECT_FALSE(sees(node<BattleMap>()));
}

TEST_F(Campaign, ASweepOfThreeReportsEachRun) {
    enter("veteran", 1);
    // A copy from before the sweep, to measure the vim spent against.
    const devserver::Player before = server.player("veteran");
    openSweep();
    screenshot("sweep-ready");
    tap(picture("main_check_box_0_off.png"));
    tap(caption("onhookSweep"_key));
    waitFor(caption("Run 1 is under way..."));
    awaitRun(3);
    screenshot("sweep-done");

    const auto requests = server.received<protocol::SweepBeginRequest>();
    // Has to stop the test when the count is wrong, because the next line reads the first element.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(static_cast<protocol::SweepPlan>(requests[0]), (protocol::SweepPlan{4, 1, 1, 3, 1}));
    // A run costs 5 vim, so three runs cost 15.
    EXPECT_EQ(server.player("veteran").vim, before.vim - 15);
    EXPECT_TRUE(sees(caption(game::format("Vim: %d+0", before.vim - 15))));

    tap(picture("main_close_0_normal.png").in(node<BattleOnhook>()));
    tap(leaveButton());
    expectBattleServersLeft();
    EXPECT_TRUE(server.received<protocol::SweepCancelRequest>().empty()) << "the sweep was over";
}

TEST_F(Campaign, TheSweepKnobFollowsThePaidRunsAndNoRunsCannotBeSwept) {
    server.editPlayer("veteran", [](devserver::Player& player) {
        // Exactly three runs' worth at 5 vim each, which makes the three runs offered also the
        // most that can be chosen.
        player.vim = 3 * 5;
        player.lastVimGrant = 0;
    });
    enter("veteran", 1);
    openSweep();
    const Finder knob = picture("ui_guaji_ladong.png"), track = picture("ui_guaji_ladongtiao.png");
    // Measures both nodes anew at each call. Less than one unit between the knob and the track's
    // right edge counts as the end.
    const auto knobAtTheEnd = [&] { return std::abs(locate(knob).x - waitFor(track).worldBox().right()) < 1; };
    EXPECT_TRUE(knobAtTheEnd()) << "three runs are all that the vim pays for";
    tap(caption("onhookSweep"_key));
    awaitRun(1);
    EXPECT_TRUE(sees(caption("2").in(node<BattleOnhook>())));
    EXPECT_TRUE(knobAtTheEnd()) << "the runs left are paid for";
    screenshot("sweep-paid");

    // Run 2 is not waited for by itself, as the clock simply goes on until the third report shows.
    awaitRun(3);
    screenshot("sweep-none-left");
    tap(caption("onhookSweep"_key));
    waitForToast("battleVimUnEnoughMoney"_key);
    // Still the one request of the first sweep: the tap without vim is answered by the client and
    // sends nothing.
    EXPECT_EQ(server.received<protocol::SweepBeginRequest>().size(), 1u);
}

TEST_F(Campaign, ASweepOfNoRunsAsksForOne) {
    server.editPlayer("veteran", [](devserver::Player& player) {
        // Less than the 5 vim of a single run, so the screen offers 0 runs and the start asks for
        // a number instead.
        player.vim = 3;
        player.lastVimGrant = 0;
    });
    enter("veteran", 1);
    openSweep();
    tap(caption("onhookSweep"_key));
    waitForToast("onhookSweepCount"_key);
    EXPECT_TRUE(server.received<protocol::SweepBeginRequest>().empty());
}

TEST_F(Campaign, ASweepGoesOnAfterANewLoginAndClosingItCancelsIt) {
    enter("veteran", 1);
    openSweep();
    tap(caption("onhookSweep"_key));
    awaitRun(1);

    // The client starts afresh while the server keeps the sweep, so what shows after the login can
    // come only from what the server sends.
    restart();
    logIn("veteran");
    waitFor(caption("Run 1 is under way..."));
    // One of the three runs is done: 2 are left, and they cost 10 vim.
    EXPECT_THAT(wordsOf(anyCaption().in(node<BattleOnhook>())), testing::IsSupersetOf({"2", "10"}));
    screenshot("sweep-resumed");
    // The numbering starts again with the new login, so the sweep's second run is reported as run
    // 1.
    awaitRun(1);

    tap(picture("main_close_0_normal.png").in(node<BattleOnhook>()));
    waitUntil([&] { return server.received<protocol::SweepCancelRequest>().size() == 1; }, "the cancel");
    EXPECT_FALSE(sees(node<BattleOnhook>()));
    EXPECT_FALSE(playerState().idle.inBattle);
}

TEST_F(Campaign, APassAwardIsClaimedOnce) {
    server.editPlayer("veteran", [](devserver::Player& player) {
        // Leaves a single award to claim, that of map 2, by marking the others as taken.
        for (protocol::StageProgress& stage : player.stages)
            stage.awardState = stage.map == 2 ? 0 : stage.kAwardTaken;
    });
    logIn("veteran");
    const uint32_t gold = playerState().getGold();
    openChapterMap(*this);
    screenshot("chapter-map-all-open");
    server.broadcast(protocol::encode(protocol::SystemAnnouncementNotice{"The ferry sails at dusk."}));
    run(2);
    tap(picture("main_function_gift.png").in(node<Sandtable>()));
    waitFor(caption("Whisperwood"));
    screenshot("pass-award");

    tap(caption("battleSandtableAward"_key));
    waitGone(caption("Whisperwood"));
    // Neither a second tap on the award nor a tap on a dungeon behind the open panel may send a
    // request; the counts below check both.
    tap(caption("battleSandtableAward"_key));
    tap(dungeon(1));
    step();
    EXPECT_EQ(server.received<protocol::PassedAwardRequest>().size(), 1u);
    EXPECT_EQ(playerState().getGold(), gold + 2);
    EXPECT_TRUE(server.received<protocol::LobbyCreateRoomRequest>().empty()) << "the panel locks the dungeons";

    tap(picture("main_close_0_normal.png").in(node<Sandtable>()));
    tap(leaveButton());
    waitFor(node<game::Player>());
    expectBattleServersLeft();
}

TEST_F(Campaign, ABattleServerThatNeverAnswersIsGivenUpAndTheNextTryWorks) {
    logIn("veteran");
    // The connection is made but its first request gets no reply, so the client has to give up by
    // itself.
    server.ignoreNext(protocol::LobbyConnectRequest::kId);
    post(game::notify::kAutoMoveToSandTable);
    waitForToast("ConnectServerFailed"_key);
    EXPECT_FALSE(sees(dungeon(1)));
    // The failed connection must be closed, so that the next try starts with a new one.
    EXPECT_EQ(server.connectionCount(Service::Lobby), 0);
    tap(leaveButton());
    waitFor(node<game::Player>());
    openChapterMap(*this);

    // Now the lobby answers and the instance server stays silent, which tests the second of the
    // two connections.
    server.ignoreNext(protocol::InstanceConnectRequest::kId);
    tap(dungeon(1));
    waitForToast("ConnectServerFailed"_key);
    EXPECT_EQ(server.connectionCount(Service::Instance), 0);
    enterDungeon(*this, 1);
}

TEST_F(Campaign, AHeroStaysBeatenUntilTheResetAndARefusalLeavesTheMapAlive) {
    enter("veteran", kHeroMapId);
    // The refusal reaches a request that was really sent, which is why it counts among the two
    // requests below.
    server.refuseNext(protocol::StageBattleRequest::kId, 4);
    tap(enemy(2));
    waitForToast("battleMonsterLock"_key);

    tap(enemy(1));
    waitFor<WinPanel>(kBattlePatience);
    tap(ok());
    tap(enemy(1));
    waitForToast("battleHeroKilled"_key);
    // The refused request and the fight that was won make two. The tap on the beaten hero is
    // turned away in the client.
    EXPECT_EQ(server.received<protocol::StageBattleRequest>().size(), 2u);
    screenshot("hero-map");

    const uint32_t gold = playerState().getGold();
    tap(caption("30g: Reset"));
    waitFor(caption("battleResetHeroDesc"_key));
    run(0.5f);
    screenshot("hero-reset");
    tap(ok());
    // The price rises with each of these resets, from 30 gold to 60, so the new caption also shows
    // that the reset went through.
    waitFor(caption("60g: Reset"));
    EXPECT_EQ(server.player("veteran").gold, gold - 30);
    tap(enemy(1));
    waitFor<Battle>();
}

} // namespace
} // namespace support
