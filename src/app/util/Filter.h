// The forbidden words, which refuse a name and are masked in chat.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

class Filter {
public:
    /// Reads the word list on first use. Without the file everything passes.
    static const Filter& getInstance();

    explicit Filter(const std::vector<std::string>& words);
    /// The words of the list in the resource places.
    static Filter read();

    /// True when the name holds a forbidden word, in whatever case.
    bool checkName(std::string_view name) const;
    /// The text with each forbidden word replaced by "***".
    std::string checkContent(std::string_view text) const;

    /// Whether the first space, line feed, carriage return or tab stands anywhere but at the very start.
    static bool hasSpaceAtContent(std::string_view text);

private:
    std::vector<std::string> m_words;
};

} // namespace game
