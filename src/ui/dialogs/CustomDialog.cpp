/*
 * Shows a small box on the global toast node and keeps at most one there, found again by its tag.
 * Both public show calls build the dialog and pass it to show(), which closes the last one first.
 * A touch flips the check state, and the confirm button hands that state to the handler.
 */
#include "ui/dialogs/CustomDialog.h"

#include "app/Notify.h"
#include "ui/Builders.h"
#include "ui/GlobalUIController.h"
#include "ui/TouchPriorities.h"
#include "ui/images/ImageResource.h"

namespace game {

namespace {

constexpr Rect kBox = Rect::centredOn(kDesignSize.centre(), {430, 220});
// One number serves as tag and z; close() finds the dialog by it.
constexpr int kTagAndZ = 6;

Node& showTarget() {
    return GlobalUIController::sharedGlobalUIController().getGlobalToastNode();
}

} // namespace

void CustomDialog::showDialogWidthOneCheckBox(std::string_view words, TextKey buttonKey, Ptr<Node> checkBoxCaption,
                                              Handler handler, Object& host) {
    auto dialog = make<CustomDialog>(words, buttonKey, std::move(handler), host);
    dialog->addCheckBox(std::move(checkBoxCaption));
    show(std::move(dialog));
}

void CustomDialog::showDialogWithNoneCheckBox(std::string_view words, TextKey buttonKey, Handler handler,
                                              Object& host) {
    show(make<CustomDialog>(words, buttonKey, std::move(handler), host));
}

void CustomDialog::show(Ptr<CustomDialog> dialog) {
    close();
    showTarget().addChild(std::move(dialog), kTagAndZ, kTagAndZ);
}

void CustomDialog::close() {
    showTarget().removeChildByTag(kTagAndZ);
}

CustomDialog::CustomDialog(std::string_view words, TextKey buttonKey, Handler handler, Object& host) {
    takeTouches(TouchPriority::kCheckBoxDialog, Claims::Every);
    // The background shrinks by the box's share of the design size, so art that fills the design
    // comes out at 430 x 220.
    addChild(ImageResource::createDefaultBGNode())
        ->setScale({kBox.width / kDesignSize.width, kBox.height / kDesignSize.height});
    place(ui::paragraph(words, 22, ui::kInk, kBox.width - 20, 2, 5), {kBox.centre().x, kBox.top() - 65});

    const auto menu = addChild(make<Menu>(TouchPriority::kCheckBoxDialog - 1));
    menu->place(ui::closeButton(close), {kBox.right(), kBox.top()})->setAnchorPoint(anchor::kTopRight);
    // The weak owner lets a press after the host has gone merely close the dialog. While the
    // handler runs, `held` keeps the host alive.
    const auto confirm = ui::button("main_button_0_normal.png", [this, handler, owner = Weak(&host)] {
        if (const auto held = owner.lock())
            handler(m_checked);
        else
            close();
    });
    ui::addCaption(*confirm, text(buttonKey.empty() ? "Cmn_Confirm"_key : buttonKey), 18, ui::kCream);
    menu->place(confirm, {kBox.centre().x, kBox.y + 30});
}

void CustomDialog::addCheckBox(Ptr<Node> caption) {
    m_checkMark = addChild(ui::checkMark(false));
    m_checkMark->setPosition({kBox.x + m_checkMark->contentSize().width + 80, kBox.centre().y - 20});
    place(std::move(caption), m_checkMark->position() + Vec2(38, 0));
}

bool CustomDialog::onTouchBegan(const Touch& touch) {
    // The mark is a plain sprite, not a menu item, so it is hit-tested here and flips as the touch
    // begins. It is null in a dialog without a check box.
    if (m_checkMark && m_checkMark->containsWorldPoint(touch.location)) {
        m_checked = !m_checked;
        m_checkMark->setFrame(ui::checkMark(m_checked)->frame());
    }
    // Touches outside the box are claimed too, which makes the dialog modal.
    return true;
}

void CustomDialog::onEnter() {
    post(notify::kFindWayLow);
}

void CustomDialog::onExit() {
    post(notify::kFindWayHigh);
}

} // namespace game
