// The warehouse: moving items to and from the bag and within it, sorting it, and unlocking its grids.
#include "data/rules/PlayerRules.h"
#include "devserver/features/Characters.h"
#include "devserver/features/PlayerSync.h"
#include "protocol/community/BagMessages.h"

namespace devserver {
namespace {

// What the client tells the player.
constexpr int32_t kInvalidIndex = -1, kSourceEmpty = -2, kStackFull = -3, kNotEnoughGold = -4;

// Both point into the player's own grid vectors, so they hold only until one of those is resized
// or replaced. moveBetween takes a null as an index that names no grid.
struct Ends {
    Grid* from;
    Grid* to;
};

// The op decides which container each index counts in: from 3 and to 5 mean bag grid 3 and
// warehouse grid 5 with FromBag, but warehouse grid 3 and bag grid 5 with ToBag.
Ends endsOf(Player& player, const WarehouseRequest& request) {
    switch (request.op) {
    case WarehouseOp::FromBag: return {gridAt(player.bag, request.from), gridAt(player.warehouse, request.to)};
    case WarehouseOp::ToBag: return {gridAt(player.warehouse, request.from), gridAt(player.bag, request.to)};
    default: return {gridAt(player.warehouse, request.from), gridAt(player.warehouse, request.to)};
    }
}

int32_t moveBetween(const World& world, Ends ends) {
    // The same grid at both ends counts as a bad index, so placeOnto gets two different grids.
    if (!ends.from || !ends.to || ends.from == ends.to)
        return kInvalidIndex;
    if (ends.from->isEmpty())
        return kSourceEmpty;
    return placeOnto(world, *ends.from, *ends.to) ? kSuccess : kStackFull;
}

/// Each changed grid is told with the notice of its container.
void sendGrid(Session& session, const Player& player, const Grid* grid) {
    // The index is the distance from the vector's first grid, so the pointer must lie in that
    // vector; its fourth grid gives 3.
    const auto indexIn = [grid](const std::vector<Grid>& grids) { return static_cast<int32_t>(grid - grids.data()); };
    if (grid >= player.bag.data() && grid < player.bag.data() + player.bag.size())
        session.send(BagGridNotice{{indexIn(player.bag), *grid}});
    else
        session.send(WarehouseGridNotice{{indexIn(player.warehouse), *grid}});
}

void move(Session& session, const WarehouseRequest& request) {
    Player& player = session.player();
    const Ends ends = endsOf(player, request);
    if (const int32_t result = moveBetween(session.realm.world, ends); result != kSuccess)
        return session.send(WarehouseReply{result, request.op});
    // The warehouse's grid goes first.
    const bool fromWarehouse = request.op != WarehouseOp::FromBag;
    sendGrid(session, player, fromWarehouse ? ends.from : ends.to);
    sendGrid(session, player, fromWarehouse ? ends.to : ends.from);
    // A move within the warehouse is answered by its two grid notices alone; only a refused one
    // gets a reply.
    if (request.op != WarehouseOp::Move)
        session.send(WarehouseReply{kSuccess, request.op});
}

/// Every grid up to the one tapped.
void unlock(Session& session, const WarehouseRequest& request) {
    Player& player = session.player();
    const auto unlocked = static_cast<int>(player.warehouse.size());
    const int price = game::PlayerRules::bagUnlockPriceInGold(unlocked, request.from);
    // A grid that is already open is refused here, which also keeps the resize below from
    // shrinking the warehouse. A negative price must stop here too, as the cast to unsigned would
    // make it huge.
    if (request.from < unlocked || price < 0)
        return session.send(WarehouseUnlockReply{kInvalidIndex, static_cast<uint32_t>(unlocked), player.gold});
    if (player.gold < static_cast<uint32_t>(price))
        return session.send(WarehouseUnlockReply{kNotEnoughGold, static_cast<uint32_t>(unlocked), player.gold});
    player.gold -= static_cast<uint32_t>(price);
    // The index counts from zero: with 10 grids open, a tap on index 14 leaves 15, five of them
    // new.
    player.warehouse.resize(static_cast<size_t>(request.from) + 1);
    session.send(WarehouseUnlockReply{kSuccess, static_cast<uint32_t>(player.warehouse.size()), player.gold});
}

void operate(Session& session, const WarehouseRequest& request) {
    switch (request.op) {
    case WarehouseOp::FromBag:
    case WarehouseOp::ToBag:
    case WarehouseOp::Move: return move(session, request);
    // Sorting can change grids anywhere, so the whole warehouse is sent instead of single grids.
    case WarehouseOp::Sort: sortGrids(session.realm.world, session.player().warehouse); return sendWarehouse(session);
    case WarehouseOp::Unlock: return unlock(session, request);
    }
    session.send(WarehouseReply{kInvalidIndex, request.op});
}

// The reply's type follows the op, and an unlock's also carries the unchanged grid count and gold.
void refuse(Session& session, const WarehouseRequest& request, int32_t result) {
    const Player& player = session.player();
    if (request.op == WarehouseOp::Unlock)
        return session.send(WarehouseUnlockReply{result, static_cast<uint32_t>(player.warehouse.size()), player.gold});
    session.send(WarehouseReply{result, request.op});
}

const Feature kFeature("warehouse", [](Realm& realm) { realm.on(Service::Community, operate, refuse); });

} // namespace
} // namespace devserver
