// Tells how a screen draws its words and buttons: the outline of each label, the look of each held button.
#pragma once

#include "engine/scene/Sprite.h"
#include "engine/widgets/Menu.h"
#include "ui/Palette.h"
#include "ui/text/TextViewFT.h"

#include <map>
#include <ostream>

namespace support {

struct Outline {
    int size = 0;
    engine::Color color;

    bool operator==(const Outline& other) const { return size == other.size && (size == 0 || color == other.color); }
};

/// The captions' outline.
inline constexpr Outline kCaptionOutline{1, game::ui::kOutline};
inline constexpr Outline kNoOutline{};

struct OutlinedWords {
    std::string words;
    Outline outline;

    bool operator==(const OutlinedWords&) const = default;
    friend void PrintTo(const OutlinedWords& shown, std::ostream* out) {
        *out << '"' << shown.words << "\" outlined " << shown.outline.size;
        if (shown.outline.size > 0)
            *out << " in " << +shown.outline.color.r << ',' << +shown.outline.color.g << ',' << +shown.outline.color.b;
    }
};

inline Outline outlineOf(const game::TextStyle& style) {
    return {style.stroke.size, style.stroke.color};
}

inline void collectOutlines(const engine::Node& node, std::vector<OutlinedWords>& found) {
    if (!node.isVisible())
        return;
    if (const auto* label = dynamic_cast<const game::TextViewFT*>(&node); label && !label->IsTextEmpty())
        found.push_back({label->GetText(), outlineOf(label->style())});
    for (const auto& child : node.children())
        collectOutlines(*child, found);
}

/// The words of every shown label under the node, with their outlines, in drawing order.
inline std::vector<OutlinedWords> shownOutlines(const engine::Node& node) {
    std::vector<OutlinedWords> shown;
    collectOutlines(node, shown);
    return shown;
}

/// The shown labels under the node that are not outlined as `expected`, but for the words that `others` gives an
/// outline of their own, which they must have.
inline std::vector<OutlinedWords> outlinesAmiss(const engine::Node& node,
                                                const std::map<std::string, Outline, std::less<>>& others = {},
                                                Outline expected = kCaptionOutline) {
    std::vector<OutlinedWords> amiss;
    for (const OutlinedWords& label : shownOutlines(node)) {
        const auto other = others.find(label.words);
        if (label.outline != (other != others.end() ? other->second : expected))
            amiss.push_back(label);
    }
    return amiss;
}

/// The frames of the buttons under the node that are made of one picture and, held, do not show it in `tint`.
inline std::vector<std::string> heldTintsAmiss(const engine::Node& node, engine::Color tint = game::ui::kPressed) {
    std::vector<std::string> amiss;
    if (const auto* item = dynamic_cast<const engine::MenuItem*>(&node)) {
        const auto* normal = dynamic_cast<const engine::Sprite*>(item->normalPicture());
        const auto* held = dynamic_cast<const engine::Sprite*>(item->selectedPicture());
        if (normal && held && normal->frame().name == held->frame().name && held->color() != tint)
            amiss.push_back(normal->frame().name);
    }
    for (const auto& child : node.children())
        for (std::string& frame : heldTintsAmiss(*child, tint))
            amiss.push_back(std::move(frame));
    return amiss;
}

} // namespace support
