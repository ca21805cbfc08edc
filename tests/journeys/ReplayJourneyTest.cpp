// Watching, skipping and replaying a battle by touch.
#include "journeys/CampaignSteps.h"
#include "screens/battle/replay/Battle.h"

namespace support {
namespace {

struct ReplayJourney : Journey {
    /// The intro's script, played as a hero stage over the city.
    void watchBattle(const std::string& account) {
        logIn(account);
        waitUntil([&] { return !director.isChangingScene(); });
        battleController().script.createShowTime();
        Battle::push(Battle::create(true, {}));
        waitUntil([&] { return !director.isChangingScene(); });
    }

    /// Each seat's hp once the result shows.
    std::map<int, int> finalHp() {
        waitFor(replayButton(), kBattlePatience);
        std::map<int, int> hp;
        for (const auto& [seat, role] : waitFor<Battle>().field().roles()) {
            hp[seat] = role->state().hp;
            EXPECT_EQ(role->isVisible(), hp[seat] > 0) << seat;
        }
        return hp;
    }

    static Finder skipButton() { return picture("ui_battle_skip.png"); }
    static Finder replayButton() { return picture("ui_battle_replaybutton_normal.png"); }
};

TEST_F(ReplayJourney, SkippingIsRefusedWithoutVip) {
    watchBattle("newcomer");
    tap(skipButton());
    waitForToast(formatText("VIP_NoPowerTip"_key, 1));
    screenshot("skip-refused");
    const Playback& playback = waitFor<Battle>().playback();
    waitUntil([&] { return playback.playedCount() == 2; }, "the second order's end");
    EXPECT_FALSE(playback.isOver());
}

TEST_F(ReplayJourney, AVipSkipsToTheHpThatTheReplayEndsOn) {
    watchBattle("veteran");
    tap(skipButton());
    waitFor(replayButton(), 6);
    const auto skipped = finalHp();
    tap(replayButton());
    run(10);
    EXPECT_FALSE(sees(replayButton())) << "a replay is not skipped again";
    EXPECT_EQ(finalHp(), skipped);
    tap(caption("Cmn_OK"_key));
    waitGone(node<Battle>());
}

} // namespace
} // namespace support
