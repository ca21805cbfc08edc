/*
 * Every read goes through take(), which checks the bounds and makes the first failure last, so a
 * caller can read a whole record and test ok() once.
 */
#include "data/tables/TableReader.h"

#include <bit>

namespace game {
namespace {

// Walks back over continuation bytes to the lead byte. Of a three-byte character cut after two,
// the lead is found at tail 2 with 3 leading ones, so both bytes go.
std::string_view withoutSplitCharacter(std::string_view text) {
    for (size_t tail = 1; tail <= 3 && tail <= text.size(); ++tail) {
        const size_t leadingOnes = std::countl_one(static_cast<uint8_t>(text[text.size() - tail]));
        if (leadingOnes != 1) // Not a continuation byte, so it tells the length of the last character.
            return leadingOnes > tail ? text.substr(0, text.size() - tail) : text;
    }
    return text;
}

} // namespace

std::string_view TableReader::take(uint64_t count) {
    m_ok = m_ok && count <= m_rest.size();
    if (!m_ok)
        return {};
    const std::string_view bytes = m_rest.substr(0, count);
    m_rest.remove_prefix(count);
    return bytes;
}

uint32_t TableReader::u32() {
    const std::string_view bytes = take(sizeof(uint32_t));
    uint32_t value = 0;
    // After a failed take() there are no bytes, and the value stays 0.
    for (size_t i = 0; i < bytes.size(); ++i)
        value |= uint32_t{static_cast<uint8_t>(bytes[i])} << 8 * i;
    return value;
}

float TableReader::f32() {
    return std::bit_cast<float>(u32());
}

std::string TableReader::text(uint64_t width, size_t limit) {
    // Consumes the full width whatever the limit, so the next field starts in the right place.
    const std::string_view field = take(width).substr(0, limit);
    return std::string(withoutSplitCharacter(field.substr(0, field.find('\0'))));
}

void TableReader::expectTag(std::string_view tag) {
    if (text(kTagWidth) != tag)
        m_ok = false;
}

} // namespace game
