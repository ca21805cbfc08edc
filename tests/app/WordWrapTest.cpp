#include "app/text/WordWrap.h"

#include <gtest/gtest.h>

namespace game::WordWrap {
namespace {

/// The rows as the text they show, each ended by "|". A letter is 10 wide, an ideograph 20; a row holds 50.
std::u32string rowsOf(std::u32string_view text, int firstRowRoom) {
    std::vector<Piece> pieces;
    for (const char32_t character : text) {
        const int width = character < 0x800 ? 10 : 20;
        pieces.push_back({character, width, width});
    }
    std::u32string shown;
    for (const Row& row : breakRows(pieces, firstRowRoom, 50))
        (shown += text.substr(row.begin, row.end - row.begin)) += U"|";
    return shown;
}

TEST(WordWrap, RowsBreakBetweenWordsAndBesideIdeographs) {
    const std::vector<std::tuple<std::u32string, int, std::u32string>> cases = {
        {U"", 50, U"|"},
        {U"abcde", 50, U"abcde|"},
        {U"see how", 50, U"see|how|"},
        {U"ab cd ef", 50, U"ab cd|ef|"},
        {U"ab  cd", 50, U"ab|cd|"},
        // A word longer than a row breaks within it, and only where it must.
        {U"a bcdefghij", 50, U"a|bcdef|ghij|"},
        {U"abcdefghijkl", 50, U"abcde|fghij|kl|"},
        // The spaces where a row breaks are dropped, however many and on whichever side.
        {U"abcde   fg", 50, U"abcde|fg|"},
        {U"abc      de", 50, U"abc|de|"},
        {U"山湖 ab", 50, U"山湖|ab|"},
        // Ideographs break between any two, and beside a word.
        {U"山湖山湖", 50, U"山湖|山湖|"},
        {U"ab山cd", 50, U"ab山|cd|"},
        // A newline ends a row and keeps what follows, spaces too; trailing spaces within the row stay.
        {U"ab\n  cd", 50, U"ab|  cd|"},
        {U"a \n\nb", 50, U"a ||b|"},
        {U"abcd   ", 50, U"abcd |"},
        // Punctuation stays with its word.
        {U"see, how!", 50, U"see,|how!|"},
        {U"ab cd.", 50, U"ab|cd.|"},
        // A first row that starts further in holds less; a word that passes it without a break breaks there.
        {U"a bcd", 30, U"a|bcd|"},
        {U"abcd", 20, U"ab|cd|"},
    };
    for (const auto& [text, firstRowRoom, rows] : cases)
        EXPECT_EQ(rowsOf(text, firstRowRoom), rows);
}

} // namespace
} // namespace game::WordWrap
