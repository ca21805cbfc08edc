/*
 * Sets up an EditTextFT in one call, with limits, padding, touch priority and background from the
 * caller and the text sizes fixed here.
 */
#include "screens/social/ChatField.h"

#include "ui/Palette.h"
#include "ui/text/EditTextFT.h"

namespace game {

namespace {

void dress(TextViewFT& label, int fontSize, Color color, Color outline) {
    label.Prepare_FontSize(fontSize);
    label.Prepare_TextColor(color);
    label.Prepare_Stroke(2, outline);
}

} // namespace

// The caller's hintOutline reaches the hint alone; typed words keep ui::kOutline. The background
// is moved into the field.
void dressChatField(EditTextFT& field, const ChatFieldLook& look, Ptr<Node> background, std::string_view hint) {
    field.SetMaxWordCount(look.maxWords);
    field.SetRatioOfMBWord(look.multiByteRatio);
    field.SetPadding(look.padding);
    field.SetTouchPrioritySwallow(look.touchPriority);
    field.SetBGNode(std::move(background));
    dress(field.GetInputNode(), 22, ui::kCream, ui::kOutline);
    dress(field.GetHintNode(), 20, kGreen, look.hintOutline);
    field.SetCursor(3, kBlack);
    field.SetHintText(hint);
}

} // namespace game
