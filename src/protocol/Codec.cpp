/*
 * Moves fields between values and a body, in the direction fixed by whether an output was set.
 * Reading consumes the front of the input view, mostly through take(), and writing appends fields
 * of fixed size through put(). Neither reports failure: take() hands out what is left, put()
 * leaves out a field that does not fit, and m_ranShort records a short read for list() to check
 * after each entry. Text is converted between UTF-8 and UTF-16 units on the way.
 */
#include "protocol/Codec.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string_view>

namespace protocol {
namespace {

static_assert(std::endian::native == std::endian::little, "numbers are copied to and from the wire as they are");

constexpr size_t kUnitSize = 2;
constexpr size_t kNameUnits = 48;
constexpr size_t kMaxNameBytes = 95;

BodyView asBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

std::string_view upToNul(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

// The servers expect a byte that can start no character to swallow four more.
size_t characterSize(uint8_t lead) {
    // The leading one bits give the length: 0xE4 is 11100100, so three bytes. 0x80 has a single
    // one and counts as five.
    const int ones = std::countl_one(lead);
    if (ones == 0)
        return 1;
    return ones >= 2 && ones <= 4 ? static_cast<size_t>(ones) : 5;
}

// One unit per character: beyond the basic plane only the low 16 bits travel.
uint16_t unitOf(BodyView character) {
    if (character.size() == 1)
        return character[0];
    // For E4 B8 AD the lead gives 4, the next byte makes it 0x138 and the last 0x4E2D.
    unsigned code = character[0] & (character.size() == 2 ? 0x1Fu : 0x0Fu);
    for (const uint8_t byte : character.subspan(1))
        code = code << 6 | (byte & 0x3Fu);
    return static_cast<uint16_t>(code);
}

Body toUtf16(BodyView source) {
    Body units;
    // A character whose bytes are not all there is dropped, which is how a text cut by bytes still
    // ends on a whole character.
    while (!source.empty() && characterSize(source[0]) <= source.size()) {
        const size_t size = characterSize(source[0]);
        append(units, unitOf(source.first(size)));
        source = source.subspan(size);
    }
    return units;
}

std::string utf8_encode(unsigned unit) {
    const auto byte = [](unsigned value) { return static_cast<char>(value); };
    if (unit < 0x80)
        return {byte(unit)};
    if (unit < 0x800)
        return {byte(0xC0 | unit >> 6), byte(0x80 | (unit & 0x3F))};
    return {byte(0xE0 | unit >> 12), byte(0x80 | (unit >> 6 & 0x3F)), byte(0x80 | (unit & 0x3F))};
}

std::string toUtf8(BodyView field, size_t maxBytes) {
    std::string text;
    for (Codec units = Codec::reading(field);;) {
        uint16_t unit = 0;
        units(unit);
        const std::string character = utf8_encode(unit);
        // The end of the field reads as a zero unit, so a text without a terminator stops too.
        // With a limit of 95, 31 characters of three bytes are kept (93), as one more would make
        // 96.
        if (unit == 0 || text.size() + character.size() > maxBytes)
            return text;
        text += character;
    }
}

} // namespace

Codec Codec::reading(BodyView body) {
    Codec codec;
    if (body.size() <= kMaxBodySize)
        codec.m_input = body;
    return codec;
}

Codec Codec::writing(Body& body) {
    Codec codec;
    codec.m_output = &body;
    return codec;
}

void Codec::skip(size_t size) {
    if (isReading())
        take(size);
    else
        put({}, size);
}

void Codec::flag(bool& value) {
    uint32_t word = value;
    transfer(word);
    value = word != 0;
}

void Codec::text(std::string& value, size_t units, size_t maxBytes) {
    // The cap keeps the product from overflowing, yet 1000 units still make 2000 bytes, more than
    // a body holds. When writing, each unit comes from at least one byte, so `units` bytes of text
    // cannot overfill the field.
    const size_t fieldSize = std::min(units, kMaxBodySize) * kUnitSize;
    if (isReading())
        value = toUtf8(take(fieldSize), maxBytes);
    else
        put(toUtf16(asBytes(upToNul(value).substr(0, units))), fieldSize);
}

void Codec::name(std::string& value) {
    text(value, kNameUnits, kMaxNameBytes);
}

void Codec::terminatedName(std::string& value) {
    text(value, kNameUnits - 1, kMaxNameBytes);
    skip(kUnitSize);
}

void Codec::narrowText(std::string& value, size_t size) {
    bytes(value, size);
    value.resize(upToNul(value).size());
}

void Codec::bytes(std::string& value, size_t size) {
    if (isReading()) {
        const BodyView field = take(size);
        value.assign(field.begin(), field.end());
    } else {
        put(asBytes(std::string_view(value).substr(0, size)), size);
    }
}

void Codec::zeroTerminatedList(std::vector<int32_t>& ids, size_t room) {
    if (!isReading()) {
        list(ids, ids.size());
        constant(0);
        return;
    }
    ids.clear();
    while (true) {
        int32_t id = 0;
        transfer(id);
        // An exhausted body leaves `id` at 0, which ends the loop just as a terminator does. Ids
        // beyond `room` are still read, so the next field is found.
        if (id == 0)
            return;
        if (ids.size() < room)
            ids.push_back(id);
    }
}

void Codec::transfer(bool& value) {
    uint8_t byte = value;
    transfer(byte);
    value = byte != 0;
}

void Codec::transferNumber(void* value, size_t size) {
    if (!isReading()) {
        put({static_cast<const uint8_t*>(value), size}, size);
    } else if (size <= m_input.size()) {
        std::memcpy(value, take(size).data(), size);
    } else {
        m_ranShort = true;
        // Inside a block the leftover bytes are discarded as well, or a narrower value later in
        // the block would be filled from them instead of keeping its default.
        if (m_blockDepth > 0)
            m_input = {};
        else
            std::memset(value, 0, size);
    }
}

BodyView Codec::take(size_t size) {
    m_ranShort |= size > m_input.size();
    const BodyView taken = m_input.first(std::min(size, m_input.size()));
    m_input = m_input.subspan(taken.size());
    return taken;
}

void Codec::put(BodyView data, size_t fieldSize) {
    // The first test keeps the sum from overflowing. Only this field is left out: at 990 bytes a
    // 96-byte name is dropped, but a 4-byte number after it still goes in.
    if (fieldSize > kMaxBodySize || m_output->size() + fieldSize > kMaxBodySize)
        return;
    const size_t start = m_output->size();
    // resize() fills the new bytes with zeros, which pads `data` when it is shorter than the
    // field.
    m_output->resize(start + fieldSize);
    std::copy(data.begin(), data.end(), m_output->data() + start);
}

MessageId messageId(BodyView body) {
    MessageId id = 0;
    Codec::reading(body)(id);
    return id;
}

} // namespace protocol
