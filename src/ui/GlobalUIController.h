// The layers above every scene, and the standard dialogs and toasts that appear on them.
#pragma once

#include "app/text/TextKey.h"
#include "ui/Palette.h"
#include "ui/dialogs/DialogLayer.h"
#include "ui/toasts/Toast.h"

namespace game {

/// The global dialogs' ids, negative so that they never meet a screen's own.
namespace dialogId {
inline constexpr int kMessage = -32100, kQuit = -32099, kShare = -32098, kReconnect = -32097;
inline constexpr int kLoggedInElsewhere = -32096;
} // namespace dialogId

inline constexpr int kFirstSceneTag = 10000;

/// The toasts give 0 when shown and a negative code without a text. The dialogs give 0 when shown, 1 when one of that
/// id is already open, and -1 without a text.
class GlobalUIController {
public:
    static GlobalUIController& sharedGlobalUIController();

    /// What the buttons of the reconnect and logged-in-elsewhere dialogs do.
    std::function<void()> logOut = [] {};

    /// Above every other global layer, and asked first: see TouchPriority::kGlobalDialog.
    Node& getGlobalDialogNode() { return layer(kDialogs); }
    /// For windows over every scene that a rest or a dialog may cover, such as the daily events.
    Node& getGlobalPanelNode() { return layer(kPanels); }
    Node& getGlobalToastNode() { return layer(kToasts); }
    Node& getGlobalSpecialToastNode() { return layer(kSpecialToasts); }
    /// Hidden at first.
    Node& getGlobalSitDialogNode() { return layer(kSitDialog); }
    void cleanGlobalRootNode();

    void setGlobalMainNode(Node& mainLayer) { m_mainLayer = &mainLayer; }

    int showSimpleTextToast(std::string_view words, Color color);
    int showSimpleTextToastByConfigTxt(TextKey key, Color color, std::string_view fallback = {});
    int showTitleWithContentToast(std::string_view title, std::string_view content, Color titleColor,
                                  Color contentColor);
    /// Behind the toasts that wait already. Nothing for an empty text.
    void queueToast(std::string words, ToastKind kind);
    int showUnknownError(std::string_view operation, int64_t code);
    void showLevelUpAction();

    static int showDefaultOKDialog(const std::string& words, int id, Node& container, DialogListener listener,
                                   Color color = ui::kInk);
    static int showDefaultOKCancelDialog(const std::string& words, int id, Node& container, DialogListener listener,
                                         Color color = ui::kInk);
    int showDefaultOKDialogByConfigTxt_OnGlobalDialogNode(TextKey key, int id, Color color = ui::kInk);
    int showDefaultOKCancelDialogByConfigTxt_OnGlobalDialogNode(TextKey key, int id, Color color = ui::kInk);
    void showQuitDialog();
    void showShareDialog(std::string words, bool withScreenshot);

    /// Starts the channel's exit flow, except on the first scene, which has its own.
    static void keyBackClicked();

private:
    /// Both the tag and the z order, which must match the order in which their nodes are asked about a touch
    /// (TouchPriorities.h). The resting box covers the panels, since a rest begins unasked while one is open; the
    /// toasts cover both; and the dialogs lie above everything, since one that the player cannot see or answer, such
    /// as the quit dialog or the offer to reconnect, would hold every tap.
    enum GlobalLayer { kBroadcast = 1, kPanels, kSitDialog, kToasts, kSpecialToasts, kDialogs };

    static Node& layer(GlobalLayer which);
    DialogListener listener();

    Weak<Node> m_mainLayer;
    std::string m_shareText;
    bool m_shareScreenshot = false;
};

inline GlobalUIController& globalUi() {
    return GlobalUIController::sharedGlobalUIController();
}

} // namespace game
