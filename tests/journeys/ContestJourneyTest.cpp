/*
 * Plays the contest through its screens against a test server whose clock each test can set. The
 * clock decides what the contest allows, bets or challenges, and the client's ContestState follows
 * it, so a test that moves the time waits for that state or for the screen before it goes on. Each
 * journey logs in as the veteran, acts by taps and drags, and compares up to three witnesses: what
 * the screen shows, what the client's state holds and what the server received or booked. Stages
 * are tapped at fixed points, which hold only while the table stands where it first opens.
 */
#include "app/text/Words.h"
#include "data/player/GamePlayNetController.h"
#include "features/battle/BattleController.h"
#include "features/login/GameNetCommController.h"
#include "journeys/HudSteps.h"
#include "protocol/community/CrossServerMessages.h"
#include "screens/activities/contest/Cross.h"
#include "screens/activities/contest/CrossGuess.h"
#include "screens/activities/contest/CrossHof.h"
#include "screens/battle/replay/Battle.h"
#include "screens/shop/events/DailyActivity.h"

namespace support {
namespace {

using namespace std::chrono_literals;
using namespace protocol;

/// The stand-in takes bets from eleven and opens the challenges at half past, until half past twelve.
constexpr std::chrono::sys_days kDay = std::chrono::sys_days(2024y / 6 / 3);
// Both lie five minutes after their phase opens, at 11:05 and 11:35, so that no phase changes by
// itself during a short journey.
constexpr std::chrono::sys_seconds kBetting = kDay + 11h + 5min, kChallenges = kDay + 11h + 35min;
/// Where the veteran's table shows stages 1 and 3, which have champions, the first placed higher, and the 50 stage
/// between them, which waits for its first.
constexpr Vec2 kStage1{100, 250}, kStage2{250, 200}, kStage3{400, 250};

// The clock is set as the fixture is built, before any login, so a test finds betting open unless
// it sets another time first.
struct ContestJourney : Journey {
    ContestJourney() { server.setServerTime(kBetting); }
    // Needs the city's HUD with the contest's icon on it, which is there only while the contest
    // runs. The half second lets the new screen go on a little before a caller taps by position.
    void enterContest() {
        tap(hudIcon(FunctionId::CrossServer));
        waitFor<Cross>();
        run(0.5f);
    }
    // Narrows a search to the betting panel. The contest's screen stays beneath it, and a caption
    // or picture found there would take the tap to the wrong place.
    static Finder inGuess(Finder finder) { return finder.in(node<CrossGuess>()); }
    // The client's live state, not the server's. It is fetched anew at each call, so a condition
    // given to waitUntil sees changes as they arrive.
    static ContestState& contest() { return battleController().contest; }
    // Counts by id alone, over everything the server has on record, so a test can show that a kind
    // of request was not sent at all.
    size_t requestsOf(MessageId id) const {
        return std::ranges::count(server.requests(), id, &devserver::ReceivedRequest::id);
    }
};

// Goes through the betting phase in one login: the table by tap and by drag, then a bet of silver,
// then the hall of fame. The order matters, since the check that nothing was asked for must come
// before the panels are opened.
TEST_F(ContestJourney, WhileBettingATapToastsADragScrollsAndABetShowsOnItsRow) {
    logIn("veteran");
    enterContest();
    screenshot("contest-betting");
    EXPECT_FALSE(contest().battlePhase);
    // The same table is kept by reference, so its offset can be read again after the drag.
    const auto& table = static_cast<TableView&>(waitFor(node<TableView>().in(node<Cross>())));
    // The stages stand 150 points apart (100, 250, 400), so an offset of -150 is the table moved
    // left by one stage.
    EXPECT_EQ(table.contentOffset().x, -150) << "the veteran's stage, third from the left";

    tap(kStage3);
    waitForToast("crossGuessTimeWarning"_key);
    // A drag of 300 points to the left that starts and ends at the stages' height. Were its end
    // taken for a tap, it would bring a second toast.
    drag({600, 250}, {300, 250});
    run(1);
    // Further to the left means a smaller offset, hence less than -150.
    EXPECT_LT(table.contentOffset().x, -150);
    // In the betting phase neither the tap nor the drag may reach the server, whether to ask about
    // a champion or to fight him.
    EXPECT_EQ(requestsOf(ChampionInfoRequest::kId) + requestsOf(CrossBattleRequest::kId), 0u);
    EXPECT_TRUE(toasts.empty()) << "a drag is no tap";

    // Copied before the bet, as the base for both the client's and the server's sums below.
    const uint32_t money = server.player("veteran").money;
    tap(picture("ui_cross_guess_button.png"));
    waitFor<CrossGuess>();
    tap(inGuess(caption("crossGuessCant"_key)));
    tap(inGuess(caption("crossGuessMoney"_key)));
    // The frame starts at one lot, so a single press makes the 2 that the next line waits for.
    tap(picture("ui_cross_add_button.png"));
    waitFor(caption("2").in(node<CrossGuess>()));
    // Tapped on purpose while the bet's frame is open: the tap must not reach the panel behind it.
    // The request checked further down still names silver, which proves the same from the server's
    // side.
    tap(inGuess(caption("crossGuessGold"_key)));
    EXPECT_FALSE(sees(caption("crossGuessGoldDesc"_key))) << "the other currency waits until the frame has closed";
    screenshot("contest-bet-frame");
    tap(inGuess(caption("crossGuessEnterBet"_key)));
    // Two lots of 100000.
    waitFor(caption(text("crossGuessBet"_key) + "2"));
    EXPECT_EQ(playerState().getMoney(), money - 200'000) << "the silver shown";
    EXPECT_TRUE(sees(caption(text("crossGuessChampion"_key)).in(node<CrossGuess>())));
    EXPECT_TRUE(sees(caption("crossNull"_key).in(node<CrossGuess>()))) << "the 50 stage";
    EXPECT_FALSE(sees(caption("0").in(node<CrossGuess>()))) << "no level for a champion that is not there";
    screenshot("contest-betting-panel");

    // One request only, although several buttons were tapped: choosing a side, a currency and an
    // amount stays on the client until the bet is entered.
    const auto bets = server.received<GuessBetRequest>();
    ASSERT_EQ(bets.size(), 1u);
    EXPECT_EQ(bets[0].side, BetSide::ChampionLoses);
    EXPECT_EQ(bets[0].currency, BetCurrency::Money);
    EXPECT_EQ(bets[0].amount, 2u);
    // The server's own books must agree with the silver shown: 2 x 100000 less than before.
    EXPECT_EQ(server.player("veteran").money, money - 200'000);
    // The bet was placed on the first tab, stage 0. Its record must carry the name of that stage's
    // champion, and taking the bet must not blank or replace either.
    EXPECT_EQ(contest().betOf(0).name, contest().championOf(0).name) << "the stage keeps its champion";
    tap(picture("main_close_0_normal.png").in(node<CrossGuess>()));
    waitGone(node<CrossGuess>());

    tap(picture("ui_cross_hof_button.png"));
    auto& hall = waitFor<CrossHof>();
    ASSERT_EQ(contest().hallOfFame.size(), 5u);
    screenshot("contest-hall-of-fame");
    const auto& pages = static_cast<SingleDisplayView&>(waitFor(node<SingleDisplayView>().in(node(hall))));
    // A drag of 250 points to the left, enough to turn from page 0 to page 1.
    drag({600, 200}, {350, 200});
    run(1);
    EXPECT_EQ(pages.GetPageIndex(), 1);
    screenshot("contest-hall-of-fame-second-page");
}

// Follows one hero through a whole contest and into the next: a bet in gold, the challenges'
// opening, a won fight, the title, the bets' payment at the close and the afternoon's opening. The
// parts build on each other, as the clock moves on during a single login.
TEST_F(ContestJourney, InTheBattlePhaseAChallengeOfAChampionIsReplayedAndItsResultFreesTheScreen) {
    logIn("veteran");
    enterContest();
    tap(picture("ui_cross_guess_button.png"));
    waitFor<CrossGuess>();
    tap(caption(format("40%s", text("crossGuessLevel"_key))));
    // Choosing a tab asks the server for that stage's bets, and the 40 stage is number 1. Without
    // the wait, the bet could be entered before the panel has moved on to it.
    waitUntil([this] { return server.received<EnterGuessRequest>().back().stage == 1; }, "the stage's bets");
    tap(inGuess(caption("crossGuessCant"_key)));
    tap(inGuess(caption("crossGuessGold"_key)));
    tap(inGuess(caption("crossGuessEnterBet"_key)));
    // The add button is not pressed here, so the bet stays at one lot.
    const std::string oneGold = text("crossGuessBet"_key) + "1";
    waitFor(caption(oneGold));
    tap(picture("main_close_0_normal.png").in(node<CrossGuess>()));
    waitGone(node<CrossGuess>());
    // Betting entered again shows the bet that was taken.
    tap(picture("ui_cross_guess_button.png"));
    waitFor<CrossGuess>();
    tap(caption(format("40%s", text("crossGuessLevel"_key))));
    waitFor(caption(oneGold));
    tap(picture("main_close_0_normal.png").in(node<CrossGuess>()));
    waitGone(node<CrossGuess>());

    // The clock jumps while the contest's screen is open, so the screen has to change phase by
    // itself, without being entered again.
    server.setServerTime(kChallenges);
    waitUntil([] { return contest().battlePhase; }, "the challenges");
    waitFor(captionWith(text("crossGuessBattleTime"_key)));

    tap(kStage1);
    waitFor(caption("crossChallenge"_key));
    EXPECT_TRUE(sees(caption("80000")));
    screenshot("contest-champion-info");
    // The words are gathered now because the battle covers this screen, while the prize to look
    // for among them is known only from the result.
    const std::vector<std::string> info = wordsOf(anyCaption().in(node<Cross>()));
    // Read after the bet and just before the challenge, so that only the price and the prize lie
    // between this and the next reading.
    const uint32_t money = server.player("veteran").money;
    tap(caption("crossChallenge"_key));
    waitFor<Battle>();
    // The result is there as soon as the replay opens: the fight is already decided and paid while
    // it is being shown.
    const uint32_t prize = contest().result.money;
    EXPECT_THAT(info, testing::Contains(std::to_string(prize))) << "the prize that was shown is paid";
    // The price of 80000 goes out and the prize comes in, both before the replay ends.
    EXPECT_EQ(server.player("veteran").money, money - 80'000 + prize);
    run(1);
    tap(picture("ui_battle_skip.png"));
    waitGone(node<Battle>());
    // Searched for within the contest's screen, since the result's panel belongs to it and not to
    // the battle that has just gone.
    waitFor(caption("Cmn_OK"_key).in(node<Cross>()));
    EXPECT_TRUE(sees(caption(std::to_string(prize)).in(node<Cross>())));
    EXPECT_TRUE(sees(picture("main_money_icon.png").in(node<Cross>())));
    screenshot("contest-result");
    tap(caption("Cmn_OK"_key).in(node<Cross>()));
    run(0.2f);
    // The new champion's stage, hall and notes tell the same.
    const std::string hero = server.player("veteran").nickname;
    EXPECT_TRUE(sees(caption(accountFlow().serverName()).in(node<Cross>()))) << "the server that the hero logged in to";
    EXPECT_FALSE(sees(captionWith(text("crossNoteGoodLuck"_key)))) << "a champion is wished luck no more";
    EXPECT_TRUE(sees(caption(formatText("crossNoteHof"_key, 40))));
    screenshot("contest-new-champion");
    tap(picture("ui_cross_hof_button.png"));
    waitFor<CrossHof>();
    tap(caption(format("40%s", text("crossHofLevel"_key))));
    waitFor(caption(hero).in(node<CrossHof>()));
    // The state behind the hall must name the hero too, not only the caption on the screen.
    EXPECT_EQ(contest().hallOfFame.at(0).name, hero);
    screenshot("contest-hall-new-champion");
    tap(picture("main_close_0_normal.png").in(node<CrossHof>()));

    // The hero leaves before the close, so the message about the bets has to reach him in the
    // city.
    tap(picture("main_back_0.png").in(node<Cross>()));
    waitForCity();
    server.setServerTime(kDay + 12h + 30min);
    waitFor(caption(formatText("crossGuessResult"_key, 2)));
    screenshot("contest-bets-paid");
    waitUntil([] { return !contest().running; }, "the contest's close");
    // The second contest of the same day must start clean: the phase of the midday challenges may
    // not linger.
    server.setServerTime(kDay + 17h);
    waitUntil([] { return contest().running; }, "the afternoon's contest");
    EXPECT_FALSE(contest().battlePhase) << "betting opens again";
}

/// No panel shows a price for the 50 stage, which waits for its first champion, and so none is taken.
TEST_F(ContestJourney, AnEmptyStageIsChallengedAtOnceForNothing) {
    // Set before the login, so the client meets the contest with the challenges already open.
    server.setServerTime(kChallenges);
    logIn("veteran");
    enterContest();
    const uint32_t money = server.player("veteran").money;
    // This tap leads straight into the battle, where a stage with a champion would first show its
    // price.
    tap(kStage2);
    waitFor<Battle>();
    // The money is compared twice: here no price may have been taken, and after the result no
    // prize may have been added.
    EXPECT_EQ(server.player("veteran").money, money);
    EXPECT_FALSE(sees(caption("crossChallenge"_key)));
    run(1);
    tap(picture("ui_battle_skip.png"));
    waitGone(node<Battle>());
    waitFor(caption("Cmn_OK"_key).in(node<Cross>()));
    run(1);
    screenshot("contest-empty-stage-result");
    EXPECT_EQ(server.player("veteran").money, money);
}

// The first click closes the win panel, and the second lands on the same point, where the table
// lies bare again. It must not count as a tap on a stage.
TEST_F(ContestJourney, ADoubleClickOnTheWinPanelsOkAsksForNoStageBeneathIt) {
    server.setServerTime(kChallenges);
    logIn("veteran");
    enterContest();
    waitFor(captionWith(text("crossGuessBattleTime"_key)));
    tap(kStage3);
    tap(caption("crossChallenge"_key));
    waitFor<Battle>();
    run(1);
    tap(picture("ui_battle_skip.png"));
    waitGone(node<Battle>());
    // The point is taken while the button still exists, because the second click has to fall there
    // after it has gone.
    const Vec2 ok = locate(caption("Cmn_OK"_key).in(node<Cross>()));
    // The challenge itself has already asked for a champion, so the count is compared with this
    // figure and not with zero.
    const size_t asked = server.received<ChampionInfoRequest>().size();
    tapRepeatedly(ok, 2);
    run(1);
    EXPECT_FALSE(sees(caption("Cmn_OK"_key).in(node<Cross>())));
    EXPECT_FALSE(sees(caption("crossChallenge"_key))) << "a stage's challenge was opened";
    EXPECT_EQ(server.received<ChampionInfoRequest>().size(), asked);
    EXPECT_EQ(server.received<CrossBattleRequest>().size(), 1u);
    // A counter-check: the screen must still take a deliberate tap, or the silence above would
    // prove nothing.
    tap(kStage3);
    waitFor(caption("crossChallenge"_key));
}

/// The challenges' time runs on while a replay covers the screen, so that the count reads 0 as the challenges close.
TEST_F(ContestJourney, TheCountRunsOnBehindAReplayAndEndsWithTheChallenges) {
    // One minute before the close, so that the count can be watched to its end.
    server.setServerTime(kDay + 12h + 29min);
    logIn("veteran");
    enterContest();
    tap(kStage2);
    waitFor<Battle>();
    // The replay is not skipped but left to run out, since the time that passes behind it is what
    // is tested.
    waitGone(node<Battle>(), 60);
    waitFor(caption("Cmn_OK"_key).in(node<Cross>()));
    tap(caption("Cmn_OK"_key).in(node<Cross>()));
    screenshot("contest-count-after-replay");

    // Builds the caption just as the screen words it, label and seconds together, so that only the
    // exact number matches.
    const auto countReads = [](int seconds) {
        return caption(labelled(text("crossGuessBattleTime"_key), seconds)).in(node<Cross>());
    };
    // The count shows whole seconds, cut short: 1 while one to two are left.
    waitFor(countReads(1), 60);
    EXPECT_TRUE(contest().running) << "the count's last second comes before the close";
    // With 1 showing, less than two seconds are left. The limit of 2.1 allows for that and a tenth
    // more.
    waitUntil([] { return !contest().running; }, "the close", 2.1f);
    EXPECT_TRUE(sees(countReads(0)));
}

/// The hours that the daily events show: from 11:00 to 12:30, and so again from 17:00.
TEST_F(ContestJourney, TheContestOpensAndClosesAtTheHoursThatTheDailyEventsShow) {
    // A minute early, so the icon has to appear on its own after 60 seconds; the wait of 70 leaves
    // ten to spare.
    server.setServerTime(kDay + 10h + 59min);
    logIn("veteran");
    EXPECT_FALSE(contest().running);
    EXPECT_FALSE(sees(hudIcon(FunctionId::CrossServer)));
    waitFor(hudIcon(FunctionId::CrossServer), 70);
    tap(picture("main_function_daily_activity.png"));
    waitFor<DailyActivity>();
    // An event's button is known by its tag, which holds the event's number.
    EXPECT_TRUE(sees(node<MenuItem>([](const MenuItem& item) {
                         return item.tag() == static_cast<int>(DailyEvent::CrossServer);
                     }).in(node<DailyActivity>())));
    screenshot("contest-daily-open");
    tap(picture("main_close_0_normal.png").in(node<DailyActivity>()));
    waitGone(node<DailyActivity>());

    // Ten seconds before the close, with a wait of 20 for the icon to go.
    server.setServerTime(kDay + 12h + 29min + 50s);
    waitGone(hudIcon(FunctionId::CrossServer), 20);
    EXPECT_FALSE(contest().running);
    tap(picture("main_function_daily_activity.png"));
    waitFor<DailyActivity>();
    EXPECT_FALSE(sees(node<MenuItem>([](const MenuItem& item) {
                          return item.tag() == static_cast<int>(DailyEvent::CrossServer);
                      }).in(node<DailyActivity>())));
}

// Whatever the client kept from the contest that was cut off must not bar the way in: the second
// entry takes the same path from the HUD as the first.
TEST_F(ContestJourney, AfterAConnectionCutInTheContestANewLoginReachesItAgain) {
    logIn("veteran");
    enterContest();
    cutConnectionAndLogIn("veteran", "contest-connection-cut");
    enterContest();
}

} // namespace
} // namespace support
