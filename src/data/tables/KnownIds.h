// Design records that several parts of the code know by number, so that every data pack must keep these ids.
#pragma once

namespace game {

/// Money, as it appears among drops.
inline constexpr int kMoneyItem = 832;
inline constexpr int kTwoHitSkill = 103;

namespace stories {
/// Told in this order around the intro battle. They cannot be skipped, and post notify::kStoryEnd.
inline constexpr int kOpening = 324, kOutmatched = 325, kReinforcements = 326, kFinale = 327;
/// Told when a new character first enters a city.
inline constexpr int kArrival = 234;
} // namespace stories

} // namespace game
