// Fills printf-style placeholders safely, so that a pattern may come from a dictionary.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace game {

struct FormatArgument {
    FormatArgument(std::signed_integral auto number) : value(int64_t{number}) {}
    FormatArgument(std::unsigned_integral auto number) : value(uint64_t{number}) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(const char* text) : value(std::string_view(text)) {}
    FormatArgument(std::string_view text) : value(text) {}
    FormatArgument(const std::string& text) : value(std::string_view(text)) {}

    std::variant<int64_t, uint64_t, double, std::string_view> value;
};

/// Knows %d %i %u %x %X %f %g %s and %%, with the flags "-+0", a width and a precision; length letters (%lu, %lld)
/// are accepted and mean nothing. Any other "%" is ordinary text. An argument of the wrong kind is written in its own
/// plain form and a placeholder without an argument is left out; both are logged. Spare arguments are ignored.
std::string formatArguments(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

template <class... Args>
std::string format(std::string_view pattern, const Args&... args) {
    return formatArguments(pattern, {FormatArgument(args)...});
}

} // namespace game
