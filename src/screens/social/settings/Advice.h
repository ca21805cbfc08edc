// The feedback form of the settings: a title and a text, sent to the game's makers.
#pragma once

#include "ui/Panel.h"
#include "ui/text/EditTextFT.h"

namespace game {

class Advice final : public ui::Panel, private EditTextFTListener {
public:
    Advice();

private:
    // Only the content counts its words.
    void EditTextFT_InsertText_After(EditTextFT&, std::string_view) override { countWords(); }
    void EditTextFT_DeleteBack_After(EditTextFT&) override { countWords(); }
    void close() override;

    void initBackground();
    void initInputPanle();
    void countWords();

    void doSubmit();
    void goBack();

    Ptr<EditTextFT> m_title, m_content;
    Ptr<TextViewFT> m_counter;
};

} // namespace game
