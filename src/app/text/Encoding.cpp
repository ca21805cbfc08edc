/*
 * Walks UTF-8 text one character at a time through scan(), which the counting, decoding and
 * measuring functions share by passing it a visitor. Cutting works backwards from a byte position
 * instead and needs no scan. Both URL escapes run through escape(), and conversion between other
 * encodings is left to iconv. Malformed text gives nullopt, or 0 from the measuring function.
 */
#include "app/text/Encoding.h"

#include "app/text/Format.h"

#include <iconv.h>

#include <algorithm>
#include <bit>

namespace game::Encoding {
namespace {

constexpr size_t kLongestSequence = 6;

bool isContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

// Every multi-byte character counts as visible; among single bytes, those below the space and 0x7F
// do not.
bool isVisible(std::string_view character) {
    return character.size() > 1 || (character[0] >= ' ' && character[0] != '\x7F');
}

/// Hands each character's bytes to `visit` until that returns false. False when the text is malformed before then.
bool scan(std::string_view text, auto visit) {
    text = text.substr(0, text.find('\0'));
    while (!text.empty()) {
        // The leading one bits of the first byte give the length: none for ASCII, 3 for 0xE4.
        // Exactly one marks a continuation byte, which cannot start a character.
        const size_t leadingOnes = std::countl_one(static_cast<uint8_t>(text[0]));
        const size_t length = std::max<size_t>(leadingOnes, 1);
        if (leadingOnes == 1 || length > std::min(kLongestSequence, text.size()))
            return false;
        // A visitor that stops early still yields true, so whatever follows the stopping point is
        // not checked.
        if (!visit(text.substr(0, length)))
            break;
        text.remove_prefix(length);
    }
    return true;
}

char32_t decode(std::string_view character) {
    if (character.size() == 1)
        return character[0];
    // The mask drops the length marker: for three bytes 0x7F >> 3 is 0x0F, so E4 B8 AD starts as 4
    // and becomes 0x4E2D after two steps of six bits.
    char32_t code = character[0] & (0x7F >> character.size());
    for (char byte : character.substr(1))
        code = code << 6 | (byte & 0x3F);
    return code;
}

std::string escape(std::string_view text, bool keepAlphanumerics) {
    std::string escaped;
    for (char c : text) {
        const bool alphanumeric = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        // The cast keeps bytes from 0x80 up from turning negative, so 0xE4 becomes "%E4".
        escaped += keepAlphanumerics && alphanumeric ? std::string(1, c) : format("%%%02X", static_cast<uint8_t>(c));
    }
    return escaped;
}

} // namespace

std::optional<Utf8StrInfor> get_utf8_str_infor(std::string_view text) {
    Utf8StrInfor infor;
    const bool sound = scan(text, [&](std::string_view character) {
        const bool ascii = character.size() == 1;
        ++infor.characters;
        infor.ascii += ascii;
        infor.visible += isVisible(character);
        infor.visibleAscii += ascii && isVisible(character);
        // Three bytes carry 4 + 6 + 6 = 16 bits of code; a fourth goes beyond that.
        infor.fitsIn16Bits = infor.fitsIn16Bits && character.size() <= 3;
        return true;
    });
    return sound ? std::optional(infor) : std::nullopt;
}

std::optional<std::u32string> utf8_to_unicode(std::string_view text) {
    std::u32string codes;
    const bool sound = scan(text, [&](std::string_view character) {
        codes += decode(character);
        return true;
    });
    return sound ? std::optional(std::move(codes)) : std::nullopt;
}

// With budget 5 and ratio 2, "a中b中" spends 1 + 2 + 1, and the last character no longer fits in the
// remaining 1, so the result is 5 bytes. Control characters cost nothing and are included only
// when a fitting visible character follows them.
size_t get_real_word_index_in_utf8_str(std::string_view text, uint32_t budget, uint32_t ratio) {
    size_t fitting = 0;
    const bool sound = scan(text, [&](std::string_view character) {
        if (!isVisible(character))
            return true;
        const uint32_t cost = character.size() == 1 ? 1 : ratio;
        if (cost > budget)
            return false;
        budget -= cost;
        fitting = character.data() + character.size() - text.data();
        return true;
    });
    return sound ? fitting : 0;
}

// Steps back while the first byte left out is a continuation byte. "aé" cut to 2 bytes would split
// the é, so it moves to 1 and gives "a".
std::string_view cut(std::string_view text, size_t maxBytes) {
    while (maxBytes > 0 && maxBytes < text.size() && isContinuation(text[maxBytes]))
        --maxBytes;
    return text.substr(0, maxBytes);
}

std::string_view withoutLastCharacter(std::string_view text) {
    return text.empty() ? text : cut(text, text.size() - 1);
}

bool isAscii(std::string_view text) {
    return std::ranges::none_of(text, [](char byte) { return byte & 0x80; });
}

std::string toLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c += 'a' - 'A';
    return lower;
}

std::optional<std::string> iconv_encoding(const char* from, const char* to, std::string_view text) {
    // iconv_open() takes the target encoding first, the reverse of this function's order.
    const iconv_t converter = iconv_open(to, from);
    if (converter == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    // No encoding takes more than four bytes for a character, or for its byte order mark.
    std::string input(text), output(4 * (text.size() + 1), '\0');
    char *in = input.data(), *out = output.data();
    size_t inLeft = input.size(), outLeft = output.size();
    const bool converted = iconv(converter, &in, &inLeft, &out, &outLeft) != static_cast<size_t>(-1);
    iconv_close(converter);
    // iconv() lowers `outLeft` by what it wrote, so this trims the unused zero bytes.
    output.resize(output.size() - outLeft);
    return converted ? std::optional(std::move(output)) : std::nullopt;
}

std::optional<std::string> iconv_encoding_gbk_to_utf8(std::string_view text) {
    return iconv_encoding("GBK", "UTF-8", text);
}

std::string format_to_hexdig_hexdig(std::string_view text) {
    return escape(text, false);
}

std::string escapePathSegment(std::string_view text) {
    return escape(text, true);
}

} // namespace game::Encoding
