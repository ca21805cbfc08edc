#include "app/text/WordWrap.h"

namespace game::WordWrap {

namespace {

bool isSpace(char32_t character) {
    return character == ' ' || character == U'\u3000';
}

/// Ideographic scripts have no spaces, and break between any two of their characters.
bool isIdeographic(char32_t character) {
    constexpr char32_t kFirstIdeographic = 0x2E80;
    return character >= kFirstIdeographic && character != U'\u3000';
}

bool mayBreakBetween(char32_t before, char32_t after) {
    return isSpace(before) || isIdeographic(before) || isIdeographic(after);
}

} // namespace

std::vector<Row> breakRows(std::span<const Piece> pieces, int firstRowRoom, int rowRoom) {
    std::vector<Row> rows{{0, 0}};
    int room = firstRowRoom, used = 0;
    // Where the present row may end: the piece that would start the next one.
    size_t lastBreak = 0;
    bool wrapped = false;
    // Spaces that end a row where it wraps are dropped, and so are those that pass its edge.
    const auto endRow = [&](size_t at, bool wraps) {
        Row& row = rows.back();
        row.end = at;
        for (; row.end > row.begin && isSpace(pieces[row.end - 1].character) && (wraps || used > room); --row.end)
            used -= pieces[row.end - 1].advance;
    };
    const auto startRow = [&](size_t at, bool wraps) {
        endRow(at, wraps);
        rows.push_back({at, at});
        room = rowRoom;
        used = 0;
        lastBreak = at;
    };
    for (size_t i = 0; i < pieces.size(); ++i) {
        const Piece& piece = pieces[i];
        if (piece.character == '\n') {
            startRow(i, false);
            rows.back() = {i + 1, i + 1};
            wrapped = false;
            continue;
        }
        Row& row = rows.back();
        // The spaces where a row broke are dropped, however many.
        if (wrapped && row.begin == i && isSpace(piece.character)) {
            row = {i + 1, i + 1};
            lastBreak = i + 1;
            continue;
        }
        if (i > row.begin && mayBreakBetween(pieces[i - 1].character, piece.character))
            lastBreak = i;
        if (used + piece.reach > room && i > row.begin && !isSpace(piece.character)) {
            const size_t at = lastBreak > row.begin ? lastBreak : i;
            startRow(at, true);
            wrapped = true;
            for (size_t moved = at; moved < i; ++moved)
                used += pieces[moved].advance;
            // A word longer than a row breaks where it must.
            if (used + piece.reach > room && i > at)
                startRow(i, true);
        }
        used += piece.advance;
        rows.back().end = i + 1;
    }
    endRow(rows.back().end, false);
    return rows;
}

} // namespace game::WordWrap
