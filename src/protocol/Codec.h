// Reads and writes message bodies from one declaration of their fields.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace protocol {

using MessageId = uint32_t;
using Body = std::vector<uint8_t>;
using BodyView = std::span<const uint8_t>;

inline constexpr size_t kMaxBodySize = 1000;

/// The result code by which most replies report success.
inline constexpr int32_t kSuccess = 1;

/// The `io` of every `void fields(auto& io)`. It either reads or writes, so a declaration serves both directions, and
/// a plain `if` on an earlier field makes a conditional part. Neither direction fails: a value past the end of a body
/// reads as zero, and one that would take a body past kMaxBodySize is left out.
class Codec {
public:
    static constexpr size_t kUnlimited = SIZE_MAX;

    /// A body longer than kMaxBodySize reads as an empty one.
    static Codec reading(BodyView body);
    /// Appends to `body`.
    static Codec writing(Body& body);

    bool isReading() const { return !m_output; }

    /// Little-endian numbers and enums by their own width, a bool as one byte, arrays, and records with `fields`.
    void operator()(auto&... values) { (transfer(values), ...); }

    /// The same for a record that travels as a raw block: values that a short body lacks keep their defaults.
    void block(auto&... values) {
        ++m_blockDepth;
        (transfer(values), ...);
        --m_blockDepth;
    }

    /// Bytes without a meaning to the client: written as zeros, passed over when read.
    void skip(size_t size);

    /// A 32-bit word that is always sent with this value, and passed over when read.
    void constant(int32_t value) { transfer(value); }

    /// A bool that travels as a 32-bit word; any value but zero is true.
    void flag(bool& value);

    /// UTF-8 text in a field of `units` UTF-16 units. Writing takes at most `units` bytes of the text. Reading keeps at
    /// most `maxBytes`. Both cut at a character boundary.
    void text(std::string& value, size_t units, size_t maxBytes = kUnlimited);

    /// The usual field for a name: 48 units, of which 95 bytes are kept.
    void name(std::string& value);

    /// A name that the server reads up to its terminator: the last unit is always written as zero.
    void terminatedName(std::string& value);

    /// 8-bit text in a zero-padded field of `size` bytes.
    void narrowText(std::string& value, size_t size);

    /// `size` raw bytes, zeros included. Reading takes only what is left.
    void bytes(std::string& value, size_t size);

    /// The size of a list or text as a 32-bit word. Returns the size written or announced, a negative one as zero.
    size_t count(const auto& list) { return transferCount<int32_t>(list.size()); }
    size_t count16(const auto& list) { return transferCount<int16_t>(list.size()); }

    /// The entries announced by an earlier count. Reading stops at the first entry that is not wholly in the body, and
    /// passes over those beyond `room`, so that the fields after the list are still found.
    template <class T>
    void list(std::vector<T>& entries, size_t count, size_t room = kUnlimited) {
        list(entries, count, room, [this](T& entry) { transfer(entry); });
    }

    /// The same, with `transferEntry(entry)` in the place of the entry's own layout.
    template <class T>
    void list(std::vector<T>& entries, size_t count, size_t room, auto transferEntry) {
        if (!isReading()) {
            for (size_t i = 0; i < count && i < entries.size(); ++i)
                transferEntry(entries[i]);
            return;
        }
        entries.clear();
        for (size_t i = 0; i < count; ++i) {
            T entry{};
            m_ranShort = false;
            transferEntry(entry);
            if (m_ranShort) {
                m_input = {};
                return;
            }
            if (i < room)
                entries.push_back(std::move(entry));
        }
    }

    /// A 32-bit count followed at once by its entries.
    void countedList(auto& entries, size_t room = kUnlimited) { list(entries, count(entries), room); }

    /// 32-bit ids that end with a zero in the place of a count.
    void zeroTerminatedList(std::vector<int32_t>& ids, size_t room);

private:
    template <class T>
    void transfer(T& value) {
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
            static_assert(sizeof(T) <= 4, "no value on the wire is wider than 32 bits");
            transferNumber(&value, sizeof value);
        } else {
            value.fields(*this);
        }
    }

    template <class T, size_t N>
    void transfer(std::array<T, N>& values) {
        for (T& value : values)
            transfer(value);
    }

    void transfer(bool& value);
    void transferNumber(void* value, size_t size);

    template <class Word>
    size_t transferCount(size_t count) {
        auto word = static_cast<Word>(count);
        transfer(word);
        return word > 0 ? static_cast<size_t>(word) : 0;
    }

    BodyView take(size_t size);
    void put(BodyView data, size_t fieldSize);

    Body* m_output = nullptr;
    BodyView m_input;
    int m_blockDepth = 0;
    bool m_ranShort = false;
};

/// The id that a body begins with, or 0 when it has none.
MessageId messageId(BodyView body);

/// Appends a record to a body, such as the date and time that end every request.
void append(Body& body, auto record) {
    Codec::writing(body)(record);
}

/// The message's id and fields. A message without fields need not declare `fields`.
template <class Message>
Body encode(Message message) {
    Body body;
    append(body, Message::kId);
    if constexpr (!std::is_empty_v<Message> || requires(Codec & io) { message.fields(io); })
        append(body, std::move(message));
    return body;
}

/// Reads a whole body, whose id the caller has matched. Bytes after the last field are ignored.
template <class Message>
Message decode(BodyView body) {
    Message message{};
    Codec io = Codec::reading(body);
    io.skip(sizeof(MessageId));
    if constexpr (!std::is_empty_v<Message>)
        io(message);
    return message;
}

} // namespace protocol
