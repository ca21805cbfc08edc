// UTF-8 scanning and cutting, conversion between encodings, and escaping for URLs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

struct Utf8StrInfor {
    uint32_t characters = 0;
    uint32_t ascii = 0;
    /// All but the control characters.
    uint32_t visible = 0;
    uint32_t visibleAscii = 0;
    bool fitsIn16Bits = true;

    /// The length as input fields count it: a multi-byte character counts `ratio`, a control character nothing.
    uint32_t weightedCount(uint32_t ratio) const { return visibleAscii + ratio * (visible - visibleAscii); }
};

/// Scans stop at a zero byte. They fail on a byte that starts no character and on a character cut by the text's end.
namespace Encoding {

std::optional<Utf8StrInfor> get_utf8_str_infor(std::string_view text);
std::optional<std::u32string> utf8_to_unicode(std::string_view text);
/// How many bytes of the text fit in a weighted count of `budget`; 0 when no character does or the scan fails.
size_t get_real_word_index_in_utf8_str(std::string_view text, uint32_t budget, uint32_t ratio);

/// The longest start of the text that has at most `maxBytes` and ends on a whole character.
std::string_view cut(std::string_view text, size_t maxBytes);
std::string_view withoutLastCharacter(std::string_view text);
bool isAscii(std::string_view text);
/// Changes only the letters A to Z, whatever the locale.
std::string toLower(std::string_view text);

std::optional<std::string> iconv_encoding(const char* from, const char* to, std::string_view text);
std::optional<std::string> iconv_encoding_gbk_to_utf8(std::string_view text);

/// Writes every byte as "%" and two digits.
std::string format_to_hexdig_hexdig(std::string_view text);
/// The same, but leaves ASCII letters and digits alone.
std::string escapePathSegment(std::string_view text);

} // namespace Encoding
} // namespace game
