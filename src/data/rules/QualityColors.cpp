/*
 * Maps a quality number to a name colour, with one table for each kind of thing. The tables differ
 * in where they start: those read through valueForLevel begin at quality 1, those read through
 * valueAt at 0.
 */
#include "data/rules/QualityColors.h"

#include "data/rules/Lookup.h"

#include <array>

namespace game::QualityColors {

Color item(int quality) {
    // Quality 4 reads the fourth entry, kRare; neighbouring qualities may share a colour.
    constexpr std::array kColors{kCommon, kFine, kRare, kRare, kEpic, kEpic, kLegendary, kLegendary, kDivine, kDivine};
    return valueForLevel(kColors, quality, kWhite);
}

Color reward(int quality) {
    constexpr std::array kColors{kWhite, kCommon, kFine, kRare, kEpic, kLegendary};
    // Unlike the other tables, a miss here gives kDivine, negative numbers included.
    return valueAt(kColors, quality, kDivine);
}

Color pet(int quality) {
    constexpr std::array kColors{kCommon, kFine, kRare, kEpic, kEpic, kEpic, kLegendary, kLegendary, kLegendary};
    return valueAt(kColors, quality, kWhite);
}

Color horoscope(int quality) {
    constexpr std::array kColors{kCommon, Color{0, 255, 255}, kRare, Color{255, 127, 0}, Color{255, 215, 0}};
    return valueForLevel(kColors, quality, kWhite);
}

Color talisman(int quality) {
    constexpr std::array kColors{kFine, kRare, kEpic, kLegendary, kDivine};
    return valueForLevel(kColors, quality, kWhite);
}

} // namespace game::QualityColors
