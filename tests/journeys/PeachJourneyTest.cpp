/*
 * Plays the peach garden within its opening hour, from ten to eleven by the server's clock, and
 * compares what the client shows with what the server has stored. The clock is set a few seconds
 * before a boundary where a test needs to see it pass. A game runs in waves: the helpers wait for
 * a wave, list its visible peaches and tell when the next one has come, and only a wave picked
 * whole adds to the count.
 */
#include "data/player/GamePlayNetController.h"
#include "data/rules/PeachRules.h"
#include "features/battle/BattleController.h"
#include "features/shop/PeachController.h"
#include "journeys/HudSteps.h"
#include "protocol/community/EventMessages.h"
#include "screens/activities/arena/Arena.h"
#include "screens/city/hud/MainUILayer.h"
#include "screens/shop/peach/Peach.h"

namespace support {
namespace {

using namespace std::chrono_literals;
using game::Peach;
namespace PeachRules = game::PeachRules;

constexpr std::chrono::sys_seconds kMorning = std::chrono::sys_days(2024y / 6 / 3) + 10h;
/// Of each peach that a wholly picked wave showed, as the stand-in counts.
constexpr uint32_t kPeachesPerPicked = 10;

struct PeachJourney : Journey {
    /// Three games played today, and the first box ten peaches away.
    void playedThreeGames() {
        server.editPlayer("veteran", [](devserver::Player& player) {
            // The date makes the three games count as today's, which fixes the price of the next
            // one. One peach is worth 10, so a single picked wave takes 1990 to at least 2000, the
            // first box.
            player.peach = {.date = devserver::toWire(kMorning).date, .games = 3, .peaches = 1990};
        });
    }
    Peach& enterGarden() {
        tap(hudIcon(FunctionId::Peach));
        Peach& garden = waitFor<Peach>();
        run(0.5f);
        return garden;
    }
    uint32_t serverPeaches() const { return server.player("veteran").peach.peaches; }
    static std::vector<MenuItem*> shownPeaches(const Peach& garden) {
        std::vector<MenuItem*> shown;
        // A spot may have no peach or a hidden one, and both are skipped. The pointers are meant
        // for the current wave only.
        for (int spot = 0; spot < PeachRules::kSpots; ++spot)
            if (MenuItem* peach = garden.peachAt(spot); peach && peach->isVisible())
                shown.push_back(peach);
        return shown;
    }
    /// Waits for a wave that shows at least `least` peaches, and gives them.
    std::vector<MenuItem*> waveOf(const Peach& garden, size_t least) {
        waitUntil([&] { return shownPeaches(garden).size() >= least; }, "a wave with enough peaches", 60);
        return shownPeaches(garden);
    }
    void waitForNextWave(const Peach& garden) {
        // The index is read at the call, so call this while the wave to be left is still showing.
        const int wave = garden.waveIndex();
        waitUntil([&] { return garden.waveIndex() != wave; }, "the next wave");
    }
};

TEST_F(PeachJourney, TheGardenOpensAtTenAndAFullyPickedWaveFillsTheFirstBox) {
    server.setServerTime(kMorning - 8s);
    playedThreeGames();
    logIn("veteran");
    // The HUD is awaited first; otherwise the missing icon could just mean that nothing had loaded
    // yet.
    MainUILayer& hud = waitFor<MainUILayer>();
    EXPECT_FALSE(sees(hudIcon(FunctionId::Peach)));
    waitFor(hudIcon(FunctionId::Peach));
    EXPECT_TRUE(hud.dailyActivityButton().isGlowing());
    Peach& garden = enterGarden();
    screenshot("peach-garden");
    EXPECT_FALSE(garden.box(0).isEnabled());
    EXPECT_TRUE(sees(caption(format("%d%s", 10, text("peachGold"_key)))));

    // Too little gold, then a refused start: the button answers again each time.
    const uint32_t gold = playerState().getGold();
    // Only the client's gold is lowered, to 5 against a price of 10. It is put back before the
    // next tap, so that this attempt gets as far as the server's refusal.
    playerState().baseInfo.gold = 5;
    tap(node(garden.startButton()));
    waitForToast("Cmn_NotEnough_Gold"_key);
    playerState().baseInfo.gold = gold;
    server.refuseNext(protocol::PeachMainRequest::kId, 3);
    tap(node(garden.startButton()));
    waitForToast("warningUnknow"_key);
    EXPECT_FALSE(garden.isGameRunning());

    tap(node(garden.startButton()));
    waitUntil([&] { return garden.isGameRunning(); }, "the game");
    const auto started = Clock::now();
    // Measured from the gold before the two failed attempts, so this also shows that neither of
    // them cost anything.
    EXPECT_EQ(server.player("veteran").gold, gold - 10);
    EXPECT_EQ(server.player("veteran").peach.games, 4);

    // A wave picked in part counts nothing; one picked whole counts its peaches.
    const uint32_t before = serverPeaches();
    // At least two peaches are needed here: picking the only one of a wave would complete it.
    tap(node(*waveOf(garden, 2).front()));
    screenshot("peach-picking");
    waitForNextWave(garden);
    EXPECT_EQ(serverPeaches(), before);
    const auto whole = waveOf(garden, 1);
    for (MenuItem* peach : whole)
        tap(node(*peach));
    // A wave of three, for example, gives 1990 + 3 * 10 = 2020.
    const uint32_t after = before + kPeachesPerPicked * static_cast<uint32_t>(whole.size());
    waitUntil([&] { return serverPeaches() == after; }, "the picked wave counted");
    waitUntil([&] { return PeachController::getInstance().peachCount == after; }, "the basket's count");
    EXPECT_TRUE(sees(caption(format("%d/%d", after, PeachRules::kGoal))));

    // The first box opens once.
    ASSERT_GE(after, PeachRules::kBoxThresholds[0]);
    ASSERT_TRUE(garden.box(0).isEnabled());
    const uint32_t money = server.player("veteran").money;
    tap(node(garden.box(0)));
    waitUntil([&] { return !garden.box(0).isEnabled(); }, "the box taken");
    EXPECT_GT(server.player("veteran").money, money);
    // Each box has one bit, the first box the lowest. Taking it turns 0b1111 into 0b1110.
    EXPECT_EQ(server.player("veteran").peach.boxesLeft, 0b1110);
    tap(node(garden.box(0)));
    run(0.5f);
    size_t boxClaims = 0;
    // Starting a game uses the same request type, so only those with the box operation are
    // counted. The second tap on the box must not have added one.
    for (const auto& request : server.received<protocol::PeachMainRequest>())
        boxClaims += request.op == protocol::PeachOp::BoxAward;
    EXPECT_EQ(boxClaims, 1u);
    screenshot("peach-box-taken");

    // The game lasts 150 seconds.
    const auto played = [&] { return toSeconds(Clock::now() - started); };
    // The game must still run at 149 seconds and be over by 151. The limit of 200 leaves room for
    // the whole game, which outlasts an ordinary wait.
    waitUntil([&] { return played() >= PeachRules::kGameSeconds - 1; }, "the end of the game", 200);
    EXPECT_TRUE(garden.isGameRunning());
    waitUntil([&] { return !garden.isGameRunning(); }, "the game over");
    EXPECT_LE(played(), PeachRules::kGameSeconds + 1.f);
    // This was the fourth game of the day, and the price of the next has gone from 10 to 20.
    waitFor(caption(format("%d%s", 20, text("peachGold"_key))));
    screenshot("peach-game-over");

    tap(picture("main_back_0.png").in(node<Peach>()));
    waitGone(node<Peach>());
    EXPECT_FALSE(PeachController::getInstance().sceneOpen);
}

TEST_F(PeachJourney, TheIconGoesAtElevenAndTheGardenClosesWithIt) {
    // At 10:59:48 there are twelve seconds left to enter and start a game, which closing time then
    // cuts far short of its 150 seconds.
    server.setServerTime(kMorning + 1h - 12s);
    logIn("veteran");
    waitFor(hudIcon(FunctionId::Peach));
    Peach& garden = enterGarden();
    tap(node(garden.startButton()));
    waitUntil([&] { return garden.isGameRunning(); }, "the game");
    waitForToast("peachTimeOut"_key);
    EXPECT_FALSE(garden.isGameRunning());
    // The toast ends the game but the garden stays on the screen, so the player still leaves by
    // the back button.
    tap(picture("main_back_0.png").in(node<Peach>()));
    waitGone(node<Peach>());
    waitGone(hudIcon(FunctionId::Peach));
}

TEST_F(PeachJourney, ARefusedEntryLeavesTheArenaOpen) {
    server.setServerTime(kMorning + 5min);
    logIn("veteran");
    server.refuseNext(protocol::PeachMainRequest::kId, 0);
    tap(hudIcon(FunctionId::Peach));
    waitForToast("warningUnknow"_key);
    // A lock left set by the refused entry could block later requests; opening the arena
    // afterwards shows that the HUD still works.
    EXPECT_FALSE(battleController().requestLock);
    EXPECT_FALSE(sees(node<Peach>()));
    tap(hudIcon(FunctionId::Arena));
    waitFor<Arena>();
}

} // namespace
} // namespace support
