// A page of the settings that shows the game's help or its about text in one scrolling list.
#pragma once

#include "ui/Panel.h"

namespace game {

class GameHelp final : public ui::Panel {
public:
    /// False shows the about text.
    explicit GameHelp(bool help);

private:
    void initBackground(TextKey heading);
    void initContent(TextKey words);

    /// Moves into whichever cell the table asks for.
    Ptr<TextViewFT> m_label;
};

} // namespace game
