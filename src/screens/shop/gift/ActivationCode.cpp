/*
 * Builds a small dialog around one text field and sends what is typed in it. confirm checks for
 * bag space and then for the exact length, and a failed check leaves the dialog open with a toast.
 * A request that goes out closes it at once, without waiting for an answer.
 */
#include "screens/shop/gift/ActivationCode.h"

#include "data/items/ItemBags.h"
#include "data/player/GamePlayNetController.h"
#include "features/login/GameNetCommController.h"
#include "net/HttpHub.h"
#include "ui/GlobalUIController.h"
#include "ui/TouchPriorities.h"
#include "ui/images/ImageResource.h"
#include "ui/text/EditTextFT.h"

namespace game {

namespace {

constexpr Size kArea{400, 200}, kFieldSize{250, 40};
constexpr Color kWarningRed{255, 0, 0};

Vec2 middle() {
    return kDesignSize.centre() - Vec2(0, 10);
}

Ptr<EditTextFT> codeField() {
    auto field = make<EditTextFT>();
    field->SetInputMode(EditTextFT::InputMode::VisibleAscii);
    field->SetLineMode(EditTextFT::LineMode::Single);
    // Visible ASCII takes one byte a character, so this limit in characters matches the byte count
    // that confirm compares.
    field->SetMaxWordCount(ActivationCode::kCodeLength);
    field->SetRatioOfMBWord(2);
    field->SetPadding({5, 0});
    field->SetTouchPrioritySwallow(TouchPriority::kActivationCodeControls);
    field->SetBGNode(ui::nineSlice("main_edit_text_bg.png", {10, 10}, kFieldSize));
    field->GetInputNode().Prepare_FontSize(22);
    field->SetCursor(3, kBlack);
    return field;
}

void toast(TextKey key) {
    MutiToastDisplayController::shareMutiToastDisplayController().addToastByConfig(key, ToastKind::Failure,
                                                                                   globalUi().getGlobalToastNode());
}

} // namespace

ActivationCode::ActivationCode() : Panel(TouchPriority::kActivationCode, TouchPriority::kActivationCodeControls) {
    const Vec2 p = middle();
    addChild(ImageResource::createDefaultBGWithSize(kArea));
    // 382 by 162, so the inner frame leaves 9 free on either side of the area.
    const Size frameSize(kArea.width - 18, kArea.height - 38);
    place(ui::anchored(ui::background(12, frameSize), anchor::kCentre), p);
    place(ui::anchored(ui::label(text("missionInputCode"_key), 18, ui::kInk), anchor::kTopLeft),
          p + Vec2(-frameSize.width / 2 + 5, frameSize.height / 2));
    place(ui::anchored(TextViewFT::create(text("missionInputWarning"_key, "make sure bag space is enough"),
                                          {.fontSize = 16, .color = kWarningRed, .stroke = {2, kWhite}}),
                       anchor::kCentre),
          p + Vec2(0, 40));
    m_field = place(ui::anchored(codeField(), anchor::kCentre), p);

    const auto close = ui::closeButton([this] { removeFromParent(); });
    // Half the area from the screen's centre, (200, 100), is its top right corner; taking off half
    // the button's size keeps the button inside it.
    const Vec2 corner = kDesignSize.centre() + kArea.centre();
    addButton(close, corner - close->contentSize().centre());
    addButton(ui::standardButton(text("Cmn_OK"_key, "enter"), [this] { confirm(); }), p - Vec2(0, 50));
}

void ActivationCode::confirm() {
    if (PropsBag::sharedPropsBag().getEmptyCount() == 0)
        return toast("battleBagFull"_key);
    const std::string code = m_field->GetInputText();
    // A shorter code, such as one of 9 bytes, is refused with the same text that captions the
    // field.
    if (code.size() != kCodeLength)
        return toast("missionInputCode"_key);
    HttpHub::ActivationCode_Request(code, playerState().getMainPlayerDBID(),
                                    GameNetCommController::shareGameNetCommController().serverId());
    // Comes last, as nothing of the dialog is used after it leaves its parent.
    removeFromParent();
}

} // namespace game
