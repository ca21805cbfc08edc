/*
 * Plays the world boss raid from its HUD icon to the way back into town. The server's clock is set
 * against one fixed opening, so a test can stand before, within or after the raid, and can move on
 * while the player is in the boss city. The fixture's steps enter the city, fight one battle and
 * check the return; between them a test may alter the raid on the server, to add a rival or weaken
 * the boss. The last two tests look only at layout, whether the boss and its name can be seen in
 * full.
 */
#include "data/player/GamePlayNetController.h"
#include "devserver/features/battle/WorldBoss.h"
#include "journeys/BossSteps.h"
#include "journeys/CampaignSteps.h"
#include "journeys/HudSteps.h"
#include "protocol/community/WorldBossMessages.h"
#include "screens/activities/boss/BossFinish.h"
#include "screens/activities/boss/BossTimer.h"

namespace support {
namespace {

using namespace std::chrono_literals;
using devserver::BossRaid;

/// The HUD's columns of icons keep to this far from either edge.
constexpr float kHudMargin = 80;
// A Monday, at 14:00 in the server's time. A test that adds two days to it meets a different boss.
constexpr std::chrono::sys_seconds kOpening = std::chrono::sys_days(2024y / 6 / 3) + 14h;

struct WorldBossJourney : Journey {
    // The raid is passed by reference for the length of the call. What a test needs later it
    // copies out, as the first one does with the full hit points.
    void editRaid(const std::function<void(BossRaid&)>& edit) {
        server.withRealm([&](devserver::Realm& realm) { edit(realm.state<BossRaid>()); });
    }

    static Finder boardArrow() { return picture("ui_shijieboss_tanchusanjiao.png"); }

    // Fits only a player who has not yet attacked in this raid, because the board must show no
    // rank. The board starts off the screen, and the arrow brings it in.
    void enterBossCity() {
        tap(hudIcon(FunctionId::WorldBoss));
        waitFor<BossHud>();
        EXPECT_FALSE(sees(caption("Your rank: --"))) << "the board waits off the screen";
        tap(boardArrow());
        locate(caption("Your rank: --"));
    }

    /// Taps the boss, skips to the end of the replay and collects.
    void attack() {
        attackBoss(*this);
        run(2);
        screenshot("boss-battle");
        skipToTheBossResult(*this);
        screenshot("boss-battle-result");
        tap(collectButton());
        waitGone(node<Battle>());
    }

    void expectToBeBackInTown() {
        // Leaving the boss city comes first and the town appears after it, so the HUD and the city
        // are awaited before the scene is read.
        waitUntil([] { return !battleController().isInBossCity(); }, "the way back");
        waitFor(hudIcon(FunctionId::Vip));
        waitForCity();
        EXPECT_EQ(battleController().currentSceneId, 4);
        EXPECT_FALSE(sees(node<BossHud>()));
    }

