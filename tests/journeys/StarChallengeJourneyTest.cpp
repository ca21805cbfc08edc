/*
 * Climbs the star tower through its choice, battle, win, buff, loss and revival panels, against a
 * server whose stored climb the tests edit to reach a state quickly. A usual test edits the climb,
 * logs in, enters the tower and fights by tapping a level box and skipping the replay. Panels are
 * then checked on the screen, while the climb, the gold and the received requests are checked on
 * the server. Checks that a request was not sent, or was sent once, mostly let a second pass first
 * so that a late one would be counted.
 */
#include "data/player/GamePlayNetController.h"
#include "features/battle/BattleController.h"
#include "journeys/HudSteps.h"
#include "protocol/community/StarChallengeMessages.h"
#include "screens/activities/star/Fulong.h"
#include "screens/battle/replay/Battle.h"
#include "screens/battle/sweep/BattleOnhook.h"
#include "screens/workshop/EquipLayer.h"
#include "ui/dialogs/DialogLayer.h"

namespace support {
namespace {

using devserver::Player;
using namespace protocol;

struct StarChallengeJourney : Journey {
    // Changes the climb on the server alone. Tests call it before login, or between fights so that
    // the next battle is computed from the new values.
    void editClimb(const std::function<void(devserver::StarClimb&)>& edit) {
        server.editPlayer("veteran", [&](Player& player) { edit(player.starClimb); });
    }
    // Marks the given number of entries as used today. The date comes from the realm's own clock
    // in its wire form, so the server takes the entries as belonging to the current day. The whole
    // of today is replaced, not just these two values.
    void useResets(int32_t resets) {
        uint32_t date = 0;
        server.withRealm([&](devserver::Realm& realm) { date = devserver::toWire(realm.now()).date; });
        server.editPlayer("veteran", [&](Player& player) { player.today = {.date = date, .starEntries = resets}; });
    }
    // The question is two texts joined into one caption, so both halves must match. It is sought
    // in the dialog only.
    static Finder freeResetQuestion() {
        return caption(text("battleTrueFalse"_key) + text("battleResetFreeAsk"_key)).in(node<DialogLayer>());
    }

    void enterTower() {
        tap(hudIcon(FunctionId::StarChallenge));
        waitFor<Fulong>();
        run(0.5f);
    }

    // The level boxes share one picture and are told apart by position: 200 is the easy one, 400
    // the middle one and 600 the hard one.
    static Finder box(float x) { return picture("ui_function_fulongsi_levelbox.png").nearest(Vec2(x, 190)); }
    static Finder hardBox() { return box(600); }
    static Finder easyBox() { return box(200); }
    // Offers stand 200 apart, so index 0 is sought at x 185, index 1 at 385 and index 2 at 585.
    static Finder buffOffer(int index) {
        return picture("ui_function_fulongsi_buffbackground.png").nearest(Vec2(185 + 200.f * index, 178));
    }
    // Keeps the search inside the tower, because captions such as Cmn_OK also occur in dialogs.
    static Finder inTower(Finder finder) { return finder.in(node<Fulong>()); }

