#include "features/battle/BattleController.h"
#include "journeys/HudSteps.h"
#include "protocol/community/CrossServerMessages.h"
#include "screens/activities/contest/Cross.h"
#include "screens/activities/contest/CrossGuess.h"
#include "screens/activities/contest/CrossHof.h"
#include "screens/battle/replay/Battle.h"

namespace support {
namespace {

using namespace std::chrono_literals;
using namespace protocol;

/// The stand-in opens the challenges at noon.
constexpr std::chrono::sys_seconds kNoon = std::chrono::sys_days(2024y / 6 / 3) + 12h + 5min;
/// Where the veteran's table shows stages 1 and 3, which have champions, the first placed higher.
constexpr Vec2 kStage1{100, 250}, kStage3{400, 250};

struct ContestJourney : Journey {
    void enterContest() {
        tap(hudIcon(FunctionId::CrossServer));
        waitFor<Cross>();
        run(0.5f);
    }
    static Finder inGuess(Finder finder) { return finder.in(node<CrossGuess>()); }
    static ContestState& contest() { return battleController().contest; }
    size_t requestsOf(MessageId id) const {
        return std::ranges::count(server.requests(), id, &devserver::ReceivedRequest::id);
    }
};

TEST_F(ContestJourney, WhileBettingATapToastsADragScrollsAndABetShowsOnItsRow) {
    logIn("veteran");
    enterContest();
    screenshot("contest-betting");
    EXPECT_FALSE(contest().battlePhase);
    const auto& table = static_cast<TableView&>(waitFor(node<TableView>().in(node<Cross>())));
    EXPECT_EQ(table.contentOffset().x, -150) << "the veteran's stage, third from the left";

    tap(kStage3);
    waitForToast("crossGuessTimeWarning"_key);
    drag({600, 250}, {300, 250});
    run(1);
    EXPECT_LT(table.contentOffset().x, -150);
    EXPECT_EQ(requestsOf(ChampionInfoRequest::kId) + requestsOf(CrossBattleRequest::kId), 0u);
    EXPECT_TRUE(toasts.empty()) << "a drag is no tap";

    const uint32_t money = server.player("veteran").money;
    tap(picture("ui_cross_guess_button.png"));
    waitFor<CrossGuess>();
    tap(inGuess(caption("crossGuessCant"_key)));
    tap(inGuess(caption("crossGuessMoney"_key)));
    tap(picture("ui_cross_add_button.png"));
    waitFor(caption("2").in(node<CrossGuess>()));
    tap(inGuess(caption("crossGuessGold"_key)));
    EXPECT_FALSE(sees(caption("crossGuessGoldDesc"_key))) << "the other currency waits until the frame has closed";
    screenshot("contest-bet-frame");
    tap(inGuess(caption("crossGuessEnterBet"_key)));
    waitFor(caption(text("crossGuessBet"_key) + "2"));
    screenshot("contest-betting-panel");

    const auto bets = server.received<GuessBetRequest>();
    ASSERT_EQ(bets.size(), 1u);
    EXPECT_EQ(bets[0].side, BetSide::ChampionLoses);
    EXPECT_EQ(bets[0].currency, BetCurrency::Money);
    EXPECT_EQ(bets[0].amount, 2u);
    EXPECT_EQ(server.player("veteran").money, money - 200'000);
    EXPECT_EQ(contest().betOf(0).name, contest().championOf(0).name) << "the stage keeps its champion";
    tap(picture("main_close_0_normal.png").in(node<CrossGuess>()));
    waitGone(node<CrossGuess>());

    tap(picture("ui_cross_hof_button.png"));
    auto& hall = waitFor<CrossHof>();
    ASSERT_EQ(contest().hallOfFame.size(), 5u);
    screenshot("contest-hall-of-fame");
    const auto& pages = static_cast<SingleDisplayView&>(waitFor(node<SingleDisplayView>().in(node(hall))));
    drag({600, 200}, {350, 200});
    run(1);
    EXPECT_EQ(pages.GetPageIndex(), 1);
    screenshot("contest-hall-of-fame-second-page");
}

TEST_F(ContestJourney, InTheBattlePhaseAChallengeOfAChampionIsReplayedAndItsResultFreesTheScreen) {
    logIn("veteran");
    enterContest();
    tap(picture("ui_cross_guess_button.png"));
    waitFor<CrossGuess>();
    tap(caption(format("40%s", text("crossGuessLevel"_key))));
    waitUntil([this] { return server.received<EnterGuessRequest>().back().stage == 1; }, "the stage's bets");
    tap(inGuess(caption("crossGuessCant"_key)));
    tap(inGuess(caption("crossGuessGold"_key)));
    tap(inGuess(caption("crossGuessEnterBet"_key)));
    waitFor(caption(text("crossGuessBet"_key) + "1"));
    tap(picture("main_close_0_normal.png").in(node<CrossGuess>()));
    waitGone(node<CrossGuess>());

    server.setServerTime(kNoon);
    waitUntil([] { return contest().battlePhase; }, "the challenges");
    waitFor(captionWith(text("crossGuessBattleTime"_key)));

    tap(kStage1);
    waitFor(caption("crossChallenge"_key));
    EXPECT_TRUE(sees(caption("80000")));
    screenshot("contest-champion-info");
    const uint32_t money = server.player("veteran").money;
    tap(caption("crossChallenge"_key));
    waitFor<Battle>();
    EXPECT_EQ(server.player("veteran").money, money - 80'000);
    run(1);
    tap(picture("ui_battle_skip.png"));
    waitGone(node<Battle>());
    waitFor(caption("Cmn_OK"_key).in(node<Cross>()));
    screenshot("contest-result");
    tap(caption("Cmn_OK"_key).in(node<Cross>()));
    run(0.2f);
    tap(picture("ui_cross_hof_button.png"));
    waitFor<CrossHof>();
    tap(picture("main_close_0_normal.png").in(node<CrossHof>()));

    tap(picture("main_back_0.png").in(node<Cross>()));
    waitForCity();
    server.setServerTime(kNoon + 12h);
    waitFor(caption(formatText("crossGuessResult"_key, 2)));
    screenshot("contest-bets-paid");
    EXPECT_FALSE(contest().battlePhase) << "betting opens again";
}

TEST_F(ContestJourney, AfterAConnectionCutInTheContestANewLoginReachesItAgain) {
    logIn("veteran");
    enterContest();
    cutConnectionAndLogIn("veteran", "contest-connection-cut");
    enterContest();
}

} // namespace
} // namespace support
