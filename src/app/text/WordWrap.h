// Where a wrapped text's rows break, shared by every label and the chat so that both break alike.
#pragma once

#include <span>
#include <vector>

namespace game::WordWrap {

/// One thing that takes room in a row: a character, or something drawn in its place (its character then 0).
struct Piece {
    char32_t character = 0;
    /// How far the next piece starts after it.
    int advance = 0;
    /// How far it reaches from where it starts; it fits while this end stays within the row.
    int reach = 0;
};

/// The pieces [begin, end) that a row shows.
struct Row {
    size_t begin = 0, end = 0;

    bool operator==(const Row&) const = default;
};

/// A row ends after a space or beside an ideograph, so that a word moves down whole; only a word longer than a row
/// breaks within it. The spaces where a row breaks are dropped; those after a '\n', which ends a row, are kept. The
/// first row has `firstRowRoom`, the others `rowRoom`. There is always a row.
std::vector<Row> breakRows(std::span<const Piece> pieces, int firstRowRoom, int rowRoom);

} // namespace game::WordWrap
