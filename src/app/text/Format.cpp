/*
 * Copies a pattern to the result and replaces each placeholder with the next argument.
 * takePlaceholder() parses one, write() turns the argument's value into text with its precision,
 * and fill() adds the plus sign and the padding. A mismatch does not stop the work: it is
 * remembered and logged once at the end. Parsed widths and precisions are capped, which bounds the
 * buffer that digitsOf() needs.
 */
#include "app/text/Format.h"

#include "app/text/Encoding.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

namespace game {
namespace {

constexpr size_t kMaxField = 200;
constexpr int kDefaultPrecision = 6;

struct Placeholder {
    bool alignLeft = false;
    bool showPlus = false;
    bool padWithZeros = false;
    size_t width = 0;
    std::optional<size_t> precision;
    char conversion = 0;

    bool isOneOf(std::string_view conversions) const { return conversions.find(conversion) != conversions.npos; }
};

std::string_view takeRun(std::string_view& text, std::string_view characters) {
    const auto run = text.substr(0, text.find_first_not_of(characters));
    text.remove_prefix(run.size());
    return run;
}

// Clamps after each digit, so a long run cannot overflow: "999" goes 9, 99, 200. No digits give 0,
// so "%.f" has precision 0.
size_t takeNumber(std::string_view& text) {
    size_t number = 0;
    for (char digit : takeRun(text, "0123456789"))
        number = std::min(number * 10 + (digit - '0'), kMaxField);
    return number;
}

/// Reads what follows a "%", and moves past it only when it is a placeholder.
std::optional<Placeholder> takePlaceholder(std::string_view& pattern) {
    // Works on a copy, so that in "100% sure" the failed attempt consumes nothing and the text
    // after the sign is kept.
    auto rest = pattern;
    const auto flags = takeRun(rest, "-+0");
    const auto has = [&](char flag) { return flags.find(flag) != flags.npos; };
    // The flags are taken first, so in "%08d" the 0 is a flag and only the 8 is the width.
    Placeholder placeholder{has('-'), has('+'), has('0'), takeNumber(rest)};
    if (rest.starts_with('.')) {
        rest.remove_prefix(1);
        placeholder.precision = takeNumber(rest);
    }
    takeRun(rest, "lhz");
    placeholder.conversion = rest.empty() ? '\0' : rest.front();
    if (!placeholder.isOneOf("diuxXfgs"))
        return std::nullopt;
    pattern = rest.substr(1);
    return placeholder;
}

template <class... How>
std::string digitsOf(How... how) {
    // A sign, 309 digits, the point and 200 decimals make 511 characters, within the 520 here.
    // Raising the cap enlarges the buffer with it.
    std::array<char, 320 + kMaxField> buffer; // The largest double has 309 digits before its point.
    return {buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), how...).ptr};
}

// Precision counts bytes but does not split a character: "%.2s" of a three-byte character gives
// nothing.
std::string write(const Placeholder& placeholder, std::string_view text) {
    return std::string(Encoding::cut(text, placeholder.precision.value_or(text.size())));
}

std::string write(const Placeholder& placeholder, double number) {
    const auto style = placeholder.conversion == 'f' ? std::chars_format::fixed : std::chars_format::general;
    return digitsOf(number, style, static_cast<int>(placeholder.precision.value_or(kDefaultPrecision)));
}

std::string write(const Placeholder& placeholder, std::integral auto number) {
    if (placeholder.isOneOf("fg"))
        return write(placeholder, static_cast<double>(number));
    auto digits = digitsOf(number, placeholder.isOneOf("xX") ? 16 : 10);
    if (placeholder.conversion == 'X')
        std::ranges::transform(digits, digits.begin(), [](char c) { return c >= 'a' ? char(c - 'a' + 'A') : c; });
    const size_t sign = digits.starts_with('-');
    // An absent precision compares less than any count, so nothing is inserted. For "%.3d" and -5
    // there is one digit after the sign, and two zeros go in behind it: "-005".
    if (const size_t count = digits.size() - sign; placeholder.precision > count)
        digits.insert(sign, *placeholder.precision - count, '0');
    return digits;
}

std::string fill(const Placeholder& placeholder, const FormatArgument& argument) {
    auto text = std::visit([&](auto value) { return write(placeholder, value); }, argument.value);
    const bool isNumber = !std::holds_alternative<std::string_view>(argument.value);
    if (isNumber && placeholder.showPlus && !text.starts_with('-'))
        text.insert(text.begin(), '+');
    // Taking the smaller value first keeps the unsigned subtraction from wrapping when the text is
    // wider than the field. Width is counted in bytes.
    const size_t gap = placeholder.width - std::min(placeholder.width, text.size());
    if (placeholder.alignLeft)
        return text.append(gap, ' ');
    // Zeros go between sign and digits: "%+06d" of 42 has "+42" and a gap of 3, giving "+00042".
    // Left alignment was handled above and so wins over zeros.
    if (isNumber && placeholder.padWithZeros)
        return text.insert(text.find_first_not_of("+-"), gap, '0');
    return text.insert(0, gap, ' ');
}

// Integers also suit %f and %g, where write() converts them to double; a double suits only those
// two, and text only %s.
bool suits(const Placeholder& placeholder, const FormatArgument& argument) {
    if (std::holds_alternative<double>(argument.value))
        return placeholder.isOneOf("fg");
    return std::holds_alternative<std::string_view>(argument.value) == (placeholder.conversion == 's');
}

} // namespace

std::string formatArguments(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    std::string result;
    bool sound = true;
    const auto* next = arguments.begin();
    for (auto rest = pattern; !rest.empty();) {
        const char character = rest.front();
        rest.remove_prefix(1);
        const auto placeholder = character == '%' ? takePlaceholder(rest) : std::nullopt;
        if (!placeholder) {
            result += character;
            // The first sign of "%%" is already written, so the second is skipped.
            if (character == '%' && rest.starts_with('%'))
                rest.remove_prefix(1);
        } else if (next == arguments.end()) {
            sound = false;
        } else {
            sound = sound && suits(*placeholder, *next);
            // An unsuitable argument is still written and used up, which keeps later placeholders
            // paired with their own arguments.
            result += fill(*placeholder, *next++);
        }
    }
    if (!sound)
        engine::logLine("The pattern \"%s\" does not match its arguments", std::string(pattern).c_str());
    return result;
}

} // namespace game
