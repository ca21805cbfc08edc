// Spells out expected bodies without the help of the codec under test.
#pragma once

#include "protocol/Codec.h"

#include <gtest/gtest.h>

#include <bit>
#include <sstream>

namespace protocol {

class Bytes {
public:
    Bytes() = default;
    explicit Bytes(MessageId id) { words({static_cast<int32_t>(id)}); }

    /// Bytes as "2D 4E 00".
    Bytes& hex(const std::string& digits) {
        std::istringstream stream(digits);
        for (int byte = 0; stream >> std::hex >> byte;)
            put(byte, 1);
        return *this;
    }

    Bytes& words(std::initializer_list<int32_t> values) { return putAll(values, 4); }
    Bytes& halves(std::initializer_list<int32_t> values) { return putAll(values, 2); }

    Bytes& floats(std::initializer_list<float> values) {
        for (const float value : values)
            put(std::bit_cast<int32_t>(value), 4);
        return *this;
    }

    Bytes& zeros(size_t count) { return narrow("", count); }
    Bytes& narrow(std::string_view ascii, size_t size) { return putText(ascii, size, 1); }
    Bytes& wide(std::string_view ascii, size_t units = 48) { return putText(ascii, units, 2); }

    /// A stack of a plain item: 56 bytes.
    Bytes& grid(int32_t itemId, int32_t count) { return words({itemId, count}).zeros(32).words({-1, -1, -1, -1}); }

    const Body& body() const { return m_body; }

private:
    void put(int32_t value, int size) {
        for (int i = 0; i < size; ++i)
            m_body.push_back(static_cast<uint8_t>(value >> 8 * i));
    }

    Bytes& putAll(std::initializer_list<int32_t> values, int size) {
        for (const int32_t value : values)
            put(value, size);
        return *this;
    }

    Bytes& putText(std::string_view ascii, size_t length, int size) {
        for (size_t i = 0; i < length; ++i)
            put(i < ascii.size() ? ascii[i] : 0, size);
        return *this;
    }

    Body m_body;
};

/// Checks that the record is written as these bytes, and read back from them.
template <class Record>
void expectRecord(const Record& record, const Bytes& bytes) {
    Body written;
    append(written, record);
    EXPECT_EQ(written, bytes.body());

    Record read{};
    Codec::reading(bytes.body())(read);
    EXPECT_TRUE(read == record);
}

/// Decodes the bytes, and checks that the result is written as the same bytes again.
template <class Message>
Message decodeExactly(const Bytes& bytes) {
    const auto message = decode<Message>(bytes.body());
    EXPECT_EQ(encode(message), bytes.body());
    return message;
}

} // namespace protocol
