// One line of text in several colours, written as "Y]yellow|G]green".
#pragma once

#include "app/text/Format.h"
#include "ui/text/TextViewFT.h"

namespace game {

struct ColoredText {
    Color color;
    std::string text;

    bool operator==(const ColoredText&) const = default;
};

namespace CommonMethods {

/// Black for an unknown mark.
Color findColorByMark(std::string_view mark);
/// Leaves out empty tokens.
std::vector<std::string> splitWord(std::string_view text, std::string_view delimiters);
std::vector<ColoredText> formatWordAndColor(std::string_view markup, std::string_view delimiters = "|");
/// Splits first and fills the placeholders after, so that a "|" or "]" in a player's name is only text.
std::vector<ColoredText> formatMarkup(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

/// The first segment's label, as wide as the whole line, with the others as its children. They run on without gaps
/// once it is anchored at its left. Null without segments.
Ptr<TextViewFT> createDiffColorWordAtOneWord(const std::vector<ColoredText>& segments, int fontSize);
Ptr<TextViewFT> createDiffColorWordAtOneWordNoneStrock(const std::vector<ColoredText>& segments, int fontSize);

} // namespace CommonMethods
} // namespace game