    static Finder reviveButton() { return picture("main_accelerate.png").in(node<BossTimer>()); }
};

TEST_F(WorldBossJourney, APlayerFightsRevivesForGoldKillsTheBossAndReturns) {
    server.setServerTime(kOpening + 6min);
    logIn("veteran");
    int fullHp = 0;
    editRaid([&](BossRaid& raid) {
        fullHp = raid.boss.fullHp;
        // The rival's damage and the boss's loss are the same quarter, so the board and the life
        // bar agree. With 1000 hit points, that is 250 for the rival, 750 left and a share of
        // 25.00%.
        raid.raiders[100] = {"Maple", static_cast<uint32_t>(fullHp / 4)};
        raid.boss.hp -= fullHp / 4;
    });
    enterBossCity();
    EXPECT_TRUE(sees(caption("25.00%")));
    EXPECT_FALSE(sees(hudIcon(FunctionId::WorldBoss)));
    const std::pair<Finder, Color> plainLabels[] = {
        {caption("bossHurtRank"_key), kWhite},
        {caption(game::format("%d/%d", fullHp * 3 / 4, fullHp)), kWhite},
        {captionWith(text("bossDouble"_key)), kGreen},
    };
    for (const auto& [label, color] : plainLabels) {
        const TextStyle& style = static_cast<TextViewFT&>(waitFor(label)).style();
        EXPECT_EQ(style.color, color) << label.description();
        EXPECT_EQ(style.stroke.size, 0) << label.description();
    }
    screenshot("boss-city");

    attack();
    // The server's own report of the battle gives what the boss has left, so the caption is
    // checked against the real outcome and not an estimate.
    const int hp = server.lastBattle("veteran").finalHp.at(13);
    EXPECT_LT(hp, fullHp * 3 / 4);
    waitFor(caption(game::format("%d/%d", hp, fullHp)));
    // The rival's quarter of the boss is more than this one battle took, which leaves the player
    // second.
    EXPECT_TRUE(sees(caption("2:Aldric")));
    EXPECT_TRUE(sees(captionWith(text("bossDouble"_key))));
    waitFor(reviveButton());
    run(1);
    screenshot("boss-reviving");

    // Read before the revival, whose price of 5 is then checked as a difference.
    const uint32_t gold = playerState().getGold();
    tap(reviveButton());
    waitFor(caption("bossRevive"_key));
    screenshot("boss-revive-question");
    tap(caption("Cmn_OK"_key));
    waitGone(node<BossTimer>());
    EXPECT_EQ(playerState().getGold(), gold - 5);

    tap(caption("bossTouchHide"_key));
    tap(boardArrow());
    // Leaves the boss so weak that the next battle is the last one.
    editRaid([](BossRaid& raid) { raid.boss.hp = 500; });
    attack();
    waitFor(picture("ui_shijieboss_zuizhongjisha.png"));
    // Only these words have to be there; further captions of the panel do not matter.
    EXPECT_THAT(wordsOf(anyCaption().in(node<BossFinish>())), testing::IsSupersetOf({"No. 2 ", "20000", "Aldric"}));
    EXPECT_FALSE(sees(node<BossTimer>()));
    run(1);
    screenshot("boss-killed");

    tap(caption("bossGetAward"_key));
    expectToBeBackInTown();
    // The raid's time is not up yet, but with the boss dead the icon goes all the same.
    EXPECT_FALSE(sees(hudIcon(FunctionId::WorldBoss)));
}

TEST_F(WorldBossJourney, AutomaticAttacksWaitForTheOpeningAndGoOnUntilTheTimeIsUp) {
    server.setServerTime(kOpening - 50s);
    logIn("veteran");
    // The icon counts down to the opening, and the wait catches it at 40, on the way down from at
    // most 50.
    EXPECT_EQ(static_cast<TextViewFT&>(waitFor(caption("40").in(hudIcon(FunctionId::WorldBoss)))).style().fontSize, 17);
    screenshot("boss-icon");
    enterBossCity();
    const Finder box = picture("main_check_box_0_off.png").in(node<BossHud>());
    // Refused before the opening, the box must stay off. The same finder, which looks for the
    // picture of an empty box, is used again afterwards.
    tap(box);
    waitForToast("bossUnstart"_key);

    server.setServerTime(kOpening);
    // Lets the client run once under the new time before the box is tapped again.
    step();
    tap(box);
    // Counts the requests that reached the server: one from the tick, a second after the paid
    // revival, a third after the full wait, which needs the longer patience of 70.
    const auto attacks = [&] { return server.received<protocol::WorldBossAutoBattleRequest>().size(); };
    waitFor(caption("1:Aldric"));
    EXPECT_EQ(attacks(), 1u);
    tap(reviveButton());
    tap(caption("Cmn_OK"_key));
    waitUntil([&] { return attacks() == 2; }, "the attack after the paid revival");
    waitUntil([&] { return attacks() == 3; }, "the attack after the wait", 70);
    // The time runs out while the player waits to revive, with the next automatic attack still to
    // come. The count at the end shows that it was not sent.
    waitFor<BossTimer>();

    server.setServerTime(kOpening + 90min);
    waitFor(caption("bossTimeOut"_key));
    run(3);
    screenshot("boss-time-out");
    tap(caption("Cmn_OK"_key));
    expectToBeBackInTown();
    EXPECT_EQ(attacks(), 3u);
}

TEST_F(WorldBossJourney, TheBackButtonLeavesAndTheIconLeadsInAgain) {
    server.setServerTime(kOpening);
    logIn("veteran");
    enterBossCity();
    tap(leaveButton());
    expectToBeBackInTown();
    // No attack was made in between, so the board still has no rank, as enterBossCity requires.
    enterBossCity();
}

TEST_F(WorldBossJourney, ABossStandsClearOfItsBoardWithItsWholeName) {
    server.setServerTime(kOpening + std::chrono::days(2));
    logIn("veteran");
    tap(hudIcon(FunctionId::WorldBoss));
    waitFor<BossHud>();
    const Finder name = caption("Boss: Rime Fang").in(worldBoss());
    // The name is searched for first, as its box can only be read once it is found. A name cut off
    // at the right edge does not fit.
    const auto nameFits = [&] { return sees(name) && name.find()->worldBox().right() <= kDesignSize.width; };
    // Each tap sends the player walking and moves the view on. It stops once the whole name fits,
    // or after eight walks, when the last check fails.
    for (int walks = 0; walks < 8 && !nameFits(); ++walks) {
        tap({560, 120});
        run(1);
    }
    run(2);
    screenshot("boss-city-rime-fang");
    EXPECT_TRUE(nameFits());
}

TEST_F(WorldBossJourney, BeforeTheOpeningTheBossStandsInTheFirstViewWithItsWholeNameClearOfTheHud) {
    // Until the opening nobody walks past the middle of the view, so the view stays where it begins.
    server.setServerTime(kOpening - 1min);
    logIn("veteran");
    tap(hudIcon(FunctionId::WorldBoss));
    waitFor<BossHud>();
    run(1);
    screenshot("boss-city-waiting");
    const auto& figure = static_cast<const NPC&>(waitFor(worldBoss()));
    // The touch area is given in the figure's own coordinates, so its origin is turned into a
    // point on the screen to compare it with the buttons' boxes.
    const Rect body{figure.toWorld(figure.touchArea().origin()), figure.touchArea().size()};
    const Rect name = waitFor(captionWith(text("battleHeroName"_key)).in(worldBoss())).worldBox();
    // Both boxes must keep 80 from the left and right edges and touch no button. Hidden buttons
    // are passed over.
    for (const auto& [what, box] : {std::pair("the boss", body), std::pair("its name", name)}) {
        EXPECT_GE(box.x, kHudMargin) << what;
        EXPECT_LE(box.right(), kDesignSize.width - kHudMargin) << what;
        for (const Node* button : node<MenuItem>().all())
            EXPECT_FALSE(button->isShown() && button->worldBox().intersects(box)) << what << " under a button";
    }
}

} // namespace
} // namespace support
