// What the gem panels work out beyond the workshop's shared numbers: the hint on a hole that cannot open, and how
// many gems the stones make.
#pragma once

#include <optional>

namespace game::GemRules {

inline constexpr int kHoles = 4;

/// The rank of piece, a twentieth of its level need, from which a hole can be opened; none for the first hole,
/// which every piece with holes has.
std::optional<int> holeRank(int hole);

/// The gems that the stones of the bag and the warehouse make together.
int composeMaxAmount(int stonesInBag, int stonesInWarehouse);
/// The amount that a slider's thumb stands for: 1 at the left end, `maximum` at the right, rounded in between.
/// `offset` is how far the thumb has moved from the left end, out of `travel`.
int sliderAmount(int maximum, float offset, float travel);

} // namespace game::GemRules
