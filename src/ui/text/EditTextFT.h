// The text input field.
#pragma once

#include "engine/input/Keyboard.h"
#include "ui/text/TextViewFT.h"
#include "ui/widgets/TouchDelegateSingle.h"

namespace game {

class ClipNode;
class EditTextFT;

class EditTextFTListener {
public:
    virtual void EditTextFT_InsertText_After(EditTextFT&, std::string_view /*typed*/) {}
    virtual void EditTextFT_DeleteBack_After(EditTextFT&) {}

protected:
    ~EditTextFTListener() = default;
};

/// Its box lies around its own origin, by its anchor. A touch inside takes the keyboard, one outside gives it up.
class EditTextFT : public TextField, private TouchDelegateSingleListener {
public:
    enum class InputMode { Any, Digits, VisibleAscii };
    enum class LineMode { Single, Multi };

    EditTextFT();

    /// The listener is the screen that holds the field.
    void SetListener(EditTextFTListener* listener) { m_listener = listener; }
    void SetInputMode(InputMode mode) { m_inputMode = mode; }
    void SetLineMode(LineMode mode);
    /// The limit, 0 for none, is on a count in which a multi-byte character weighs the ratio.
    void SetMaxWordCount(uint32_t count) { m_maxWordCount = count; }
    uint32_t GetMaxWordCount() const { return m_maxWordCount; }
    void SetRatioOfMBWord(uint32_t ratio) { m_ratio = ratio ? ratio : m_ratio; }
    void SetPadding(Vec2 padding);
    /// The field takes the node's size.
    void SetBGNode(Ptr<Node> background);
    /// As high as the input label's font size is now. A width of 0 keeps the width.
    void SetCursor(int width, Color color);
    void SetTouchPrioritySwallow(int priority) { m_touch->SetTouchPrioritySwallow(priority, false); }
    void SetSlotTouchEnable(bool enabled) { m_touch->SetTouchEnable(enabled); }

    TextViewFT& GetHintNode() const { return *m_hint; }
    TextViewFT& GetInputNode() const { return *m_input; }
    void SetHintText(std::string_view hint) { m_hint->ChangeText(hint, true); }

    const std::string& GetInputText() const { return m_input->GetText(); }
    uint32_t GetInputWordCount() const;
    void SetInputText(std::string_view text);
    void ClearInputText() { show({}); }
    /// 0 inserted, 10 cut to the limit, 1 already full, 2 nothing fits, -1 empty, -2 refused.
    int InsertInputText(std::string_view text);
    /// 0, 2 when that emptied the field, 1 when it was empty.
    int DeleteBackInputText();

    void setContentSize(Size size) override;
    void setAnchorPoint(Vec2 anchor) override;

protected:
    void onEnter() override;
    void insertText(std::string_view text) override;
    void deleteBackward() override;
    void onAttachmentChanged() override { UpdateCursorPosition(); }

private:
    bool TouchDelegateSingle_TouchBegin_Pre(TouchDelegateSingle& area, const Touch& touch) override;

    bool IsInsertTextAvailable(std::string_view text) const;
    void show(const std::string& text);
    Vec2 GetAnchorPosition(Vec2 fraction) const { return contentSize().at(fraction - m_boxAnchor); }
    void FixPosition_All();
    void FixPosition_Input();
    void UpdateCursorPosition();

    InputMode m_inputMode = InputMode::Any;
    LineMode m_lineMode = LineMode::Single;
    uint32_t m_maxWordCount = 0, m_ratio = 2;
    int m_cursorWidth = 3;
    Vec2 m_boxAnchor = anchor::kCentre, m_padding;
    EditTextFTListener* m_listener = nullptr;
    Ptr<Node> m_background, m_cursor;
    Ptr<TouchDelegateSingle> m_touch;
    Ptr<ClipNode> m_clip;
    Ptr<TextViewFT> m_hint, m_input;
};

} // namespace game
