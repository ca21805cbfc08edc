// What the horoscope screens work out before they ask: the level that a swallow promises, and the gain it gives.
#pragma once

#include <cstdint>
#include <optional>

namespace game {

class HoroscopeAdapter;

namespace HoroscopeRules {

/// Stardust always gives this much.
inline constexpr int64_t kStardustExperience = 300;

/// What swallowing `eaten` gives its eater.
int64_t swallowGain(const HoroscopeAdapter& eaten);

/// The level that the swallow dialog promises, at most the full level; none when the eater stays at its level. The
/// count takes the eater's own threshold twice and stops at a threshold of 0, as the dialog always has.
std::optional<int> swallowLevel(const HoroscopeAdapter& eater, int64_t gain);

} // namespace HoroscopeRules
} // namespace game
