/*
 * Shows toasts and dialogs on a set of layers that hang from the director's overlay, above the
 * running scene. A layer is made when first asked for and looked up by its tag on every later
 * request, so the set rebuilds itself after a clean-up. Dialogs opened by a text key share one
 * listener, which picks the action from the dialog's id and the button pressed. Sharing spans two
 * steps: the text and the screenshot flag are stored before the question appears and read when the
 * player accepts.
 */
#include "ui/GlobalUIController.h"

#include "app/files/SheetHandle.h"
#include "app/sdk/ThirdPartySdk.h"
#include "app/text/TextResource.h"
#include "engine/io/Files.h"
#include "engine/io/Image.h"
#include "engine/scene/Director.h"
#include "ui/Builders.h"
#include "ui/dialogs/DialogUtil.h"
#include "ui/images/Effects.h"
#include "ui/toasts/Toast.h"

namespace game {

GlobalUIController& GlobalUIController::sharedGlobalUIController() {
    static GlobalUIController controller;
    return controller;
}

Node& GlobalUIController::layer(GlobalLayer which) {
    Node& root = Director::instance().overlay();
    // The enum value serves as both z order and tag. The sit dialog layer starts hidden, and does
    // so again when it is remade after cleanGlobalRootNode.
    if (!root.childByTag(which))
        root.addChild(make<Node>(), which, which)->setVisible(which != kSitDialog);
    return *root.childByTag(which);
}

// Takes open dialogs and toasts away with their layers. Ask for a layer again afterwards instead
// of keeping a reference from before.
void GlobalUIController::cleanGlobalRootNode() {
    Director::instance().overlay().removeAllChildren();
}

int GlobalUIController::showSimpleTextToast(std::string_view words, Color color) {
    return ToastUtil::createDefault_SimpleText(words, color, getGlobalToastNode());
}

int GlobalUIController::showSimpleTextToastByConfigTxt(TextKey key, Color color, std::string_view fallback) {
    // An empty key returns -1 before any text is looked up, so the fallback is not shown for it.
    return key.empty() ? -1 : showSimpleTextToast(text(key, fallback), color);
}

int GlobalUIController::showTitleWithContentToast(std::string_view title, std::string_view content, Color titleColor,
                                                  Color contentColor) {
    return ToastUtil::createDefault_TitleWithContent(title, content, titleColor, contentColor, getGlobalToastNode());
}

void GlobalUIController::queueToast(std::string words, ToastKind kind) {
    if (!words.empty())
        MutiToastDisplayController::shareMutiToastDisplayController().addToastByContent(std::move(words), kind,
                                                                                        getGlobalToastNode());
}

int GlobalUIController::showUnknownError(std::string_view operation, int64_t code) {
    // Without an operation name nothing is shown and the code is dropped.
    if (operation.empty())
        return -1;
    return showSimpleTextToast(
        format("%s >> [ %s, %d ]", text("Cmn_ErrorUnknown"_key, "UnknownError"), operation, code), kRed);
}

void GlobalUIController::showLevelUpAction() {
    const SheetHandle sheet("texture/package/level_up_effect.plist");
    // The sprite starts without a picture, as the animation supplies the frames. It sits 60 below
    // the top anchor of the design size.
    ToastNode::Show({.content = make<Sprite>(),
                     .contentAction = AnimationUtil::CreateEffectAnimate(AnimationUtil::Effect::LevelUp, 1),
                     .duration = 1,
                     .worldPosition = kDesignSize.at(anchor::kTop) - Vec2(0, 60)},
                    getGlobalToastNode());
}

int GlobalUIController::showDefaultOKDialog(const std::string& words, int id, Node& container, DialogListener listener,
                                            Color color) {
    // Only this container is searched, so the same id may be open in another. The dialog already
    // there keeps its words and listener; the new ones are dropped.
    if (container.childByTag(id))
        return 1;
    return DialogUtil::ShowDialogOK(id, {words, color}, container, std::move(listener), {430, 220}) ? 0 : -1;
}

int GlobalUIController::showDefaultOKCancelDialog(const std::string& words, int id, Node& container,
                                                  DialogListener listener, Color color) {
    if (container.childByTag(id))
        return 1;
    return DialogUtil::ShowDialogOKCancel(id, {words, color}, container, std::move(listener)) ? 0 : -1;
}

// Uses the shared listener, so a new id whose button should do more than close the dialog needs a
// branch in listener().
int GlobalUIController::showDefaultOKDialogByConfigTxt_OnGlobalDialogNode(TextKey key, int id, Color color) {
    return showDefaultOKDialog(text(key), id, getGlobalDialogNode(), listener(), color);
}

int GlobalUIController::showDefaultOKCancelDialogByConfigTxt_OnGlobalDialogNode(TextKey key, int id, Color color) {
    return showDefaultOKCancelDialog(text(key), id, getGlobalDialogNode(), listener(), color);
}

void GlobalUIController::showQuitDialog() {
    showDefaultOKCancelDialogByConfigTxt_OnGlobalDialogNode("Cmn_QuitDialog"_key, dialogId::kQuit);
}

void GlobalUIController::showShareDialog(std::string words, bool withScreenshot) {
    m_shareText = std::move(words);
    // Captured before the dialog is opened, so the question is not in the picture. The flag is
    // true only when a screenshot was wanted and the file was saved; otherwise the text is shared
    // without one.
    m_shareScreenshot = withScreenshot && saveImage(Director::instance().captureScene(),
                                                    Files::writableFolder() / "share.jpg"); // Not in the pack
    showDefaultOKCancelDialogByConfigTxt_OnGlobalDialogNode("Cmn_weiboShare"_key, dialogId::kShare);
}

void GlobalUIController::keyBackClicked() {
    const Scene* scene = Director::instance().runningScene();
    // Without a running scene the key does nothing.
    if (scene && scene->tag() != kFirstSceneTag)
        ChannelSdk::getInstance().callExit();
}

DialogListener GlobalUIController::listener() {
    // The closure keeps `this`, which stays valid because the shared controller is a static
    // object.
    return [this](DialogLayer& dialog, DialogButton button) {
        const int id = dialog.GetDialogID();
        // The button is not checked here: any answer to these two dialogs runs logOut, which does
        // nothing until it is assigned. Quit and share act on OK alone.
        if (id == dialogId::kReconnect || id == dialogId::kLoggedInElsewhere)
            logOut();
        else if (id == dialogId::kQuit && button == DialogButton::Ok)
            ChannelSdk::exit();
        else if (id == dialogId::kShare && button == DialogButton::Ok)
            ThirdPartySdk::share(m_shareText, m_shareScreenshot);
        // Reached for every id and button, so a cancelled question or a plain message simply
        // closes. The action above has already run by then.
        return DialogReply::Close;
    };
}

} // namespace game
