/*
 * Checks who answers when dialogs and other layers cover one another, what a dialog's buttons and
 * check box do, and what the toast queue holds on to. Taps reach a dialog by a button's tag or by
 * a screen position, and the listeners append words to the fixture's log, so one string shows both
 * which callbacks ran and in what order. Some dialogs hang in the scene, others in the nodes of
 * globalUi(), which cleanGlobalRootNode() empties. Weak handles tell whether a closed dialog,
 * screen or texture is really gone.
 */
#include "engine/io/Image.h"
#include "engine/render/Texture.h"
#include "ui/GlobalUIController.h"
#include "ui/Kit.h"
#include "ui/TouchPriorities.h"
#include "ui/dialogs/CustomDialog.h"
#include "ui/dialogs/DialogUtil.h"
#include "ui/toasts/Toast.h"

namespace game {
namespace {

struct Dialogs : Kit {
    // The menu's children are tagged with the numeric value of their DialogButton, which is how a
    // button is found here. The tap goes to its place on the screen, so whatever covers that place
    // can still take it.
    void answer(const DialogLayer& dialog, DialogButton button) {
        tapOn(*dialog.GetMenu().childByTag(static_cast<int>(button)));
    }
    DialogListener noting(std::string word) {
        return onOk([this, word] { log += word; });
    }
};

TEST_F(Dialogs, AreModalAndOnlyTheTopOneAnswers) {
    // This menu has the plain priority -128 and lies under three dialogs. It can write its word
    // only once they have all closed.
    scene().addChild(ui::menuOf(ui::standardButton("Under", [&] { log += "under"; }), -128));
    const Weak<DialogLayer> lowest = DialogUtil::ShowDialogOKCancel(1, {"First"}, scene(), noting("1"), {700, 440});
    const Weak<DialogLayer> global =
        DialogUtil::ShowDialogOK(2, {"Above"}, globalUi().getGlobalDialogNode(), noting("2"));
    const Weak<DialogLayer> later = DialogUtil::ShowDialogOK(3, {"Later"}, scene(), noting("3"), {400, 320});

    // The lower dialogs are tapped before the global one, so a leak through the top dialog would
    // put an extra word into that round. A closed dialog leaves its Weak handle empty and is
    // passed over.
    const auto tapEverything = [&] {
        tap({5, 5});
        for (const auto& dialog : {lowest, later, global})
            if (dialog)
                answer(*dialog.get(), DialogButton::Ok);
        log += " ";
    };
    // One layer answers in each round: the global dialog "2", then the later scene dialog "3",
    // then the first one "1", and in the fourth round the button underneath.
    for (int round = 0; round < 4; ++round)
        tapEverything();
    EXPECT_EQ(log, "2 3 1 under ");
}

/// Whatever else covers the screen, in a scene or in another global layer, and however low its number, a global dialog
/// is asked first: a story's skip, the top-up's close, the rest's buttons, the daily events' rows, a check-box dialog.
TEST_F(Dialogs, AGlobalDialogAnswersBeforeWhateverElseIsOpen) {
    // A layer that claims whatever touch it is asked about and writes its word. A word in the log
    // therefore means that a cover was asked before the quit dialog.
    struct Deaf : Layer {
        Deaf(int priority, std::string& log, std::string word) : m_log(&log), m_word(std::move(word)) {
            takeTouches(priority, Claims::Every);
        }
        bool onTouchBegan(const Touch&) override {
            *m_log += m_word;
            return true;
        }
        std::string* m_log;
        std::string m_word;
    };
    namespace priority = TouchPriority;
    // Each row gives a word, a priority and the node that holds the cover. Some numbers are one
    // below a named priority, which puts that cover ahead of the layer the name belongs to.
    const std::tuple<const char*, int, Node&> covers[] = {
        {"skip", priority::kStorySkip, scene()},
        {"story", priority::kStory, scene()},
        {"top-up", priority::kTopUpClose, scene()},
        {"guide", priority::kGuide, scene()},
        {"rest", priority::kRestingBox - 1, globalUi().getGlobalSitDialogNode()},
        {"daily", priority::kDailyActivityRows, globalUi().getGlobalPanelNode()},
        {"check-box", priority::kCheckBoxDialog - 1, globalUi().getGlobalToastNode()},
    };
    // The "rest" cover hangs in this node, which has to be visible for that cover to stand for an
    // open screen.
    globalUi().getGlobalSitDialogNode().setVisible(true);
    for (const auto& [word, number, holder] : covers) {
        const auto cover = holder.addChild(make<Deaf>(number, log, word));
        // The dialog opens after its cover. Cancel must reach it and close it, which the missing
        // kQuit child then proves.
        globalUi().showQuitDialog();
        answer(*globalUi().getGlobalDialogNode().childByTag<DialogLayer>(dialogId::kQuit), DialogButton::Cancel);
        EXPECT_FALSE(globalUi().getGlobalDialogNode().childByTag(dialogId::kQuit)) << word;
        // Taken away so that the next round tests its own cover alone.
        cover->removeFromParent();
    }
    EXPECT_EQ(log, "");
}

TEST_F(Dialogs, TheCheckBoxTogglesWithoutClosingAndCancelOnlyCloses) {
    const auto dialog = DialogUtil::ShowDialogOKCancelCB(1, {"Spend?"}, scene(), noting("ok"), "Do not ask again");
    answer(*dialog, DialogButton::CheckBox);
    // The tick is set and the dialog is still in the scene, so the check box is not treated as an
    // answer.
    EXPECT_TRUE(dialog->isChecked() && dialog->isRunning());
    answer(*dialog, DialogButton::Cancel);
    EXPECT_FALSE(dialog->isRunning());
    EXPECT_EQ(log, "");
    EXPECT_FALSE(DialogUtil::ShowDialogOK(1, {""}, scene(), nullptr));
}

TEST_F(Dialogs, TheReconnectDialogOpensOnceAndSurvivesTheResetThatItStarts) {
    // The dialog's OK ends up here, and the callback clears the very tree that holds the dialog.
    // The dialog must get through being removed while its own button is still being handled.
    globalUi().logOut = [&] {
        globalUi().cleanGlobalRootNode();
        log += "out";
    };
    const auto show = [] {
        return globalUi().showDefaultOKDialogByConfigTxt_OnGlobalDialogNode("Cmn_OK"_key, dialogId::kReconnect);
    };
    EXPECT_EQ(show(), 0);
    // The result is 1 while a dialog with this tag is already open, and 0 when one is opened. Once
    // the answer has removed it, the same call gives 0 again.
    EXPECT_EQ(show(), 1);
    answer(*globalUi().getGlobalDialogNode().childByTag<DialogLayer>(dialogId::kReconnect), DialogButton::Ok);
    EXPECT_EQ(log, "out");
    EXPECT_EQ(show(), 0);
}

TEST_F(Dialogs, AConfirmationStartsUntickedEvenAfterALogoutRemovedATickedOne) {
    // Screen positions of the check box and of the confirming button. The dialog is tapped by
    // place here, not by tag.
    constexpr Vec2 kBox{300, 220}, kConfirm{400, 160};
    const auto show = [&] {
        CustomDialog::showDialogWidthOneCheckBox(
            "Use gold?", {}, nullptr, [&](bool checked) { log += checked ? "+" : "-"; }, scene());
    };
    show();
    tap(kBox);
    tap(kConfirm);
    // The first dialog was ticked and confirmed, giving "+". After this reset a new one is
    // confirmed untouched and must report "-", so no tick is carried over from one dialog to the
    // next.
    globalUi().cleanGlobalRootNode();
    show();
    tap(kConfirm);
    EXPECT_EQ(log, "+-");
}

TEST_F(Dialogs, SharingSavesThePictureOfTheScene) {
    // An opaque green layer gives the saved picture a known colour at its centre. JPEG is lossy,
    // so the green channel is compared with a bound and not with an exact value.
    scene().addChild(make<ColorLayer>(withOpacity(kGreen, 255)));
    globalUi().showShareDialog("Look!", true);
    EXPECT_GT(pixelAt(loadImage(profile.path() / "share.jpg").value(), {400, 240}).g, 250);
}

TEST_F(Kit, QueuedToastsComeApartSkipALostOrClosedContainerAndRemoveThemselves) {
    auto& queue = MutiToastDisplayController::shareMutiToastDisplayController();
    queue.addToastByContent("one", ToastKind::Success, scene());
    // The container is a temporary that dies at the end of this statement, so the entry has lost
    // its node before its turn comes.
    queue.addToastByContent("lost", ToastKind::Success, *make<Node>());
    // A screen that closes before its toast comes up: its entry is dropped, and keeps nothing of it.
    Weak<Node> closed;
    {
        const auto screen = scene().addChild(make<Node>());
        closed = screen;
        queue.addToastByContent("closed", ToastKind::Success, *screen);
        screen->removeFromParent();
    }
    queue.addToastByContent("two", ToastKind::Failure, scene());
    // The counts are taken at 0.25, 0.35, 0.65, 2.35 and 2.65 seconds. "one" is up at 0.35 and
    // "two" has joined it at 0.65, with the two dropped entries between them. One toast is left at
    // 2.35 and none at 2.65.
    for (const float seconds : {0.25f, 0.1f, 0.3f, 1.7f, 0.3f}) {
        run(seconds);
        log += std::to_string(scene().children().size());
    }
    EXPECT_EQ(log, "01210");
    EXPECT_FALSE(closed);
}

/// The queue lives as long as the process. A game that ends with a toast still queued, and the next game's context that
/// gives the same GL names to other pictures, must not meet in a texture that the queue kept.
TEST_F(Kit, AToastStillQueuedWhenTheGameEndsKeepsNoPictureOfItsScreen) {
    // Weak, so that the test itself does not keep the texture alive. The block below likewise lets
    // go of its handles to the screen and the sprite before the purge.
    Weak<Texture> picture;
    {
        const auto screen = scene().addChild(make<Layer>());
        const auto sprite = screen->addChild(Sprite::create(SpriteFrame::of(plainTexture(4, 4, {255, 0, 0, 255}))));
        picture = sprite->frame().texture;
        auto& queue = MutiToastDisplayController::shareMutiToastDisplayController();
        queue.addToastByContent("won", ToastKind::Success, *screen);
        queue.addToastByContent("and won again", ToastKind::Success, *screen);
    }
    // No frame has run since the toasts were added, so both are still waiting when the game ends.
    director.purge();
    EXPECT_FALSE(picture);
    EXPECT_EQ(Texture::liveCount(), 0);
}

} // namespace
} // namespace game