    /// Skips to the end of the replay and waits for the panel that follows it.
    void fight(const Finder& line, const std::string& shot = "") {
        // The tower must be showing its level boxes when this is called. Winning or losing is left
        // to the caller, as both lead back to a panel in the tower.
        tap(line);
        waitFor<Battle>();
        run(1);
        if (!shot.empty())
            screenshot(shot);
        tap(picture("ui_battle_skip.png"));
        waitGone(node<Battle>());
        waitFor<Fulong>();
        run(0.5f);
    }
};

TEST_F(StarChallengeJourney, AClimberWinsBuysABuffLosesRevivesAndLeavesForTheWorkshop) {
    logIn("veteran");
    enterTower();
    waitFor(caption(formatText("battleChooseTitle"_key, 1, 25)));
    screenshot("star-choice");
    // A climber who still stands on the first floor and is not beaten has nothing to reset, so
    // only a toast appears.
    tap(captionWith(text("battleReset"_key)));
    waitForToast("battleNoneedReset"_key);

    fight(hardBox(), "star-battle");
    EXPECT_TRUE(server.lastBattle("veteran").won);
    waitFor(picture("ui_battle_win.png"));
    screenshot("star-win");
    tap(inTower(caption("Cmn_OK"_key)));

    waitFor(buffOffer(2));
    screenshot("star-buffs");
    // The third offer costs nine stars and the win brought three. The client refuses by itself, so
    // the server must see no request.
    tap(buffOffer(2));
    waitForToast("commonMessageFulongStartIsNotEnough"_key);
    EXPECT_TRUE(server.received<FulongChooseBuffRequest>().empty()) << "nine stars are more than three";
    tap(buffOffer(0));
    waitFor(caption(formatText("battleChooseTitle"_key, 2, 25)));
    EXPECT_EQ(server.player("veteran").starClimb.buffsBought, 1);

    // Floor 40 lies beyond the 25 that the title counts, and its battle is one that the veteran
    // loses.
    editClimb([](devserver::StarClimb& climb) { climb.floor = 40; });
    fight(hardBox());
    waitFor(picture("ui_battle_lose.png"));
    screenshot("star-lose");
    tap(captionWith(text("battleReset"_key)));
    waitFor(freeResetQuestion());
    tap(caption("Cmn_CANCEL"_key));

    server.editPlayer("veteran", [](Player& player) { player.gold = 30; });
    // The client keeps its own count of gold, so both sides are set to 30. The revival takes
    // exactly that and leaves 0.
    playerState().baseInfo.gold = 30;
    tap(inTower(caption("battleRevive"_key)));
    waitForToast("battleReviveResult"_key);
    waitFor(hardBox());
    EXPECT_EQ(server.player("veteran").gold, 0u);

    // Revival does not move the climber, so floor 40 beats him a second time.
    fight(hardBox());
    waitFor(picture("ui_battle_lose.png"));
    tap(inTower(picture("main_function_equip.png")));
    waitFor<EquipLayer>();
    EXPECT_FALSE(sees(node<Fulong>()));
    // A count of 3 would mean that the tower still lay between the city and the workshop.
    EXPECT_EQ(director.GetSceneCount(), 2) << "the workshop lies right over the city";
    EXPECT_EQ(server.received<FulongLeaveRequest>().size(), 1u);
    run(1);
    screenshot("star-shortcut-workshop");
}

TEST_F(StarChallengeJourney, TwoQuickTapsOnTheWinPanelsOkGoOnOnce) {
    logIn("veteran");
    enterTower();
    fight(easyBox());
    // The point is found once and kept, so the second tap lands there even if the panel has
    // already gone.
    const Vec2 ok = locate(inTower(caption("Cmn_OK"_key)));
    for (int taps = 0; taps < 2; ++taps) {
        press(ok);
        lift(ok);
    }
    waitFor(caption(formatText("battleChooseTitle"_key, 2, 25)));
    run(1);
    EXPECT_EQ(server.received<FulongWinEnterRequest>().size(), 1u);
}

TEST_F(StarChallengeJourney, ADoubleOrTripleClickOnTheWinPanelsOkGoesOnOnceAndStartsNoFight) {
    logIn("veteran");
    enterTower();
    for (const int clicks : {2, 3}) {
        SCOPED_TRACE(clicks);
        // Read before the fight, so that the title to wait for is one higher: 2 after the first
        // round and 3 after the second.
        const int floor = static_cast<int>(server.player("veteran").starClimb.floor);
        fight(easyBox());
        const size_t wentOn = server.received<FulongWinEnterRequest>().size();
        // Counted after the fight, since choosing its box sends such a request too. Any further
        // one can only come from the clicks on OK.
        const size_t chosen = server.received<FulongChooseDifficultyRequest>().size();
        const Vec2 ok = locate(inTower(caption("Cmn_OK"_key)));
        tapRepeatedly(ok, clicks);
        waitFor(caption(formatText("battleChooseTitle"_key, floor + 1, 25)));
        // Without a box beneath the button, a stray click would hit nothing and the checks below
        // would prove nothing.
        EXPECT_TRUE(waitFor(box(400)).worldBox().contains(ok)) << "the next floor's middle box lies under the OK";
        run(1);
        EXPECT_EQ(server.received<FulongWinEnterRequest>().size(), wentOn + 1);
        EXPECT_EQ(server.received<FulongChooseDifficultyRequest>().size(), chosen) << "no difficulty was chosen";
        EXPECT_FALSE(sees(node<Battle>()));
    }
}

TEST_F(StarChallengeJourney, ADoubleClickOnTheQuitDialogsCancelChoosesNoBoxBeneathIt) {
    logIn("veteran");
    enterTower();
    pressBack();
    const Vec2 cancel = locate(caption("Cmn_CANCEL"_key).in(node<DialogLayer>()));
    // The overlap is what makes this test count: a second click that fell through the closing
    // dialog would choose this box.
    EXPECT_TRUE(waitFor(box(400)).worldBox().contains(cancel)) << "the middle box lies under Cancel";
    tapRepeatedly(cancel, 2);
    run(1);
    EXPECT_FALSE(sees(node<DialogLayer>()));
    EXPECT_TRUE(server.received<FulongChooseDifficultyRequest>().empty()) << "a box was chosen";
    EXPECT_FALSE(sees(node<Battle>()));
}

TEST_F(StarChallengeJourney, ASweepAskedForPastTheFirstFloorSaysWhyItCannotBe) {
    // A best floor of 25 rules out a lack of progress as the reason for the refusal. Only the
    // current floor, 2 instead of 1, stands in the way.
    editClimb([](devserver::StarClimb& climb) { climb = {.floor = 2, .bestFloor = 25, .stars = 3}; });
    logIn("veteran");
    enterTower();
    waitFor(caption(formatText("battleChooseTitle"_key, 2, 25)));
    tap(inTower(picture("ui_function_fulongsi_sweep.png")));
    waitFor<BattleOnhook>();
    tap(caption("onhookSweep"_key));
    waitForToast("onhookStartFirst"_key);
    run(1);
    screenshot("star-sweep-refused");
    EXPECT_TRUE(server.received<FulongSweepRequest>().empty());
}

TEST_F(StarChallengeJourney, EveryPanelCountsTheResetsAlike) {
    logIn("veteran");
    // Builds the button's whole caption, for example the battleReset text followed by "2/3", so a
    // panel that counts differently fails to match.
    const auto resetLeft = [](int left) { return caption(format("%s %d/3", text("battleReset"_key), left)); };
    enterTower();
    waitFor(resetLeft(3));
    editClimb([](devserver::StarClimb& climb) { climb.floor = 40; });
    fight(hardBox());
    waitFor(picture("ui_battle_lose.png"));
    EXPECT_TRUE(sees(resetLeft(3))) << "a lost floor uses no entry";
    tap(captionWith(text("battleReset"_key)));
    tap(caption("Cmn_OK"_key).in(node<DialogLayer>()));
    waitForToast("battleResetResult"_key);
    waitFor(caption(formatText("battleChooseTitle"_key, 1, 25)));
    EXPECT_TRUE(sees(resetLeft(2)));
    // The reset put the climber back on floor 1, so the losing floor has to be set again.
    editClimb([](devserver::StarClimb& climb) { climb.floor = 40; });
    tap(hardBox());
    waitFor<Battle>();
    tap(picture("ui_battle_skip.png"));
    waitFor(picture("ui_battle_lose.png"));
    EXPECT_TRUE(sees(resetLeft(2)));
}

TEST_F(StarChallengeJourney, AVipOfLevelFiveSweepsTheLowerFloors) {
    server.editPlayer("veteran", [](Player& player) { player.vip.level = 5; });
    logIn("veteran");
    enterTower();
    tap(inTower(picture("ui_function_fulongsi_sweep.png")));
    waitFor<BattleOnhook>();
    tap(caption("onhookSweep"_key));
    // Ten floors swept from floor 1 leave the climber on floor 11, although the request names
    // floor 15.
    waitUntil([&] { return server.player("veteran").starClimb.floor == 11; }, "ten floors swept");
    ASSERT_EQ(server.received<FulongSweepRequest>().size(), 1u);
    EXPECT_EQ(server.received<FulongSweepRequest>()[0].floor, 15);
    run(1);
    screenshot("star-sweep");
    tap(picture("main_close_0_normal.png").in(node<BattleOnhook>()));
    waitGone(node<BattleOnhook>());
    waitFor(caption(formatText("battleChooseTitle"_key, 11, 25)));
}

TEST_F(StarChallengeJourney, FiveStarsWinGoldAndTheRankBoardShowsTheClimber) {
    // Four stars already count towards the award, so the single star of an easy win makes the
    // fifth.
    editClimb([](devserver::StarClimb& climb) { climb.awardStars = 4; });
    logIn("veteran");
    enterTower();
    fight(easyBox());
    tap(inTower(caption("Cmn_OK"_key)));
    waitFor(caption(text("battleAwardDesc"_key)));
    screenshot("star-five-stars");
    tap(caption("bossGetAward"_key));
    waitForToast("battleAwardPrompt"_key);

    tap(inTower(picture("main_rank.png")));
    waitFor(picture("gamemap/battle/ui_function_rank_sp.png"));
    // The point is not used. The call is here because it needs the climber's name to be on the
    // board.
    locate(caption(playerState().getMainPlayerNickName()));
    screenshot("star-rank");
    tap(picture("main_close_0_normal.png").in(node<Fulong>()));
    waitFor(hardBox());
    // Starting a battle shows that the closed board no longer keeps taps from the boxes.
    tap(hardBox());
    waitFor<Battle>();
}

TEST_F(StarChallengeJourney, ABeatenClimberIsOfferedARevivalAtTheDoorAndMayStartAgainEvenFromTheFirstFloor) {
    // Being beaten is what allows a reset from floor 1. The same button is refused at the end of
    // the test, once the reset has cleared the mark.
    editClimb([](devserver::StarClimb& climb) { climb.beaten = true; });
    logIn("veteran");
    enterTower();
    waitFor(caption("battleResetDesc"_key));
    screenshot("star-revive");
    tap(captionWith(text("battleReset"_key)));
    waitFor(freeResetQuestion());
    run(0.5f);
    screenshot("star-reset-free");
    tap(caption("Cmn_OK"_key));
    waitForToast("battleResetResult"_key);
    waitFor(caption(formatText("battleChooseTitle"_key, 1, 25)));
    EXPECT_FALSE(server.player("veteran").starClimb.beaten);

    tap(captionWith(text("battleReset"_key)));
    waitForToast("battleNoneedReset"_key);
}

TEST_F(StarChallengeJourney, AResetPastTheDaysFreeOnesAsksForItsGold) {
    editClimb([](devserver::StarClimb& climb) { climb.beaten = true; });
    // All three free entries are used up, so the dialog names a price of 50 instead of asking the
    // free question.
    useResets(3);
    logIn("veteran");
    const uint32_t gold = server.player("veteran").gold;
    enterTower();
    waitFor(caption("battleResetDesc"_key));
    tap(captionWith(text("battleReset"_key)));
    // The space before the 1 is a no-break one, and the caption matches only if it is written that
    // way here too.
    waitFor(caption("Pay 50 Gold to start again from floor\u00A01?").in(node<DialogLayer>()));
    run(0.5f);
    screenshot("star-reset-priced");
    tap(caption("Cmn_OK"_key));
    waitForToast("battleResetResult"_key);
    EXPECT_EQ(server.player("veteran").gold, gold - 50);
}

TEST_F(StarChallengeJourney, ARefusedEntryLeavesTheIconsWorking) {
    logIn("veteran");
    server.refuseNext(FulongEnterRequest::kId, 4);
    tap(hudIcon(FunctionId::StarChallenge));
    waitForToast("commonMessageLevelIsNotEnough"_key);
    // The refusal must release the lock as a success would. Entering right afterwards shows that
    // the icon still answers.
    EXPECT_FALSE(battleController().requestLock);
    enterTower();
}

TEST_F(StarChallengeJourney, ACutConnectionLeadsBackToTheTowerAfterANewLogin) {
    logIn("veteran");
    enterTower();
    cutConnectionAndLogIn("veteran", "star-reconnect");
    // The new login leads to the city and does not reopen the tower, so it has to be entered again
    // by its icon.
    EXPECT_FALSE(sees(node<Fulong>()));
    enterTower();
    waitFor(hardBox());
}

} // namespace
} // namespace support
