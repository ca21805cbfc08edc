#include "host/desktop/services/DesktopHost.h"
#include "journeys/CampaignSteps.h"
#include "journeys/QuestSteps.h"
#include "screens/activities/SitDialog.h"
#include "screens/shop/events/DailyActivity.h"
#include "ui/GlobalUIController.h"

namespace support {
namespace {

/// Past the three minutes after which an untouched player is seated.
constexpr float kLongerThanASitsWait = 185;

struct QuitJourney : Journey {
    static Finder quitDialog() {
        return node<DialogLayer>([](const DialogLayer& dialog) { return dialog.GetDialogID() == dialogId::kQuit; });
    }
    static Finder quitButton(TextKey key) { return caption(key).in(quitDialog()); }
    static Finder storyWords() { return anyCaption().in(node<Story>()); }

    /// The back key, then half a second to read the question, as a player does before answering.
    void askToQuit() {
        pressBack();
        waitFor(quitDialog());
        run(0.5f);
    }
    /// Cancel, seen above all that is open, closes the dialog and nothing else.
    void cancelQuitting(std::string_view shot) {
        askToQuit();
        EXPECT_TRUE(isSeen(quitButton("Cmn_CANCEL"_key))) << "the quit dialog lies under something";
        screenshot(shot);
        tap(quitButton("Cmn_CANCEL"_key));
        waitGone(quitDialog(), 1);
    }
};

/// The intro's story takes every tap over the whole screen, and the back key's dialog still answers over it: Cancel
/// leaves the story on the line it showed, which a tap moves on afterwards, and OK quits.
TEST_F(QuitJourney, TheQuitDialogAnswersOverTheIntroAndCancelLeavesTheStoryWhereItWas) {
    logIn("stranger");
    waitFor<Story>(kBattlePatience);
    cancelQuitting("quit-over-narration");

    // A spoken line waits for a tap, where a narration moves on by itself.
    const Finder speech = picture("ui_plot_bg_1.png").in(node<Story>());
    for (int taps = 0; taps < 30 && !sees(speech); ++taps) {
        tap({400, 300});
        run(0.3f);
    }
    waitFor(speech, 1);
    const auto line = wordsOf(storyWords());
    cancelQuitting("quit-over-story");
    EXPECT_EQ(wordsOf(storyWords()), line) << "the tap on Cancel moved the story on";
    tap({400, 300});
    run(0.3f);
    EXPECT_NE(wordsOf(storyWords()), line);

    askToQuit();
    tap(quitButton("Cmn_OK"_key));
    EXPECT_TRUE(host().isQuitRequested());
}

/// The daily events, and a rest that begins over them, both lie under the quit dialog; its Cancel leaves them open,
/// and the rest's own Cancel still stands the hero up.
TEST_F(QuitJourney, TheQuitDialogLiesAboveTheDailyEventsAndARest) {
    logIn("veteran");
    tap(picture("main_function_daily_activity.png"));
    waitFor<DailyActivity>();
    cancelQuitting("quit-over-daily-events");
    EXPECT_TRUE(sees(node<DailyActivity>()));

    run(kLongerThanASitsWait);
    waitFor<SitDialog>();
    cancelQuitting("quit-over-rest");
    EXPECT_TRUE(sees(node<SitDialog>()) && sees(node<DailyActivity>()));
    tap(caption("Cmn_CANCEL"_key).in(node<SitDialog>()));
    waitGone(node<SitDialog>());
    EXPECT_TRUE(sees(node<DailyActivity>()));
}

} // namespace
} // namespace support
