// Reads the little-endian fields of a design table file without ever passing its end.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

/// After a read past the end or a wrong tag, ok() is false and every further read gives zero or nothing.
class TableReader {
public:
    static constexpr size_t kTagWidth = 32;

    explicit TableReader(std::string_view bytes) : m_rest(bytes) {}

    bool ok() const { return m_ok; }

    uint32_t u32();
    int32_t i32() { return static_cast<int32_t>(u32()); }
    float f32();
    /// A NUL-padded field, without the padding and without a last character that the field or `limit` cuts through.
    std::string text(uint64_t width, size_t limit = std::string::npos);
    void expectTag(std::string_view tag);
    void skipBytes(uint64_t count) { take(count); }
    void skipWords(uint64_t count) { take(count * sizeof(uint32_t)); }

    template <class Integers>
    void fill(Integers& values) {
        for (auto& value : values)
            value = i32();
    }

    /// Reads a count, then calls `read` that often and hands `keep` each record that was there in full.
    void records(auto read, auto keep) {
        for (uint32_t left = u32(); left > 0; --left) {
            auto record = read(*this);
            if (!m_ok)
                return;
            keep(std::move(record));
        }
    }

private:
    std::string_view take(uint64_t count);

    std::string_view m_rest;
    bool m_ok = true;
};

} // namespace game
