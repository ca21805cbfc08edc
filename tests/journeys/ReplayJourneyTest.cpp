// Watching, skipping and replaying the battles that the stand-in server computes.
#include "journeys/CampaignSteps.h"
#include "screens/battle/FakeArena.h"
#include "screens/battle/replay/Battle.h"

namespace support {
namespace {

// Logs in, opens the chapter map and enters dungeon 1 for the two campaign tests. The arena test
// skips that path and feeds a battle straight to a fake screen.
struct ReplayJourney : Journey {
    void reachFirstDungeon(const std::string& account) {
        logIn(account);
        openChapterMap(*this);
        enterDungeon(*this, 1);
    }

    /// Each seat's hp once the result shows.
    std::map<int, int> finalHp() {
        waitFor(replayButton(), kBattlePatience);
        std::map<int, int> hp;
        for (const auto& [seat, role] : waitFor<Battle>().field().roles()) {
            hp[seat] = role->state().hp;
            // A role must be visible exactly while it has hp left, so one that ends on 0 has to be
            // hidden.
            EXPECT_EQ(role->isVisible(), hp[seat] > 0) << seat;
        }
        return hp;
    }

    static Finder skipButton() { return picture("ui_battle_skip.png"); }
    static Finder replayButton() { return picture("ui_battle_replaybutton_normal.png"); }
};

TEST_F(ReplayJourney, SkippingIsRefusedWithoutVip) {
    reachFirstDungeon("newcomer");
    tap(enemy(1));
    tap(skipButton());
    waitForToast(formatText("VIP_NoPowerTip"_key, 1));
    screenshot("skip-refused");
    const Playback& playback = waitFor<Battle>().playback();
    // Two finished orders with the playback still not over show that the refused tap did not jump
    // to the end.
    waitUntil([&] { return playback.playedCount() == 2; }, "the second order's end");
    EXPECT_FALSE(playback.isOver());
}

TEST_F(ReplayJourney, AVipSkipsToTheHpThatTheReplayEndsOn) {
    reachFirstDungeon("veteran");
    for (int battle = 0; battle < 6; ++battle) {
        // Six rounds give enemies 1, 2, 3, 1, 2, 3, so each is met twice.
        tap(enemy(battle % 3 + 1));
        if (sees(caption("onhookBattle"_key)))
            tap(caption("onhookBattle"_key));
        tap(skipButton());
        const auto skipped = finalHp();
        tap(replayButton());
        // The first result's button must be gone first, or finalHp() would find it still there and
        // compare the skipped result with itself.
        waitGone(replayButton());
        EXPECT_EQ(finalHp(), skipped) << "battle " << battle;
        tap(caption("Cmn_OK"_key));
        waitFor<BattleMap>();
    }
}

TEST_F(ReplayJourney, AnArenaBattleWhoseCountsAllDifferStartsExactlyOnce) {
    logIn("veteran");
    const auto arena = make<FakeArena>();
    // The fake has to be attached before the server sends the battle, or nothing would be there to
    // count its start.
    battleController().arena.screen.attach(*arena);
    const devserver::Battle sent = server.sendArenaBattle("veteran");
    // A set drops duplicates, so sizes such as 4, 4 and 7 would leave two entries and stop the
    // test here.
    ASSERT_EQ((std::set{sent.orders.size(), sent.attacks.size(), sent.skills.size()}).size(), 3u);

    waitUntil([&] { return arena->results > 0; }, "the replay's end", kBattlePatience);
    EXPECT_EQ(arena->replays, 1);
    for (const auto& [seat, hp] : sent.finalHp)
        EXPECT_EQ(arena->battle->field().role(seat).state().hp, hp) << seat;
}

} // namespace
} // namespace support
