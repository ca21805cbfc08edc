// The campaign's screens on a scene of their own, in states that the stand-in servers do not bring about.
#include "data/player/GamePlayNetController.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Slider.h"
#include "features/city/guide/GuideFunctionController.h"
#include "journeys/CampaignSteps.h"
#include "protocol/community/StarChallengeMessages.h"
#include "screens/battle/campaign/PassAwardPanel.h"
#include "screens/battle/campaign/SweepPrompt.h"
#include "screens/battle/results/ResultPanels.h"
#include "screens/battle/sweep/BattleOnhook.h"
#include "support/Styles.h"

namespace support {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::IsSupersetOf;

// Logs in for real, so that the player's data is loaded, and then pushes an empty scene on which a
// test shows one screen at a time. The tests write the state a screen reads directly into the
// battle controller, before that screen is created.
struct CampaignScreens : Journey {
    CampaignScreens() {
        logIn("veteran");
        run(3);
        Director::instance().pushScene(scene);
        step();
        // Set after the login, and matches the chapter 4 that the tests pass to the screens they
        // create.
        battle.currentSceneId = 4;
    }

    template <class T>
    Ptr<T> show(Ptr<T> screen) {
        // The screen before is taken off first, so finders see only the new one. Do not use
        // references to the old screen's nodes after this call.
        scene->removeAllChildren();
        scene->addChild(screen);
        // One frame has to pass before the new screen is looked at or tapped.
        step();
        return screen;
    }

    static Finder taunt() { return picture("ui_battle_talkback.png"); }

