// What the equipment workshop's features share: finding the piece that a request names, and paying for it.
#pragma once

#include "devserver/core/Realm.h"
#include "protocol/community/WorkshopMessages.h"

namespace devserver {

/// A piece that the hero or a pet wears. `grid` is null when the request names nothing that is worn.
struct WornPiece {
    Grid* grid = nullptr;
    const Pet* pet = nullptr; ///< Null for the hero's.
    uint32_t wearerLevel = 0;
};

/// `owner` is a pet's database id, or `heroOwner`, which is how the request names the hero; `slot` is the wearer's
/// grid without kWornIndexOffset.
WornPiece findWorn(Player& player, int32_t owner, int32_t heroOwner, int32_t slot);

/// The owner that the replies name: the pet's database id, or -1 for the hero.
int32_t ownerInReply(const WornPiece& piece);

/// Whether a chance in percent comes up, by the realm's seeded random.
bool rolls(Realm& realm, float percent);

/// Sends the notices of what left or entered the bag and the warehouse, the warehouse's first.
void changeStores(Session& session, std::vector<Grid> bag, std::vector<Grid> warehouse);

/// The gem compose, which shares its request with the upgrade.
void composeGems(Session& session, const ItemMakeRequest& request);

} // namespace devserver
