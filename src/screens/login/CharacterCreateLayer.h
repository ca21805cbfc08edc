// The scene of an account without a character: the intro battle with its stories, then the choice of hero and name.
#pragma once

#include "app/files/SheetHandle.h"
#include "engine/widgets/Menu.h"
#include "features/login/Nicknames.h"
#include "ui/text/EditTextFT.h"

namespace game {

class CharacterCreateLayer final : public Layer, private EditTextFTListener {
public:
    static Ptr<Scene> scene();

    CharacterCreateLayer();

private:
    void EditTextFT_InsertText_After(EditTextFT&, std::string_view) override { m_edited = true; }
    void EditTextFT_DeleteBack_After(EditTextFT&) override { m_edited = true; }

    void tellStory(int storyId);
    void initCharacter();
    void buildNameRow(Menu& menu);
    void choose(int choice);
    void createName();
    void createRole();

    SheetHandle m_sheet{"gameentry/charactar.plist"};
    Nicknames m_nicknames;
    Ptr<Sprite> m_figure, m_occupation, m_selection;
    Ptr<EditTextFT> m_input;
    /// Twice the occupation, plus 1 for a woman.
    int m_choice = 0;
    /// The name is the player's own, and stays when the choice changes.
    bool m_edited = false;
};

} // namespace game
