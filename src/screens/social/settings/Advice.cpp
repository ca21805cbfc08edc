/*
 * Lays out a form with a title field and a longer content field and sends both over HTTP. The
 * content field reports its edits to this class as its listener, which redraws the counter in its
 * corner. Submitting leaves the form open; it gives way to a fresh settings screen through the
 * back button or the kCloseSystemSettingsAdvicePage notice, while the close button leaves the
 * settings altogether.
 */
#include "screens/social/settings/Advice.h"

#include "app/Notify.h"
#include "app/settings/SafeAccountInfor.h"
#include "net/HttpHub.h"
#include "screens/social/settings/SystemSetting.h"
#include "ui/TouchPriorities.h"
#include "ui/images/ImageResource.h"

namespace game {

namespace {

constexpr float kLeft = 40, kFieldsLeft = 95, kGreetingY = kDesignSize.height - 100;
constexpr Size kTitleSize{550, 40}, kContentSize{550, 290};
constexpr uint32_t kTitleWords = 40, kContentWords = 120;
constexpr Color kCounterGrey = ui::kPressed;

// Takes over the background and returns a field that is not yet placed; the looks and the touch
// priority set here are common to both fields.
Ptr<EditTextFT> field(Ptr<Node> background, EditTextFT::LineMode lines, uint32_t words, Vec2 padding,
                      std::string_view hint) {
    auto input = make<EditTextFT>();
    input->SetLineMode(lines);
    input->SetMaxWordCount(words);
    input->SetPadding(padding);
    input->SetTouchPrioritySwallow(TouchPriority::kFeedbackFields);
    input->SetBGNode(std::move(background));
    const auto dress = [](TextViewFT& label, int fontSize, Color color, Color outline) {
        label.Prepare_FontSize(fontSize);
        label.Prepare_TextColor(color);
        label.Prepare_Stroke(2, outline);
    };
    dress(input->GetInputNode(), 22, ui::kCream, ui::kOutline);
    dress(input->GetHintNode(), 20, kGreen, kBlack);
    input->SetCursor(3, kBlack);
    input->SetHintText(hint);
    return input;
}

std::string counterText(uint32_t words, uint32_t most) {
    return format("%u/%u", words, most);
}

} // namespace

Advice::Advice() : Panel(TouchPriority::kFeedback, TouchPriority::kFeedbackButtons) {
    initBackground();
    initInputPanle();
    listenOnStage(notify::kCloseSystemSettingsAdvicePage, [this] { goBack(); });
}

void Advice::initBackground() {
    addChild(ImageResource::createDefaultBGNode());
    addButton(ui::anchored(ui::closeButton([this] { close(); }), anchor::kTopRight), kDesignSize.at(anchor::kTopRight));
    place(ui::caption(text("adviceTitle"_key), 22, ui::kCream), {kDesignSize.width / 2, kDesignSize.height - 28});

    const auto greeting = place(
        ui::anchored(ui::label(text("welcome"_key) + SafeAccountInfor::getAccount(), 18, ui::kInk), anchor::kLeft),
        {kLeft, kGreetingY});
    // The captions follow the height of the greeting: at a height of 20 they stand 40 and 80 below
    // it. The fields have fixed places, so another greeting size moves the captions but not the
    // fields beside them.
    const float step = 2 * greeting->contentSize().height;
    float y = kGreetingY;
    for (const TextKey caption : {"SystemSetting_TitleInput_Title"_key, "SystemSetting_ContentInput_Title"_key})
        place(ui::anchored(ui::label(text(caption), 20, ui::kInk), anchor::kLeft), {kLeft, y -= step});

    const Vec2 back(kDesignSize.width * 5 / 6 + 45, kDesignSize.height * 2 / 5 - 20);
    const auto button = [](TextKey caption, MenuItem::Callback callback) {
        auto item = ui::button("main_button_0_normal.png", std::move(callback));
        ui::addCaption(*item, text(caption), 18, ui::kCream);
        return item;
    };
    addButton(button("comeback"_key, [this] { goBack(); }), back);
    addButton(button("submit"_key, [this] { doSubmit(); }), back - Vec2(0, 100));
}

void Advice::initInputPanle() {
    m_title = place(
        ui::anchored(field(ui::nineSlice("main_edit_text_bg.png", {10, 10}, kTitleSize), EditTextFT::LineMode::Single,
                           kTitleWords, {5, 0}, text("Cmn_AdviceTitleHint"_key, "Input title : )")),
                     anchor::kLeft),
        {kFieldsLeft, kDesignSize.height - 140});
    auto paper = make<ColorLayer>(withOpacity(kWhite, 255), kContentSize);
    // Makes the paper heed its anchor point when it is positioned.
    paper->setAnchorIgnored(false);
    m_content = place(ui::anchored(field(std::move(paper), EditTextFT::LineMode::Multi, kContentWords, {5, 5},
                                         text("Cmn_AdviceContentHint"_key, "Input content : )")),
                                   anchor::kBottomLeft),
                      {kFieldsLeft, 20});
    // EditTextFTListener is a private base, so only code inside this class can pass itself as the
    // listener. The title field gets none, and its length is not shown.
    m_content->SetListener(this);
    // In the corner, and clear of the edge however many words.
    m_counter = m_content->place(
        ui::anchored(TextViewFT::create(counterText(0, kContentWords),
                                        {.fontSize = 22, .color = kCounterGrey, .stroke = {1, kBlack}}),
                     anchor::kRight),
        {kContentSize.width - 5, 10});
}

void Advice::countWords() {
    // Takes the limit from the field, so the counter follows it; the first text, 0/120, is built
    // from the same constant that set that limit.
    m_counter->ChangeText(counterText(m_content->GetInputWordCount(), m_content->GetMaxWordCount()));
}

void Advice::doSubmit() {
    const std::string& title = m_title->GetInputText();
    const std::string& content = m_content->GetInputText();
    // With either field empty nothing is sent and no message appears. Only emptiness is tested, so
    // a text of spaces passes.
    if (!title.empty() && !content.empty())
        HttpHub::Advice_Request(title, content);
}

void Advice::goBack() {
    // The new settings screen reads its state from the stored settings again. This form may be
    // gone once the call returns, so nothing may follow it. If the form has already left its
    // parent, takePlaceOf does nothing.
    takePlaceOf(*this, make<SystemSetting>());
}

void Advice::close() {
    leaveSettings();
}

} // namespace game
