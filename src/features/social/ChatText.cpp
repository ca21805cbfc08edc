#include "features/social/ChatText.h"

#include "app/text/Encoding.h"
#include "app/text/Format.h"

#include <bit>

namespace game::ChatText {

using protocol::ChatChannel;

namespace {

constexpr std::string_view kFaceMark = "<#";
constexpr size_t kFaceCodeSize = 4;

int faceAtStart(std::string_view text) {
    for (int face = 1; face <= kFaceCount; ++face)
        if (text.starts_with(faceCode(face)))
            return face;
    return 0;
}

/// Takes the next face or character off the text. Its width is 0 when there is nothing to show for it.
struct Piece {
    std::string text;
    int width = 0, face = 0;
    char32_t character = 0;
};

Piece takePiece(std::string_view& text, const Metrics& metrics) {
    if (const int face = faceAtStart(text)) {
        text.remove_prefix(kFaceCodeSize);
        return {std::string(metrics.spacesPerFace, ' '), metrics.spacesPerFace * metrics.widthOf(' '), face};
    }
    const std::string_view bytes = text.substr(0, std::max(1, std::countl_one(static_cast<uint8_t>(text.front()))));
    const bool whole = std::ranges::all_of(bytes.substr(1), [](char byte) { return (byte & 0xC0) == 0x80; });
    const auto character = whole ? Encoding::utf8_to_unicode(bytes).value_or(U"") : U"";
    text.remove_prefix(character.empty() ? 1 : bytes.size());
    if (character.empty() || character[0] < ' ')
        return {};
    return {std::string(bytes), metrics.widthOf(character[0]), 0, character[0]};
}

/// Ideographic scripts have no spaces, and break between any two of their characters.
bool isIdeographic(char32_t character) {
    constexpr char32_t kFirstIdeographic = 0x2E80;
    return character >= kFirstIdeographic;
}

bool mayBreakBetween(const Piece& before, const Piece& after) {
    return before.character == ' ' || isIdeographic(before.character) || isIdeographic(after.character);
}

} // namespace

std::string faceCode(int face) {
    return format("%s%02d", kFaceMark, face);
}

std::vector<Row> compose(std::string_view text, int firstRowOffset, int maxWidth, const Metrics& metrics) {
    /// Where the present row may end, and what it then holds.
    struct Break {
        size_t bytes, faces;
        int width;
    };
    std::vector<Row> rows(1);
    int room = maxWidth - firstRowOffset, used = 0;
    std::optional<Break> lastBreak;
    Piece previous;
    const auto startRow = [&](Row next = {}, int width = 0) {
        rows.push_back(std::move(next));
        room = maxWidth;
        used = width;
        lastBreak.reset();
    };
    // The part of the row after its last break moves to a new row.
    const auto moveWordDown = [&](const Break& at) {
        Row& row = rows.back();
        Row word{row.text.substr(at.bytes),
                 {row.faces.begin() + static_cast<std::ptrdiff_t>(at.faces), row.faces.end()}};
        for (Row::Face& face : word.faces)
            face.x -= at.width;
        row.text.resize(at.bytes);
        row.faces.resize(at.faces);
        startRow(std::move(word), used - at.width);
    };
    while (!text.empty()) {
        const bool lineEnd = text.front() == '\n' || text.front() == '\r';
        const Piece piece = takePiece(text, metrics);
        if (lineEnd) {
            startRow();
            continue;
        }
        if (piece.text.empty() && !piece.face)
            continue;
        if (!rows.back().text.empty() && mayBreakBetween(previous, piece))
            lastBreak = Break{rows.back().text.size(), rows.back().faces.size(), used};
        previous = piece;
        if (used + piece.width > room) {
            // A space that does not fit ends the row, and a word that does not fit moves down whole.
            if (piece.character == ' ') {
                startRow();
                continue;
            }
            if (lastBreak && lastBreak->bytes < rows.back().text.size())
                moveWordDown(*lastBreak);
            else
                startRow();
            // A word longer than a row breaks where it must.
            if (used + piece.width > room)
                startRow();
        }
        Row& row = rows.back();
        if (piece.face)
            row.faces.push_back({piece.face, used});
        row.text += piece.text;
        used += piece.width;
    }
    return rows;
}

bool isBlank(std::string_view text) {
    const auto characters = Encoding::utf8_to_unicode(text);
    return characters && characters->find_first_not_of(U" \u3000") == characters->npos;
}

std::optional<Outgoing> route(ChatChannel tab, std::string_view typed, bool hasTarget) {
    constexpr size_t kLastPlaceOfSpace = 47;
    if (tab != ChatChannel::Private)
        return Outgoing{tab, std::string(typed)};
    if (typed.starts_with('/') && !hasTarget)
        return std::nullopt;
    const size_t space = typed.find(' ');
    if (!typed.starts_with('/') || (space != typed.npos && space > kLastPlaceOfSpace))
        return Outgoing{ChatChannel::World, std::string(typed)};
    return Outgoing{ChatChannel::Private, std::string(space == typed.npos ? typed : typed.substr(space + 1))};
}

} // namespace game::ChatText
