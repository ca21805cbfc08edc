/*
 * Plays the arena as a player would, by tapping what is on screen, and compares the captions with
 * the client's state in battleController().arena and with the server's own player records. The
 * tests share one fixture, whose steps enter the arena, find the opponents' cards, answer dialogs
 * and leave again. Entering comes before the other arena steps, because a card is looked up by a
 * name from the client's list of opponents. Some tests first write a standing, a result or a
 * refusal into the server or the client and then look at what the screen makes of it.
 */
#include "data/player/GamePlayNetController.h"
#include "devserver/features/arena/Arena.h"
#include "features/battle/ArenaRules.h"
#include "features/battle/BattleController.h"
#include "journeys/HudSteps.h"
#include "protocol/battle/ArenaServerMessages.h"
#include "protocol/community/ArenaMessages.h"
#include "screens/activities/arena/Arena.h"
#include "screens/battle/formation/Embattle.h"
#include "screens/battle/replay/Battle.h"
#include "ui/dialogs/DialogLayer.h"

namespace support {
namespace {

using game::Arena;
namespace ArenaRules = game::ArenaRules;

// The steps that change the screen return only once the screen they lead to is there, so a test
// can chain them without waits of its own.
struct ArenaJourney : Journey {
    void enterArena() {
        tap(hudIcon(FunctionId::Arena));
        waitFor<Arena>();
        // The name is read from the list when card(0) is called, not while waiting, so the
        // opponents must have reached the client by the time the Arena node shows.
        waitFor(card(0));
    }

    /// Card 0 stands right, and offers the opponent just above the player.
    static Finder card(size_t index) {
        // Copies the name, so a finder goes on looking for the opponent who stood at this index
        // when it was made. Call card again after the list changes, and keep the index within the
        // list.
        const std::string name = battleController().arena.opponents[index].name;
        return node<MenuItem>().holding(caption(name)).in(node<Arena>());
    }
    static Finder inArena(Finder finder) { return finder.in(node<Arena>()); }
    static Finder rankShown(uint32_t rank) { return caption(text("battleArenaCurrRank"_key) + std::to_string(rank)); }

    /// Waits for the dialog that says it, and answers OK.
    void confirm(TextKey words) {
        waitFor(caption(words));
        tap(caption("Cmn_OK"_key).in(node<DialogLayer>()));
        // Dialogs can follow one another with the same OK button, so this one must be gone before
        // the next confirm taps.
        waitGone(caption(words));
    }

    /// Opens the board, finds the player's own row on it, and goes back to the main view.
    void lookAtTheBoard(const std::string& shot = {}) {
        tap(inArena(picture("main_rank.png")));
        waitFor(picture("ui_function_arena_toptitle.png"));
        EXPECT_TRUE(sees(inArena(picture("gamemap/battle/ui_function_rank_sp.png"))));
        EXPECT_TRUE(sees(inArena(caption("Aldric"))));
        if (!shot.empty())
            screenshot(shot);
        tap(inArena(picture("main_close_0_normal.png")));
        waitFor(card(0));
    }

