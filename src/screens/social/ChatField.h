// The look of the fields where chat lines and names are typed.
#pragma once

#include "app/Prelude.h"

#include <string_view>

namespace game {

class EditTextFT;

struct ChatFieldLook {
    uint32_t maxWords, multiByteRatio;
    Vec2 padding;
    int touchPriority;
    Color hintOutline;
};

/// Cream words in a dark outline over the background, a green hint and a black cursor.
void dressChatField(EditTextFT& field, const ChatFieldLook& look, Ptr<Node> background, std::string_view hint);

} // namespace game
