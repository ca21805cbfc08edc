/*
 * Lays out a chat line and decides where a typed one goes. To lay out, compose cuts the text into
 * faces and characters, lets WordWrap choose the rows by width, and then joins the pieces of each
 * row again, noting where its faces stand. The functions keep no state; widths come from the
 * caller's metrics.
 */
#include "features/social/ChatText.h"

#include "app/text/Encoding.h"
#include "app/text/Format.h"
#include "app/text/WordWrap.h"

#include <bit>

namespace game::ChatText {

using protocol::ChatChannel;

namespace {

constexpr std::string_view kFaceMark = "<#";
constexpr size_t kFaceCodeSize = 4;

// Faces count from 1, which leaves 0 to say that no face code starts here.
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
    // The leading one bits of the first byte give the length of a UTF-8 sequence: 0xE4 has three,
    // so three bytes are taken. ASCII has none and is raised to 1.
    const std::string_view bytes = text.substr(0, std::max(1, std::countl_one(static_cast<uint8_t>(text.front()))));
    const bool whole = std::ranges::all_of(bytes.substr(1), [](char byte) { return (byte & 0xC0) == 0x80; });
    const auto character = whole ? Encoding::utf8_to_unicode(bytes).value_or(U"") : U"";
    // After a broken sequence only one byte goes, so that a good character right behind it is
    // still read.
    text.remove_prefix(character.empty() ? 1 : bytes.size());
    if (character.empty() || character[0] < ' ')
        return {};
    return {std::string(bytes), metrics.widthOf(character[0]), 0, character[0]};
}

} // namespace

std::string faceCode(int face) {
    return format("%s%02d", kFaceMark, face);
}

std::vector<Row> compose(std::string_view text, int firstRowOffset, int maxWidth, const Metrics& metrics) {
    std::vector<Piece> shown;
    std::vector<WordWrap::Piece> pieces;
    while (!text.empty()) {
        // Must be looked at before takePiece, which removes the character and returns an empty
        // piece for it.
        const bool lineEnd = text.front() == '\n' || text.front() == '\r';
        Piece piece = takePiece(text, metrics);
        if (lineEnd)
            piece.character = '\n';
        else if (piece.text.empty() && !piece.face)
            continue;
        // Both lists grow together, so an index in a wrapped row finds the same piece in `shown`.
        pieces.push_back({piece.character, piece.width, piece.width});
        shown.push_back(std::move(piece));
    }
    std::vector<Row> rows;
    for (const WordWrap::Row& span : WordWrap::breakRows(pieces, maxWidth - firstRowOffset, maxWidth)) {
        Row& row = rows.emplace_back();
        int x = 0;
        for (size_t i = span.begin; i < span.end; ++i) {
            if (shown[i].face)
                row.faces.push_back({shown[i].face, x});
            row.text += shown[i].text;
            x += shown[i].width;
        }
    }
    return rows;
}

// An empty text decodes to no characters and is blank; one that fails to decode is not.
bool isBlank(std::string_view text) {
    const auto characters = Encoding::utf8_to_unicode(text);
    return characters && characters->find_first_not_of(U" \u3000") == characters->npos;
}

std::variant<Outgoing, TextKey> route(ChatChannel tab, std::string_view typed, bool hasTarget) {
    constexpr size_t kLastSpaceOfAWhisper = 47;
    if (tab != ChatChannel::Private)
        return Outgoing{tab, std::string(typed)};
    if (!hasTarget)
        return "chatPickName"_key;
    // "/Ann hello" has its space at byte 4 and sends "hello".
    const size_t space = typed.find(' ');
    if (!typed.starts_with('/') || (space != typed.npos && space > kLastSpaceOfAWhisper))
        return "chatWhisperForm"_key;
    return Outgoing{ChatChannel::Private, std::string(space == typed.npos ? typed : typed.substr(space + 1))};
}

} // namespace game::ChatText