    void leaveArena() {
        tap(inArena(picture("main_back_0.png")));
        waitGone(node<Arena>());
        waitForCity();
    }
};

TEST_F(ArenaJourney, AChallengeWonClimbsTheLadderAndEveryButtonStaysAlive) {
    logIn("veteran");
    // The badge counts the challenges left before the last 15: with 20 left it shows 5, and after
    // one fight 19 - 15 = 4.
    waitFor(caption("5").in(hudIcon(FunctionId::Arena)));
    enterArena();
    // Kept by value, because a win replaces the rank in the client's state and the later checks
    // count from the old one.
    const uint32_t rank = battleController().arena.rank;
    EXPECT_TRUE(sees(rankShown(rank)));
    run(1);
    screenshot("arena");

    // The award is due on the first visit, and its prestige shows at once.
    const uint32_t prestige = server.player("veteran").prestige;
    EXPECT_TRUE(sees(inArena(caption(std::to_string(prestige)))));
    tap(caption("battleArenaGetAward"_key));
    // Matches the countdown only as far as "72:0", so the digits after it may already have moved
    // on.
    waitFor(captionWith(text("battleArenaNextTime"_key) + "72:0"));
    ASSERT_GT(server.player("veteran").prestige, prestige);
    waitFor(inArena(caption(std::to_string(server.player("veteran").prestige))));
    screenshot("arena-award-claimed");

    const std::string rival = battleController().arena.opponents[0].name;
    tap(card(0));
    waitFor<Battle>();
    run(2);
    EXPECT_TRUE(sees(caption(text("embattleAttackValue"_key) + std::to_string(playerState().lineupAttack))))
        << "the fight power of the line-up, as the HUD shows it";
    screenshot("arena-battle");
    // Asked of the server before the replay is skipped, since after a lost fight the winning panel
    // awaited below would not show.
    ASSERT_TRUE(server.lastBattle("veteran").won) << "a rival of level 22 cannot stand against the veteran's team";
    tap(picture("ui_battle_skip.png"));
    waitGone(node<Battle>());
    waitFor(inArena(picture("ui_battle_win.png")));
    run(1);
    screenshot("arena-win");

    tap(inArena(caption("Cmn_OK"_key)));
    waitForToast("battleArenaResultWin"_key);
    // Card 0 is the opponent one place above, so beating them takes over that place: from rank 20,
    // say, to 19.
    waitFor(rankShown(rank - 1));
    EXPECT_NE(battleController().arena.opponents[0].name, rival) << "the one beaten now stands below";
    waitFor(caption("battleArenaFightTime"_key));
    // Reads the cooldown again at each call. A caption built once would name a time that the
    // screen has already counted past.
    const auto cooldownShown = [] { return caption(ArenaRules::countdownText(battleController().arena.cooldown)); };
    const float cooldown = battleController().arena.cooldown;
    EXPECT_TRUE(sees(cooldownShown()));
    run(2);
    // Two seconds have run, and asking for a drop of more than one leaves room for the length of a
    // frame.
    EXPECT_LT(battleController().arena.cooldown, cooldown - 1);
    EXPECT_TRUE(sees(cooldownShown()));
    screenshot("arena-cooling-down");

    const uint32_t gold = server.player("veteran").gold;
    tap(inArena(picture("main_accelerate.png")));
    confirm("battleArenaClearTime"_key);
    // Clearing the cooldown brings two dialogs in turn, the question and then the report of
    // success.
    confirm("battleArenaClearTimeSucceed"_key);
    EXPECT_EQ(server.player("veteran").gold, gold - 10);
    waitFor(caption("battleArenaFightCount"_key));
    EXPECT_FALSE(sees(caption("battleArenaFightTime"_key)));

    lookAtTheBoard("arena-ranks");

    tap(caption("battleArenaEmbattle"_key));
    waitFor<Embattle>();
    tap(picture("main_close_0_normal.png"));
    waitGone(node<Embattle>());
    lookAtTheBoard();

    leaveArena();
    waitFor(caption("4").in(hudIcon(FunctionId::Arena)));
    enterArena();
    EXPECT_TRUE(sees(rankShown(rank - 1)));
}

TEST_F(ArenaJourney, AResultLeftByTheCloseButtonLeavesTheBadgeAChallengeLower) {
    logIn("veteran");
    waitFor(caption("5").in(hudIcon(FunctionId::Arena)));
    enterArena();
    run(0.5);
    tap(card(0));
    waitFor<Battle>();
    run(0.5);
    tap(picture("ui_battle_skip.png"));
    waitFor(inArena(picture("ui_battle_win.png")));
    run(0.5);

    // The result panel is still open here. Its OK is not tapped, and the arena is left by the back
    // button instead.
    leaveArena();
    waitFor(caption("4").in(hudIcon(FunctionId::Arena)));
    // Read before the arena is entered again, so this is the client's own count after the fight.
    // The same check after enterArena covers the count that the entry brings.
    EXPECT_EQ(battleController().arena.challengeCount, 19) << "the copy that decides whether a challenge is paid";
    enterArena();
    EXPECT_EQ(battleController().arena.challengeCount, 19) << "as the server counts it";
}

TEST_F(ArenaJourney, TheScreenShowsTheStandingAsTheServerSendsIt) {
    logIn("veteran");
    const int32_t id = server.player("veteran").dbId;
    server.editPlayer("veteran", [](devserver::Player& player) { player.today.arenaFights = 2; });
    // The standing is changed before the arena is entered, so the first view already has to show
    // it. The player must be on the ladder for findStanding to have one to give.
    server.withRealm([&](devserver::Realm& realm) {
        devserver::ArenaLadder::Standing& standing = *realm.state<devserver::ArenaLadder>().findStanding(id);
        standing.cooldownUntil = realm.now() + std::chrono::seconds(70);
        // The first record has to come out as a line ending in "31!", the second as a line without
        // a number.
        standing.logs = {{"Brannoc", 2, 0, 0, 31}, {"Mireille", 1, 1, 1, 0}};
    });
    enterArena();
    const uint32_t rank = battleController().arena.rank;
    EXPECT_TRUE(sees(rankShown(rank)));
    // The stand-in's award falls by 500 and 5 a rank.
    EXPECT_TRUE(sees(caption(format("%d Silver", 50'000 - rank * 500))));
    // At rank 20, for example, the lines read 40000 Silver and 400 Prestige. Both sums reach zero
    // at rank 100, so the player has to stand above that.
    EXPECT_TRUE(sees(caption(format("%d Prestige", 500 - rank * 5))));
    const float cooldown = battleController().arena.cooldown;
    // Entering takes some seconds off the 70 set on the server, hence the margin of 3.
    EXPECT_NEAR(cooldown, 70, 3);
    EXPECT_TRUE(sees(caption(ArenaRules::countdownText(cooldown))));
    EXPECT_TRUE(sees(caption("Brannoc")));
    EXPECT_TRUE(sees(caption(text("battleArenaPassivityLose"_key) + "31!")));
    EXPECT_TRUE(sees(caption("Mireille")));
    EXPECT_TRUE(sees(caption("battleArenaInitiativeWin2"_key)));
    run(1);
    screenshot("arena-standing");

    run(70);
    waitFor(caption("battleArenaFightCount"_key));
    EXPECT_TRUE(sees(caption("3").in(node<Arena>()))) << "18 challenges left, of which the last 15 are paid";
    leaveArena();
    waitFor(caption("3").in(hudIcon(FunctionId::Arena)));
}

TEST_F(ArenaJourney, TheLosePanelLeadsToTheLineUpAndBackToTheOpponents) {
    logIn("veteran");
    enterArena();
    // Written straight into the client's state, without a fight. No victory is set in it, so
    // showResult opens the losing panel.
    battleController().arena.result = {.money = 800, .experience = 300, .prestige = 5};
    waitFor<Arena>().showResult();
    waitFor(inArena(picture("ui_battle_lose.png")));
    EXPECT_TRUE(sees(inArena(caption("300"))));
    run(1);
    screenshot("arena-lose");

    tap(inArena(picture("main_function_battle_formation.png")));
    waitFor<Embattle>();
    tap(picture("main_close_0_normal.png"));
    waitGone(node<Embattle>());
    // The panel has to be still open after the visit to the line-up, or there would be no OK to
    // tap.
    tap(inArena(caption("Cmn_OK"_key)));
    waitForToast("battleArenaResultLose"_key);
    waitFor(card(0));
}

TEST_F(ArenaJourney, ARefusedEntryLeavesTheIconsWorking) {
    logIn("veteran");
    server.refuseNext(protocol::ArenaEnterRequest::kId, 0);
    tap(hudIcon(FunctionId::Arena));
    waitForToast("warningUnknow"_key);
    EXPECT_FALSE(battleController().requestLock);

    // Now the entry itself is granted and the request after it is refused, so the lock has to be
    // released at this later step too.
    server.refuseNext(protocol::ArenaFirstOpponentsRequest::kId, 0);
    tap(hudIcon(FunctionId::Arena));
    // Receipt at the server shows that the refusal is on its way; the second that runs next lets
    // the client handle it.
    waitUntil([&] { return server.received<protocol::ArenaFirstOpponentsRequest>().size() == 1; }, "the opponents");
    run(1);
    EXPECT_FALSE(battleController().requestLock);
    EXPECT_FALSE(sees(node<Arena>()));

    enterArena();
    leaveArena();
}

TEST_F(ArenaJourney, ACutConnectionInTheArenaLeadsToANewLoginAndBackIn) {
    logIn("veteran");
    enterArena();
    cutConnectionAndLogIn("veteran", "arena-reconnect");
    enterArena();
}

} // namespace
} // namespace support
