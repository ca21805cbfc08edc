/*
 * Keeps forbidden words in lower case and looks for them in lower-case copies of names and chat
 * text. checkName() only reports a hit, while checkContent() masks each one. The shared instance
 * is built from the resource list once and is then only read.
 */
#include "app/util/Filter.h"

#include "app/files/XmlEntries.h"
#include "app/text/Encoding.h"

#include <algorithm>

namespace game {
namespace {

constexpr std::string_view kMask = "***";

} // namespace

const Filter& Filter::getInstance() {
    static const Filter instance(read());
    return instance;
}

Filter Filter::read() {
    std::vector<std::string> words;
    for (const auto& entry : readEntriesInResource("randomname/forbidden.xml", "filters").value_or(XmlEntries{}))
        words.push_back(entry.stringAttribute("filter"));
    return Filter(words);
}

Filter::Filter(const std::vector<std::string>& words) {
    // An empty word is left out, because find() matches it in any text and checkName() would
    // refuse every name.
    for (const auto& word : words)
        if (!word.empty())
            m_words.push_back(Encoding::toLower(word));
}

bool Filter::checkName(std::string_view name) const {
    const auto lower = Encoding::toLower(name);
    return std::ranges::any_of(m_words, [&](const auto& word) { return lower.find(word) != lower.npos; });
}

std::string Filter::checkContent(std::string_view text) const {
    std::string masked(text);
    auto lower = Encoding::toLower(text);
    for (const auto& word : m_words) {
        // The search resumes past the mask, so that a word such as "*" is not found in it again
        // without end.
        for (size_t at = lower.find(word); at != lower.npos; at = lower.find(word, at + kMask.size())) {
            masked.replace(at, word.size(), kMask);
            // The searched copy is changed as well, so that both strings shift alike: a word of
            // five bytes shortens each by two.
            lower.replace(at, word.size(), kMask);
        }
    }
    return masked;
}

bool Filter::hasSpaceAtContent(std::string_view text) {
    return std::ranges::any_of(std::string_view(" \n\r\t"), [&](char space) {
        const size_t first = text.find(space);
        return first != 0 && first != text.npos;
    });
}

} // namespace game
