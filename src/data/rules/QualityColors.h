// The colours in which names show their quality. A quality outside its range is white.
#pragma once

#include "app/Prelude.h"

namespace game::QualityColors {

inline constexpr Color kCommon{0, 255, 0}, kFine{0, 174, 239}, kRare{255, 0, 255}, kEpic{255, 169, 2};
inline constexpr Color kLegendary{255, 0, 0}, kDivine{255, 196, 29};

/// 1 to 10.
Color item(int quality);
/// For a reward or a drop: 0 to 5, and gold for any other.
Color reward(int quality);
/// 0 to 8.
Color pet(int quality);
/// 1 to 5.
Color horoscope(int quality);
/// 1 to 5.
Color talisman(int quality);

} // namespace game::QualityColors
