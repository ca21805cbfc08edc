/*
 * Fills a DialogDefine with the standard background, text and buttons, and passes it to
 * DialogLayer::Show. The show calls differ only in captions and in the check box; defineOf does
 * the shared work.
 */
#include "ui/dialogs/DialogUtil.h"

#include "ui/Builders.h"
#include "ui/images/ImageResource.h"

namespace game {

DialogContent::DialogContent(TextKey key, Color color_) : DialogContent(text(key), color_) {}

namespace DialogUtil {

namespace {

constexpr int kFontSize = 22;

// Both sides must be positive, or the whole default is taken: 300 x 0 becomes 400 x 200, not 300 x
// 200.
Size orDefault(Size size) {
    return size.width > 0 && size.height > 0 ? size : Size(400, 200);
}

std::string okText() {
    return text("Cmn_OK"_key, "OK");
}

std::string cancelText() {
    return text("Cmn_CANCEL"_key, "CANCEL");
}

DialogDefine defineOf(int id, const DialogContent& content, DialogListener listener, Size size,
                      std::string_view okCaption, std::string_view cancelCaption = {}) {
    // The values follow the order of DialogDefine's fields, so a field moved there must move here
    // too.
    DialogDefine define{id, std::move(listener), CreateDefaultBG(size), content.node, ui::standardButton(okCaption)};
    // Words replace the node. With neither, content stays null and Show returns null. At the
    // default size the text wraps at 370.
    if (!content.words.empty())
        define.content = ui::paragraph(content.words, kFontSize, content.color, orDefault(size).width - 30, 0, 10);
    // An empty caption leaves cancel null, and the dialog then has OK alone in the middle.
    if (!cancelCaption.empty())
        define.cancel = ui::standardButton(cancelCaption);
    return define;
}

} // namespace

Ptr<DialogLayer> ShowDialogOK(int id, const DialogContent& content, Node& container, DialogListener listener,
                              Size size) {
    return DialogLayer::Show(defineOf(id, content, std::move(listener), size, okText()), container);
}

Ptr<DialogLayer> ShowDialogOKCancel(int id, const DialogContent& content, Node& container, DialogListener listener,
                                    Size size) {
    return ShowDialogOKCancelWithCaptions(id, content, container, std::move(listener), okText(), cancelText(), size);
}

Ptr<DialogLayer> ShowDialogOKCancelWithCaptions(int id, const DialogContent& content, Node& container,
                                                DialogListener listener, std::string_view okCaption,
                                                std::string_view cancelCaption, Size size) {
    return DialogLayer::Show(defineOf(id, content, std::move(listener), size, okCaption, cancelCaption), container);
}

Ptr<DialogLayer> ShowDialogOKCancelCB(int id, const DialogContent& content, Node& container, DialogListener listener,
                                      std::string_view checkBoxCaption, Color captionColor, Size size) {
    // DialogLayer lays out a check box only when there is a Cancel button, so this dialog asks for
    // both captions.
    DialogDefine define = defineOf(id, content, std::move(listener), size, okText(), cancelText());
    define.checkBox = CreateDefaultMenuItemCheckBox();
    define.checkBoxCaption = ui::label(checkBoxCaption, kFontSize, captionColor);
    return DialogLayer::Show(define, container);
}

Ptr<Node> CreateDefaultBG(Size size) {
    return ImageResource::createDefaultBGWithSize(orDefault(size));
}

Ptr<MenuItem> CreateDefaultMenuItemCheckBox() {
    // The order matters: unticked is state 0 and ticked is 1, the index that
    // DialogLayer::isChecked() looks for. The states need no callbacks, since DialogLayer sets one
    // on the toggle.
    return make<MenuToggle>(
        std::vector{make<MenuItem>(ui::checkMark(false), nullptr), make<MenuItem>(ui::checkMark(true), nullptr)});
}

} // namespace DialogUtil
} // namespace game
