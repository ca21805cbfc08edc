// The key of a dictionary text, as a type of its own so that a key is never shown and a text never looked up.
#pragma once

#include <cstddef>
#include <string_view>

namespace game {

class TextKey {
public:
    /// No key: it names no text.
    constexpr TextKey() = default;
    /// For a key put together at run time, on the GL thread. The key does not depend on `computed` living on.
    explicit TextKey(std::string_view computed);

    constexpr std::string_view name() const { return m_name; }
    constexpr bool empty() const { return m_name.empty(); }
    constexpr bool operator==(const TextKey&) const = default;

private:
    friend constexpr TextKey operator""_key(const char* name, size_t length);

    std::string_view m_name;
};

constexpr TextKey operator""_key(const char* name, size_t length) {
    TextKey key;
    key.m_name = {name, length};
    return key;
}

} // namespace game
