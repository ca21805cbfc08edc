// What opening a gem hole costs, which holes a piece can have, and what composing gems takes.
#pragma once

#include <optional>

namespace game::GemRules {

inline constexpr int kHoles = 4;

/// How many holes, from the first, can ever be opened in a piece that needs this level: only pieces of level 20,
/// 40, 60 and 80 or more have any.
int openableHoles(int levelNeed);
/// The price of the next hole, by the holes open now; the first is free.
int holeOpenPrice(int openHoles);
/// The rank of piece, a twentieth of its level need, from which a hole can be opened; none for the first hole,
/// which every piece with holes has.
std::optional<int> holeRank(int hole);

/// Gold for each composed gem when the player pays for the chance: melting gems by what they make, set gems by the
/// quality of those composed.
int composeGoldPerGem(int resultId, int stoneQuality);
/// The gems that the stones of the bag and the warehouse make together.
int composeMaxAmount(int stonesInBag, int stonesInWarehouse);
/// The amount that a slider's thumb stands for: 1 at the left end, `maximum` at the right, rounded in between.
/// `offset` is how far the thumb has moved from the left end, out of `travel`.
int sliderAmount(int maximum, float offset, float travel);

} // namespace game::GemRules
