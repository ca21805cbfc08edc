/*
 * Turns a marked-up line into coloured segments, and segments into labels that hang from the first
 * one. Both format functions end in segmentsOf(); formatMarkup() first swaps the pattern's own
 * marks for control characters, so that the arguments can go in before the final split. The two
 * create functions differ in the stroke alone.
 */
#include "ui/text/Markup.h"

#include "ui/Palette.h"

namespace game::CommonMethods {

namespace {

constexpr std::pair<std::string_view, Color> kMarks[] = {
    {"R", kRed},      {"G", {0, 204, 0}}, {"OR", ui::kOrange},       {"Y", kYellow},         {"W", kWhite},
    {"BR", ui::kInk}, {"LW", ui::kCream}, {"GRAY", {204, 204, 204}}, {"PU", {180, 53, 217}}, {"B", kBlue},
};

// Control characters that stand for the pattern's own "|" and "]" while the arguments go in.
constexpr char kSeparator = '\x1e', kMarkEnd = '\x1f';

std::vector<ColoredText> segmentsOf(std::string_view markup, std::string_view delimiters, char markEnd) {
    std::vector<ColoredText> segments;
    for (const std::string& token : splitWord(markup, delimiters)) {
        // The first end mark divides the token: "R]a]b" is a red "a]b". A token without one is
        // looked up whole as a mark and gives an empty text.
        const size_t end = token.find(markEnd);
        segments.push_back({findColorByMark(token.substr(0, end)), end == token.npos ? "" : token.substr(end + 1)});
    }
    return segments;
}

Ptr<TextViewFT> joined(const std::vector<ColoredText>& segments, int fontSize, FTH::FTH_StrokeDefine stroke) {
    Ptr<TextViewFT> root;
    for (const auto& [color, words] : segments) {
        auto label = TextViewFT::create(words, {.fontSize = fontSize, .color = color, .stroke = stroke});
        if (!root) {
            root = label;
            continue;
        }
        // The root's width serves as the pen: after labels of 40 and 30 it is 70, where the third
        // label starts.
        const Size soFar = root->contentSize();
        root->place(label, {soFar.width, 0})->setAnchorPoint(anchor::kLeft);
        root->setContentSize({soFar.width + label->contentSize().width, soFar.height});
    }
    return root;
}

} // namespace

Color findColorByMark(std::string_view mark) {
    const auto found = std::ranges::find(kMarks, mark, &std::pair<std::string_view, Color>::first);
    return found != std::end(kMarks) ? found->second : kBlack;
}

std::vector<std::string> splitWord(std::string_view text, std::string_view delimiters) {
    std::vector<std::string> tokens;
    for (size_t start = text.find_first_not_of(delimiters); start != text.npos;) {
        const size_t end = text.find_first_of(delimiters, start);
        tokens.emplace_back(text.substr(start, end - start));
        // After a token that reaches the end of the text, `end` is npos; the search from there
        // finds nothing and the loop stops.
        start = text.find_first_not_of(delimiters, end);
    }
    return tokens;
}

std::vector<ColoredText> formatWordAndColor(std::string_view markup, std::string_view delimiters) {
    return segmentsOf(markup, delimiters, ']');
}

std::vector<ColoredText> formatMarkup(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    std::string guarded;
    for (std::string token : splitWord(pattern, "|")) {
        // Just the token's first "]" ends a mark; a later one stays text. The separator after the
        // last token adds no segment, as splitWord() drops empty tokens.
        if (const size_t end = token.find(']'); end != token.npos)
            token[end] = kMarkEnd;
        guarded += token + kSeparator;
    }
    return segmentsOf(formatArguments(guarded, arguments), {&kSeparator, 1}, kMarkEnd);
}

Ptr<TextViewFT> createDiffColorWordAtOneWord(const std::vector<ColoredText>& segments, int fontSize) {
    return joined(segments, fontSize, {1, ui::kOutline});
}

Ptr<TextViewFT> createDiffColorWordAtOneWordNoneStrock(const std::vector<ColoredText>& segments, int fontSize) {
    return joined(segments, fontSize, {});
}

} // namespace game::CommonMethods