    // Bound before the constructor's body runs, and so before the login, which therefore has to
    // fill this same controller and not replace it.
    BattleController& battle = battleController();
    Ptr<Scene> scene = make<Scene>();
};

TEST_F(CampaignScreens, OnlyAWinOverTheCurrentEnemyMovesTheStageMapOn) {
    battle.progress.entries[0].stageReached = 1;
    battle.campaign.mapId = 1;
    battle.campaign.stageEnemies = {{400101, 2001}, {400102, 2002}, {400103, 2003}};
    // The last argument is the index of the current enemy, counted from 0. With 1, enemies 1 and 2
    // stand on the map and the third is still hidden.
    const auto map = show(BattleMap::create(4, 1, 1));
    // Ends a battle without playing one: it sets the outcome where the map reads it, then shows
    // the map's buttons again as after a fight.
    const auto endBattle = [&](protocol::BattleOutcome outcome) {
        battle.script.stageResult.header.outcome = outcome;
        map->showButton(true);
    };
    screenshot("stage-map-midway");
    EXPECT_FALSE(sees(enemy(3)));

    tap(enemy(1));
    screenshot("sweep-prompt");
    // Enemy 1 is already beaten, so tapping it opens a prompt with a choice. Enemy 2 is the
    // current one and is fought without a prompt.
    tap(caption("onhookBattle"_key));
    endBattle(protocol::BattleOutcome::Won);
    EXPECT_FALSE(sees(enemy(3))) << "an earlier enemy was fought again";

    tap(enemy(2));
    // A loss must leave the taunt where it was and keep the third enemy hidden.
    endBattle(protocol::BattleOutcome::Lost);
    EXPECT_TRUE(sees(taunt().in(enemy(2))));
    EXPECT_FALSE(sees(enemy(3)));

    tap(enemy(2));
    endBattle(protocol::BattleOutcome::Won);
    EXPECT_TRUE(sees(taunt().in(enemy(3))));
    // The taunt has moved and not been copied: enemy 2 no longer has one.
    EXPECT_EQ(taunt().all().size(), 1u);

    // Index 20 lies beyond the three enemies, which reads as a map where all are beaten: three
    // buttons, and nobody left to taunt.
    show(BattleMap::create(4, 1, 20));
    EXPECT_EQ(node<EnemyButton>().all().size(), 3u) << "the server's index may lie past the list";
    EXPECT_FALSE(sees(taunt()));
}

TEST_F(CampaignScreens, TheTutorialPointsAtTheHeroDungeonAndThenAtItsFirstHero) {
    GuideFunctionController::getInstance().eliteMissionStep = EliteMissionStep::Touched;
    const Finder arrow = picture("main_guide_arrow.png");
    show(make<Sandtable>(4, *CampaignLayout::ofChapter(4)));
    post(notify::kSandTableEnterRoom, IntPayload(3));
    // The same notification twice must not put a second dungeon 3 on the map.
    post(notify::kSandTableEnterRoom, IntPayload(3));
    EXPECT_EQ(dungeon(3).all().size(), 1u);
    EXPECT_FALSE(sees(dungeon(4)));
    EXPECT_LT(locate(arrow).x, locate(dungeon(kHeroMapId)).x);
    screenshot("chapter-map-tutorial");
    // A tap away from the dungeons is enough to dismiss the arrow.
    tap(Vec2(400, 20));
    EXPECT_FALSE(sees(arrow));

    battle.campaign.chapterId = 4;
    battle.campaign.mapId = kHeroMapId;
    // The heroes differ in their last value. The first can be fought, while the third, with -1,
    // answers a tap with the toast for a locked enemy.
    battle.campaign.heroEnemies = {{410001, 2004, 2}, {410002, 2008, 1}, {410003, 255, -1}};
    battle.campaign.createBattleMap(-1);
    EXPECT_GT(locate(arrow).x, locate(enemy(1)).x);
    screenshot("hero-map-tutorial");
    EXPECT_EQ(waitFor(picture("battlemap_4_100_1.png")).color(), kWhite);
    EXPECT_EQ(waitFor(picture("battlemap_4_100_2.png")).color(), ui::kGreyedOut);
    tap(enemy(3));
    waitForToast("battleMonsterLock"_key);

    // Without vim even the open hero is turned away, with a toast of its own.
    playerState().baseInfo.vim = 0;
    tap(enemy(1));
    waitForToast("battleVimUnEnoughMoney"_key);
}

TEST_F(CampaignScreens, TheSweepsRunsFollowTheVimAndItsReportsSumTheMoney) {
    // Both kinds of vim count together: 7 + 8 = 15, which at 5 a run gives the 3 runs and the cost
    // of 15 expected below.
    playerState().baseInfo.vim = 7;
    playerState().getCharacterPlayer()->attrib.secondVim = 8;
    show(BattleOnhook::create());
    EXPECT_THAT(wordsOf(anyCaption()), IsSupersetOf({"3", "15", "Vim: 7+8"}));
    playerState().baseInfo.vim = 32;
    post(notify::kUpdateSweepVim);
    // There is now vim for (32 + 8) / 5 = 8 runs, but the number chosen stays at 3 until the knob
    // is dragged.
    EXPECT_TRUE(sees(caption("3")));
    dragBy(picture("ui_guaji_ladong.png"), {200, 0});
    EXPECT_THAT(wordsOf(anyCaption()), IsSupersetOf({"8", "40"}));

    // Drops of item 832 are shown as Silver and summed, here 5 + 6 = 11. A slot with the id -1 and
    // one with a count of 0 stand among them to be passed over.
    battle.sweep.stageResults = {{2, 40, {{832, 5}, {676, 2}, {832, 6}, {-1, 1}, {677, 0}}},
                                 {1, 41, {{676, 1}, {677, 1}, {678, 1}, {772, 1}, {773, 1}}}};
    post(notify::kUpdateSweepLeft);
    step();
    screenshot("sweep-many-drops");
    EXPECT_THAT(wordsOf(captionWith("Silver")), ElementsAre("  Silver: 11"));
    // A single match is asked for, so a further line for the same item, such as one with X0, would
    // fail the test.
    EXPECT_THAT(wordsOf(captionWith("Honey Cake")), ElementsAre("  Honey Cake X1"));
}

TEST_F(CampaignScreens, AStarChallengeSweepAsksForTenFloorsLessAndTotalsItsRuns) {
    // A best floor of 19 is one short of what a sweep needs, so the screen names the minimum
    // instead of starting.
    show(BattleOnhook::createFulong(19));
    tap(caption("onhookSweep"_key));
    EXPECT_TRUE(sees(caption("onhookStartMin"_key)));

    show(BattleOnhook::createFulong(37));
    EXPECT_TRUE(sees(caption("Sweep up to floor 20")));
    tap(caption("onhookSweep"_key));
    step();
    const auto requests = server.received<protocol::FulongSweepRequest>();
    ASSERT_EQ(requests.size(), 1u);
    // Ten floors below the best floor: 37 - 10 = 27.
    EXPECT_EQ(requests[0].floor, 27);

    // The replies add up to 100 + 50 = 150 EXP. The second one's -1 for money must count as
    // nothing, so Silver stays at 30 and does not fall to 29.
    for (const protocol::SFulongSweepResult run : {protocol::SFulongSweepResult{100, 30, 2, 676}, {50, -1, 0}})
        server.send("veteran", protocol::encode(protocol::FulongSweepReply{.result = 1, .run = run}));
    waitFor(caption("EXP: 150"));
    EXPECT_TRUE(sees(caption("Silver: 30")));
    screenshot("sweep-star-challenge");
}

TEST_F(CampaignScreens, AStarChallengeSweepStartsOnlyFromABestFloorOfTwentyWhateverTheFloorReached) {
    // Pairs the best floor with the floor reached now. Only the first may decide: 19 stays shut
    // even at floor 12, and 20 is open even at floor 1.
    const struct {
        int bestFloor;
        uint32_t floor;
        bool live;
    } cases[] = {{1, 1, false}, {19, 1, false}, {19, 2, false}, {19, 12, false},
                 {20, 1, true}, {20, 2, true},  {37, 12, true}};
    for (const auto& [bestFloor, floor, live] : cases) {
        // Set before the screen is created, so the button is judged with this floor already in
        // place.
        battle.starChallenge.difficultyOffer.floor = floor;
        show(BattleOnhook::createFulong(bestFloor));
        const auto& start = static_cast<MenuItem&>(waitFor(node<MenuItem>().holding(caption("onhookSweep"_key))));
        EXPECT_EQ(start.isEnabled(), live) << "best floor " << bestFloor << ", floor " << floor;
        if (bestFloor == 19 && floor == 2)
            screenshot("sweep-star-challenge-too-low");
    }
}

TEST_F(CampaignScreens, EveryResultHasAWayOut) {
    // The panels use pictures from the battle's sheet, so the handle stays in scope for as long as
    // they are shown.
    const SheetHandle sheet("gamemap/battle/battle_public.plist");
    int closed = 0;
    // Counts the closings across the panels below. The first panel is only looked at; the full
    // bag, the loss and the boss add one each, which makes 3.
    const ResultPanels::Actions actions{.close = [&] { ++closed; }};
    protocol::StageResult result{.header = {protocol::BattleOutcome::Won}, .experience = 75};

    show(ResultPanels::stage(result, actions));
    EXPECT_TRUE(sees(picture("ui_battle_notrophy.png")));
    EXPECT_EQ(caption("EXP +75").all().size(), 3u) << "the hero and both pets get it all";

    result.money = 1001;
    result.bagFull = 1;
    // The second slot has the id -1, and the words looked for leave out its 9. The last id is far
    // outside the others, and its "+4" has to show all the same.
    result.dropIds = {676, -1, 772, 999999};
    result.dropCounts = {2, 9, 3, 4};
    show(ResultPanels::stage(result, actions));
    screenshot("win-with-a-full-bag");
    EXPECT_THAT(wordsOf(anyCaption().in(picture("ui_battle_trophybg.png"))), IsSupersetOf({"1001", "+2", "+3", "+4"}));
    EXPECT_TRUE(sees(caption("battleBagFull"_key)));
    tap(caption("Cmn_OK"_key));

    // A value that is neither Won nor Lost must still open a panel that an OK can close.
    result.header.outcome = protocol::BattleOutcome{7};
    show(ResultPanels::stage(result, actions));
    screenshot("lose-at-a-high-level");
    tap(caption("Cmn_OK"_key));

    // The money is still 1001. Doubled, it shows as two halves by whole-number division, 1001 / 2
    // = 500, hence "500+500".
    result.doubled = 1;
    show(ResultPanels::boss(result, actions.close));
    screenshot("boss-result-doubled");
    EXPECT_TRUE(sees(caption("500+500")));
    tap(caption("bossGetAward"_key));
    EXPECT_EQ(closed, 3);
}

TEST_F(CampaignScreens, EveryWordOfTheCampaignsScreensCarriesTheCaptionsOutlineAndEveryButtonGreysWhenHeld) {
    const SheetHandle sheet("gamemap/battle/battle_public.plist");
    // The state for the whole table is set here, before any screen is opened, because the screens
    // read the controller when they are created.
    battle.progress.entries[0].stageReached = 1;
    battle.campaign.mapId = 1;
    battle.campaign.stageEnemies = {{400101, 2001}, {400102, 2002}};
    battle.campaign.heroEnemies = {{410001, 2004, 2}, {410002, 2008, 1}};
    battle.sweep.stageResults = {{2, 40, {{832, 5}, {676, 2}, {-1, 0}, {-1, 0}, {-1, 0}}}};
    battle.sweep.starChallengeResults = {{100, 30, 2, 676}};
    const protocol::StageResult won{.header = {protocol::BattleOutcome::Won},
                                    .experience = 75,
                                    .money = 1001,
                                    .bagFull = 1,
                                    .dropIds = {676, -1, 772, -1},
                                    .dropCounts = {2, 0, 3, 0}};
    const protocol::StageResult lost{.header = {protocol::BattleOutcome::Lost}};
    // The same award as the win, with only the doubling added, so its 1001 again reads "500+500".
    protocol::StageResult boss = won;
    boss.doubled = 1;
    const ResultPanels::Actions actions{.close = [] {}};
    // Built from the cost and the text as the button joins them, so the check follows the price.
    const std::string resetCaption = format("%d%s", battle.campaign.heroResetCost(), text("battleGlodResetHero"_key));

    // Holds functions and not screens, so a screen is created only when its turn comes and the one
    // before it is then replaced.
    const struct {
        const char* screen;
        std::function<Ptr<Node>()> open;
        /// Among its words, and the pale captions among those.
        std::vector<std::string> words, pale;
        // For a screen whose content cannot be checked by words. Null means that no picture is
        // looked for.
        const char* picture = nullptr;
    } screens[] = {
        {"the pass award",
         [] { return make<PassAwardPanel>(4, [] {}); },
         {text("battleSandtableDesc"_key), text("battleSandtablePassed"_key), text("battleArenaCurrAward"_key),
          text("Cmn_Gold"_key) + "X2"},
         {text("battleSandtableAward"_key)}},
        {"the stage map", [] { return BattleMap::create(4, 1, 1); }, {}, {}, "ui_battle_talkback.png"},
        {"the hero map", [] { return BattleMap::create(4, kHeroMapId, -1); }, {resetCaption}, {resetCaption}},
        {"the sweep prompt",
         [] { return make<SweepPrompt>(2001, SweepPrompt::Choices{}); },
         {text("onhookDrop"_key)},
         {text("onhookSweep"_key), text("onhookBattle"_key)}},
        {"the stage sweep",
         [] { return BattleOnhook::create(); },
         {text("onhookCount"_key), text("onhookUseVim"_key), text("onhookAutoSell"_key), "  Silver: 5"},
         {text("onhookSweep"_key), text("onhookBuyVim"_key)}},
        {"the star challenge's sweep",
         [] {
             auto sweep = BattleOnhook::createFulong(37);
             // Posted once the sweep screen exists, so that it is there to hear the notification
             // and write its "EXP: 100" line.
             post(notify::kUpdateSweepLeft);
             return sweep;
         },
         {"Sweep up to floor 20", "  EXP: 100"},
         {text("onhookSweep"_key)}},
        {"the win panel",
         [&] { return ResultPanels::stage(won, actions); },
         {"1001", "+2", text("battleBagFull"_key)},
         {text("Cmn_OK"_key)}},
        {"the lose panel",
         [&] { return ResultPanels::stage(lost, actions); },
         {text("battleLoseDesc"_key), text("battleLoseRole"_key), text("battleLoseHoroscope"_key)},
         {text("Cmn_OK"_key)}},
        {"the boss's result",
         [&] { return ResultPanels::boss(boss, actions.close); },
         {text("bossHurt"_key), "500+500", text("bossDoubleAward"_key)},
         {text("bossGetAward"_key)}},
    };
    for (const auto& each : screens) {
        const Ptr<Node> screen = show(each.open());
        ASSERT_TRUE(screen) << each.screen;
        // Collected once for the screen, then searched for the expected words. The check after the
        // loop covers the outlines of the words the table does not list.
        const std::vector<OutlinedWords> shown = shownOutlines(*screen);
        for (const std::string& words : each.words)
            EXPECT_THAT(shown, Contains(Field(&OutlinedWords::words, words))) << each.screen;
        EXPECT_THAT(outlinesAmiss(*screen), IsEmpty()) << each.screen;
        // The cast needs these captions to be TextViewFT nodes, so list only words that are drawn
        // as such.
        for (const std::string& words : each.pale)
            EXPECT_EQ(static_cast<TextViewFT&>(waitFor(caption(words))).style().color, ui::kCream)
                << words << " on " << each.screen;
        EXPECT_THAT(heldTintsAmiss(*screen), IsEmpty()) << each.screen;
        if (each.picture) {
            EXPECT_TRUE(sees(picture(each.picture))) << each.screen;
        }
    }
}

} // namespace
} // namespace support
