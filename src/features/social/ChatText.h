// The rules of a chat line's text: its faces, its rows, and where a typed line goes.
#pragma once

#include "app/text/TextKey.h"
#include "protocol/chat/ChatMessages.h"

#include <functional>
#include <optional>
#include <variant>

namespace game::ChatText {

inline constexpr int kFaceCount = 12;

/// What stands in a line for face 1 to 12, such as "<#07". Any other number after "<#" is plain text.
std::string faceCode(int face);

struct Row {
    struct Face {
        int number = 0;
        /// From the row's left end.
        int x = 0;

        bool operator==(const Face&) const = default;
    };

    /// With a run of spaces where each face goes.
    std::string text;
    std::vector<Face> faces;

    bool operator==(const Row&) const = default;
};

struct Metrics {
    std::function<int(char32_t)> widthOf;
    int spacesPerFace = 1;
};

/// Breaks after a space or beside an ideograph, so that a word moves down whole; only a word longer than a row breaks
/// within it, and never within a character or a face. A space where a row ends is left out. The first row starts
/// `firstRowOffset` in. Bytes that are not UTF-8 are left out. There is always a row.
std::vector<Row> compose(std::string_view text, int firstRowOffset, int maxWidth, const Metrics& metrics);

/// Empty, or nothing but plain and ideographic spaces.
bool isBlank(std::string_view text);

struct Outgoing {
    protocol::ChatChannel channel;
    std::string text;

    bool operator==(const Outgoing&) const = default;
};

/// Where a line typed on a tab goes, or the word that says why it stays in the field. A line typed on the private tab
/// is a whisper to the picked name, written as picking a name begins it: "/", a word, then the whisper, the first space
/// at byte 47 or before; without a space the whole line is the whisper. Anything else typed there stays rather than
/// reach the world.
std::variant<Outgoing, TextKey> route(protocol::ChatChannel tab, std::string_view typed, bool hasTarget);

} // namespace game::ChatText
