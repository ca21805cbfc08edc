// What the readers of untrusted files share: numbers from text, inflating, and giving up with a reason.
#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

struct Image;
struct XmlElement;

/// The finite number that the text starts with, after any white space.
template <class T>
std::optional<T> leadingNumber(std::string_view text) {
    const size_t start = text.find_first_not_of(" \t\r\n+");
    T value{};
    if (start == text.npos || std::from_chars(text.data() + start, text.data() + text.size(), value).ec != std::errc())
        return std::nullopt;
    return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

/// Thrown inside a reader; readOrReport() keeps it from leaving the engine.
struct BadInput : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline void require(bool condition, const char* reason) {
    if (!condition)
        throw BadInput(reason);
}

void reportBadInput(std::string_view name, const char* reason);

/// What `read` returns, or nothing and one log line when it gives up.
template <class F>
auto readOrReport(std::string_view name, F read) -> std::optional<decltype(read())> {
    try {
        return read();
    } catch (const BadInput& error) {
        reportBadInput(name, error.what());
        return std::nullopt;
    }
}

/// Adds the name of a second file to the reason why reading it failed.
template <class F>
auto naming(const std::string& name, F read) {
    try {
        return read();
    } catch (const BadInput& error) {
        throw BadInput(name + ": " + error.what());
    }
}

/// Inflates a zlib or gzip stream, which must come to exactly `size` bytes.
std::string inflateExactly(std::string_view stream, size_t size);

/// The reading steps behind Files::read(), parseXml() and decodeImage(), for readers that build on them.
std::string requireFile(const std::string& path, size_t maxSize);
XmlElement requireXml(std::string_view bytes);
Image requireImage(std::string_view bytes);

} // namespace engine
