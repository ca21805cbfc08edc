/*
 * Joins words, names and numbers into one text. labelled() and counted() only shape their pieces
 * and hand them to spaced(), which writes each out through plainly() and settles the space at each
 * seam.
 */
#include "app/text/Words.h"

#include <algorithm>
#include <variant>

namespace game {
namespace {

// A double goes through %g, which gives "2.5" where std::to_string would write "2.500000".
std::string plainly(const FormatArgument& piece) {
    return std::visit(
        [](const auto& value) -> std::string {
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string_view>)
                return std::string(value);
            else if constexpr (std::is_same_v<std::decay_t<decltype(value)>, double>)
                return format("%g", value);
            else
                return std::to_string(value);
        },
        piece.value);
}

bool isSpace(char c) {
    return c == ' ' || c == '\n';
}

} // namespace

std::string spaced(std::initializer_list<FormatArgument> pieces) {
    std::string row;
    for (const FormatArgument& piece : pieces) {
        const std::string words = plainly(piece);
        std::string_view rest = words;
        // When both sides bring a space, one is dropped: "5 " and " Gold" give "5 Gold". For a
        // piece of spaces alone the search gives npos, which std::min cuts to its length, leaving
        // it empty.
        if (!row.empty() && isSpace(row.back()))
            rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
        if (rest.empty())
            continue;
        if (!row.empty() && !isSpace(row.back()) && !isSpace(rest.front()))
            row += ' ';
        row += rest;
    }
    return row;
}

std::string labelled(std::string_view word, const FormatArgument& value) {
    // A unit such as " Gold" carries the space that it needs after a number, not before its colon.
    const auto first = word.find_first_not_of(' ');
    // A word of spaces alone becomes empty here, since substr() would throw on npos as its start.
    word = first == word.npos ? std::string_view{} : word.substr(first, word.find_last_not_of(' ') - first + 1);
    return spaced({std::string(word) + ':', value});
}

std::string counted(std::string_view name, const FormatArgument& count) {
    // The X is joined to the count first, or spaced() would part them as "X 1".
    return spaced({name, "X" + plainly(count)});
}

} // namespace game
