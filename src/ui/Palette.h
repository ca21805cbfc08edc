// The colours that the screens share.
#pragma once

#include "app/Prelude.h"

namespace game::ui {

/// Around captions and toasts.
inline constexpr Color kOutline{59, 45, 4};
/// Text on parchment.
inline constexpr Color kInk{52, 22, 8};
/// Captions on buttons and dark panels.
inline constexpr Color kCream{255, 255, 212};
inline constexpr Color kGold{255, 196, 29};
inline constexpr Color kOrange{255, 169, 2};
inline constexpr Color kSkyBlue{0, 174, 239};
/// The tint of a held button.
inline constexpr Color kPressed{166, 166, 166};
/// The tint of what is locked or unavailable.
inline constexpr Color kGreyedOut{100, 100, 100};

} // namespace game::ui
