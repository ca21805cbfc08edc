// The fixed numbers of the equipment workshop beyond what a piece's own rules give, which the client and the servers
// share.
#pragma once

#include <array>

/// A price of -1 means that there is none.
namespace game::WorkshopTables {

/// What the player's VIP level must reach to strengthen as far as possible at once, to purify with gold, and to let
/// gold stand in for an upgrade's missing materials.
inline constexpr int kFullStrengthenVipLevel = 1, kGoldPurificationVipLevel = 1, kGoldUpgradeVipLevel = 4;

/// How many of a piece's four holes can be opened, by the level that the piece needs.
int openableHoles(int levelNeeded);
/// Gold for the next hole of a piece that has `opened` holes.
int holePrice(int opened);

/// Gold for what an upgrade's recipe lacks, by its material slot: the plan in the second is the dear one.
int goldForMissingMaterials(const std::array<int, 4>& missing);

/// Gold for each compose of gems that cannot fail, by what it makes and the quality of the gems that it takes.
int sureComposeGold(int resultId, int gemQuality);

} // namespace game::WorkshopTables
