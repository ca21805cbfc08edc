/*
 * Keeps a hint, the typed text and a blinking cursor inside a clipped box, and turns touches and
 * keyboard events into edits. The input label holds the one copy of the text; an edit hands a new
 * string to show(), which also switches the hint and places the text again. Changes to the box,
 * padding, anchor or line mode run FixPosition_All() instead. Both ways end in
 * UpdateCursorPosition(), as the cursor follows the end of the text.
 */
#include "ui/text/EditTextFT.h"

#include "app/text/Encoding.h"
#include "engine/scene/Layer.h"
#include "ui/Palette.h"
#include "ui/widgets/ClipNode.h"

namespace game {

namespace {
enum Z { kBackgroundZ, kTouchZ, kTextZ, kCursorZ };
} // namespace

// m_clip is declared before the two labels and so is built first, which adding them to it relies
// on.
EditTextFT::EditTextFT()
    : m_touch(addChild(make<TouchDelegateSingle>(), kTouchZ)), m_clip(addChild(make<ClipNode>(), kTextZ)),
      m_hint(m_clip->addChild(TextViewFT::create())), m_input(m_clip->addChild(TextViewFT::create())) {
    m_touch->SetListener(this);
}

void EditTextFT::SetLineMode(LineMode mode) {
    m_lineMode = mode;
    FixPosition_All();
}

void EditTextFT::SetPadding(Vec2 padding) {
    m_padding = {std::max(padding.x, 0.f), std::max(padding.y, 0.f)};
    FixPosition_All();
}

void EditTextFT::SetBGNode(Ptr<Node> background) {
    if (m_background)
        m_background->removeFromParent();
    m_background = addChild(std::move(background), kBackgroundZ);
    if (!m_background)
        return;
    // A background 100 wide at scale 2 makes the field 200 wide. setContentSize() then also places
    // the new node.
    const Vec2 size = m_background->contentSize().at(m_background->scale());
    setContentSize({size.x, size.y});
}

void EditTextFT::SetCursor(int width, Color color) {
    if (width > 0)
        m_cursorWidth = width;
    if (m_cursor)
        m_cursor->removeFromParent();
    m_cursor =
        addChild(make<ColorLayer>(withOpacity(color, 255), Size(m_cursorWidth, m_input->style().fontSize)), kCursorZ);
    m_cursor->setAnchorIgnored(false);
    m_cursor->runAction(action::repeatForever(action::sequence({action::fadeOut(0.3f), action::fadeIn(0.3f)})));
    UpdateCursorPosition();
}

uint32_t EditTextFT::GetInputWordCount() const {
    return Encoding::get_utf8_str_infor(GetInputText()).value_or(Utf8StrInfor()).weightedCount(m_ratio);
}

void EditTextFT::SetInputText(std::string_view text) {
    const std::string copy(text); // It may be the field's own text.
    // Clearing first gives the new text the whole limit, but a refused text leaves the field
    // empty.
    ClearInputText();
    InsertInputText(copy);
}

int EditTextFT::InsertInputText(std::string_view text) {
    if (text.empty())
        return -1;
    // A lone line break gives up the keyboard, even in Multi mode; breaks inside a longer text go
    // on to IsInsertTextAvailable().
    if (text == "\n" || text == "\r") {
        detach();
        return -2;
    }
    const auto infor = Encoding::get_utf8_str_infor(text);
    if (!infor || !IsInsertTextAvailable(text))
        return -2;

    size_t taken = text.size();
    if (m_maxWordCount > 0) {
        // With a limit of 10, a ratio of 2 and 7 in use, two multi-byte characters weigh 4 against
        // the 3 left, so the text is cut. The check for a full field comes first because the
        // unsigned subtraction would wrap. `taken` counts bytes, as substr() needs.
        const uint32_t used = GetInputWordCount();
        if (used >= m_maxWordCount)
            return 1;
        if (infor->weightedCount(m_ratio) > m_maxWordCount - used)
            taken = Encoding::get_real_word_index_in_utf8_str(text, m_maxWordCount - used, m_ratio);
        if (taken == 0)
            return 2;
    }
    show(GetInputText() + std::string(text.substr(0, taken)));
    return taken == text.size() ? 0 : 10;
}

int EditTextFT::DeleteBackInputText() {
    if (m_input->IsTextEmpty())
        return 1;
    show(std::string(Encoding::withoutLastCharacter(GetInputText())));
    return m_input->IsTextEmpty() ? 2 : 0;
}

void EditTextFT::setContentSize(Size size) {
    Node::setContentSize(size);
    FixPosition_All();
}

void EditTextFT::setAnchorPoint(Vec2 anchor) {
    // The base class is not told of the anchor; GetAnchorPosition() applies it. At width 200 and
    // anchor 0.5, the left edge lies at -100.
    m_boxAnchor = anchor;
    FixPosition_All();
}

void EditTextFT::onEnter() {
    if (!m_cursor)
        SetCursor(3, ui::kGreyedOut);
    FixPosition_All();
}

void EditTextFT::insertText(std::string_view text) {
    // The listener is told even when the text was cut or refused, and it gets what was typed, not
    // what was kept.
    InsertInputText(text);
    if (m_listener)
        m_listener->EditTextFT_InsertText_After(*this, text);
}

void EditTextFT::deleteBackward() {
    DeleteBackInputText();
    if (m_listener)
        m_listener->EditTextFT_DeleteBack_After(*this);
}

bool EditTextFT::TouchDelegateSingle_TouchBegin_Pre(TouchDelegateSingle& area, const Touch& touch) {
    if (area.IsTouchMe(touch))
        attach();
    else
        detach();
    return false;
}

// Judges the text as a whole: in Digits, "12a" is refused, not trimmed. The test goes by bytes, so
// multi-byte characters fail both ranges, and a space fails the one from '!' to '~'.
bool EditTextFT::IsInsertTextAvailable(std::string_view text) const {
    const auto allBetween = [&](char first, char last) {
        return std::ranges::all_of(text, [=](char byte) { return byte >= first && byte <= last; });
    };
    switch (m_inputMode) {
    case InputMode::Digits: return allBetween('0', '9');
    case InputMode::VisibleAscii: return allBetween('!', '~');
    default: return m_lineMode == LineMode::Multi || text.find_first_of("\r\n") == text.npos;
    }
}

void EditTextFT::show(const std::string& text) {
    m_hint->setVisible(text.empty());
    m_input->ChangeText(text);
    FixPosition_Input();
}

void EditTextFT::FixPosition_All() {
    const Size inner(contentSize().width - 2 * m_padding.x, contentSize().height - 2 * m_padding.y);
    if (m_background) {
        m_background->setAnchorPoint(anchor::kTopLeft);
        m_background->setPosition(GetAnchorPosition(anchor::kTopLeft));
    }
    m_touch->SetTouchSize(contentSize());
    m_touch->setPosition(GetAnchorPosition(anchor::kCentre));
    // The clip's size must be set before FixPosition_Input(), which measures the text against it.
    m_clip->SetClipSize(inner);
    m_clip->setPosition(GetAnchorPosition(anchor::kCentre));
    m_input->Prepare_Line(2, m_lineMode == LineMode::Multi ? static_cast<int>(inner.width) : 0, 0);
    FixPosition_Input();
}

void EditTextFT::FixPosition_Input() {
    const bool single = m_lineMode == LineMode::Single;
    const Vec2 corner = single ? anchor::kLeft : anchor::kTopLeft;
    for (const auto& label : {m_hint, m_input}) {
        label->setAnchorPoint(corner);
        label->setPosition(m_clip->GetAnchorPosition(corner));
    }
    // The end of a text that does not fit stays in view.
    const Size text = m_input->contentSize(), room = m_clip->GetClipSize();
    // In a room 200 wide, a single line of 260 moves 60 to the left; in Multi, a text 90 high in a
    // room of 60 moves up by 30.
    m_input->setPosition(m_input->position() + (single ? Vec2(std::min(0.f, room.width - text.width), 0)
                                                       : Vec2(0, std::max(0.f, text.height - room.height))));
    UpdateCursorPosition();
}

void EditTextFT::UpdateCursorPosition() {
    if (!m_cursor)
        return;
    m_cursor->setVisible(isAttached());
    if (m_input->IsTextEmpty()) {
        const Vec2 firstRow =
            GetAnchorPosition(anchor::kTopLeft) - Vec2(0, m_cursor->contentSize().height / 2 + m_padding.y);
        m_cursor->setAnchorPoint(anchor::kLeft);
        m_cursor->setPosition((m_lineMode == LineMode::Single ? GetAnchorPosition(anchor::kLeft) : firstRow) +
                              Vec2(m_padding.x, 0));
        return;
    }
    const Vec2 end = toLocal(m_input->GetTextEndWorldPosition());
    m_cursor->setAnchorPoint({0, m_input->GetTextBaseLineAnchor()});
    // Keeps the cursor inside the right padding: in a centred box 200 wide with a padding of 10
    // and a cursor of 3, x stops at 87.
    m_cursor->setPosition({std::min(end.x, GetAnchorPosition(anchor::kRight).x - m_padding.x - m_cursorWidth), end.y});
}

} // namespace game
