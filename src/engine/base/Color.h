// Colours as red, green and blue bytes, with or without opacity.
#pragma once

#include <cstdint>

namespace engine {

// Plain colour values that compare byte by byte; withOpacity() adds an alpha to a Color and
// Rgba::color() drops it again. A default Color is white, while a default Rgba is fully
// transparent.
struct Color {
    uint8_t r = 255, g = 255, b = 255;

    constexpr bool operator==(const Color&) const = default;
};

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    constexpr Color color() const { return {r, g, b}; }
    constexpr bool operator==(const Rgba&) const = default;
};

constexpr Rgba withOpacity(Color color, uint8_t opacity) {
    return {color.r, color.g, color.b, opacity};
}

inline constexpr Color kWhite{255, 255, 255}, kBlack{0, 0, 0};
inline constexpr Color kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};
inline constexpr Color kYellow{255, 255, 0}, kMagenta{255, 0, 255};

} // namespace engine
