// Reads the global toasts and dialogs as a player would.
#pragma once

#include "app/text/Text.h"
#include "ui/GlobalUIController.h"
#include "ui/text/TextViewFT.h"

#include <ostream>

namespace support {

struct ShownText {
    std::string words;
    engine::Color color;

    bool operator==(const ShownText&) const = default;
    friend void PrintTo(const ShownText& shown, std::ostream* out) {
        *out << '"' << shown.words << "\" in " << +shown.color.r << ',' << +shown.color.g << ',' << +shown.color.b;
    }
};

inline ShownText red(game::TextKey key) {
    return {game::text(key), engine::kRed};
}

inline ShownText green(game::TextKey key) {
    return {game::text(key), engine::kGreen};
}

inline void collectTexts(const engine::Node& node, std::vector<ShownText>& texts) {
    if (const auto* label = dynamic_cast<const game::TextViewFT*>(&node))
        texts.push_back({label->GetText(), label->style().color});
    for (const auto& child : node.children())
        collectTexts(*child, texts);
}

/// The words of every label under the node.
inline std::vector<std::string> wordsOn(const engine::Node& node) {
    std::vector<ShownText> texts;
    collectTexts(node, texts);
    std::vector<std::string> words;
    for (const auto& shown : texts)
        words.push_back(shown.words);
    return words;
}

/// The first label under the node that is shown with exactly these words, or null.
inline const game::TextViewFT* findShownLabel(const engine::Node& node, std::string_view words) {
    if (const auto* label = dynamic_cast<const game::TextViewFT*>(&node);
        label && label->GetText() == words && label->isShown())
        return label;
    for (const auto& child : node.children())
        if (const auto* found = findShownLabel(*child, words))
            return found;
    return nullptr;
}

/// Gives the texts on a global layer, oldest first, and empties it.
inline std::vector<ShownText> takeTexts(engine::Node& layer) {
    std::vector<ShownText> texts;
    collectTexts(layer, texts);
    layer.removeAllChildren();
    return texts;
}

inline std::vector<ShownText> takeToasts() {
    return takeTexts(game::globalUi().getGlobalToastNode());
}

} // namespace support
