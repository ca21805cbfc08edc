/*
 * Creates and refills the outlined labels of item nodes; the new size, colour and words are
 * prepared first and take effect together in Make.
 */
#include "screens/items/nodes/NodeParts.h"

#include "ui/Builders.h"

namespace game::NodeParts {

Ptr<TextViewFT> outlinedLabel(int fontSize, Vec2 anchor) {
    return ui::anchored(ui::caption({}, fontSize), anchor);
}

void redrawLabel(TextViewFT& label, std::string_view words, int fontSize, Color color) {
    label.Prepare_FontSize(fontSize);
    label.Prepare_TextColor(color);
    if (!words.empty())
        label.Prepare_Text(words);
    label.Make();
}

} // namespace game::NodeParts
