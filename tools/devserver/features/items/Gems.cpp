// Gems: opening the holes of worn equipment, setting gems in them and taking them out, and composing five gems into
// one of the next tier.
#include "data/rules/EquipRules.h"
#include "data/rules/WorkshopTables.h"
#include "devserver/features/Characters.h"
#include "devserver/features/PlayerSync.h"
#include "devserver/features/items/Workshop.h"
#include "protocol/community/BagMessages.h"
#include "protocol/community/PlayerMessages.h"

namespace devserver {

namespace {

using namespace game::WorkshopTables;

// As the client tells them: 2 no hole, 3 gold, 4 money; any other fails the operation.
constexpr int32_t kRefused = 0, kNoHole = 2, kNotEnoughGold = 3;
// The compose's: 2 gold and 3 none made; any other is told as an unknown error with its code.
constexpr int32_t kComposeGold = 2, kNoneMade = 3, kGemsShort = 5, kBagFull = 6;
// The pet id that means the hero in these requests; purification uses 0 for the same.
constexpr int32_t kMosaicHero = -1;
/// Where a gem to set lies.
constexpr int32_t kGemInBag = 0, kGemInWarehouse = 1;

// Only the first property counts when two gems are compared.
int firstPropertyType(const game::SItemData& gem) {
    return gem.properties[0][0].type;
}

/// The first open hole without a gem, or -1.
int emptyHole(const SCommunityEquipInfo& equip) {
    // The loop ends at the open holes and not at the size of `gemIds`, so a closed hole is never
    // offered.
    for (int hole = 0; hole < game::EquipRules::openHoles(equip); ++hole)
        if (equip.gemIds[static_cast<size_t>(hole)] == kNoItem)
            return hole;
    return -1;
}

/// A piece takes one gem of each property.
bool holdsSameProperty(const World& world, const SCommunityEquipInfo& equip, const game::SItemData& gem) {
    // A hole whose id is not in the item table is passed over.
    for (int hole = 0; hole < game::EquipRules::openHoles(equip); ++hole)
        if (const game::SItemData* set = world.tables.items.find(equip.gemIds[static_cast<size_t>(hole)]))
            if (firstPropertyType(*set) == firstPropertyType(gem))
                return true;
    return false;
}

// A default answer is a refusal, which is why the operations can refuse with empty braces. The
// grids are kept as encoded messages because a gem may come from the bag or the warehouse, and
// these use different notices.
struct MosaicAnswer {
    int32_t result = kRefused;
    /// Told after the piece, before the totals.
    std::vector<Body> changedGrids;
};

MosaicAnswer openHole(Session& session, SCommunityEquipInfo& equip, const game::SItemData& item) {
    Player& player = session.player();
    // The piece's level need sets how many holes it can have.
    if (static_cast<int>(equip.holeCount) >= openableHoles(item.levelNeeded))
        return {kNoHole};
    // The price depends on the holes already open, so with two open the third costs holePrice(2).
    // It must be read before the count goes up.
    const auto price = static_cast<uint32_t>(holePrice(static_cast<int>(equip.holeCount)));
    if (player.gold < price)
        return {kNotEnoughGold};
    player.gold -= price;
    ++equip.holeCount;
    return {kSuccess};
}

MosaicAnswer setGem(Session& session, SCommunityEquipInfo& equip, const MosaicRequest& request) {
    Player& player = session.player();
    const World& world = session.realm.world;
    const int32_t place = request.parameters[0], index = request.parameters[1];
    if (place != kGemInBag && place != kGemInWarehouse)
        return {};
    Grid* from = gridAt(place == kGemInBag ? player.bag : player.warehouse, index);
    const game::SItemData* gem = from ? world.tables.items.find(from->itemId) : nullptr;
    if (!gem || !gem->IsGemStone_Mosaic())
        return {};
    // Checked before the property test, so a piece without a free hole answers kNoHole even when
    // it already holds such a gem.
    const int hole = emptyHole(equip);
    if (hole < 0)
        return {kNoHole};
    if (holdsSameProperty(world, equip, *gem))
        return {};
    equip.gemIds[static_cast<size_t>(hole)] = gem->id;
    // `gem` points into the item table, so clearing the grid does not harm it. The notice below is
    // encoded after this and shows what is left in the grid.
    if (--from->count == 0)
        *from = {};
    return {kSuccess,
            {place == kGemInBag ? encode(SetItemByIndexNotice{SetItemByIndexNotice::kBag, index, *from})
                                : encode(WarehouseGridNotice{{index, *from}})}};
}

MosaicAnswer removeGem(Session& session, SCommunityEquipInfo& equip, const MosaicRequest& request) {
    Player& player = session.player();
    const int32_t hole = request.parameters[0];
    if (hole < 0 || hole >= game::EquipRules::openHoles(equip) || equip.gemIds[static_cast<size_t>(hole)] == kNoItem)
        return {};
    // The gem is added to a copy, so when it does not fit, both the bag and the piece stay as they
    // were.
    std::vector<Grid> bag = player.bag;
    if (!addItems(session.realm.world, bag, {equip.gemIds[static_cast<size_t>(hole)], 1}))
        return {};
    equip.gemIds[static_cast<size_t>(hole)] = kNoItem;
    MosaicAnswer answer{kSuccess};
    // std::exchange stores the new grid in the player's bag and gives back the old one for the
    // comparison, so the loop both applies the copy and collects notices for the grids that
    // differ.
    for (size_t i = 0; i < bag.size(); ++i)
        if (bag[i] != std::exchange(player.bag[i], bag[i]))
            answer.changedGrids.push_back(
                encode(SetItemByIndexNotice{SetItemByIndexNotice::kBag, static_cast<int32_t>(i), bag[i]}));
    return answer;
}

MosaicAnswer operate(Session& session, SCommunityEquipInfo& equip, const game::SItemData& item,
                     const MosaicRequest& request) {
    switch (request.op) {
    case MosaicOp::OpenHole: return openHole(session, equip, item);
    case MosaicOp::SetGem: return setGem(session, equip, request);
    case MosaicOp::RemoveGem: return removeGem(session, equip, request);
    }
    // Reached when the request holds an operation outside the three; it is refused.
    return {};
}

/// The piece, the grids that changed and the totals come first, so that the client redraws from them.
void mosaic(Session& session, const MosaicRequest& request) {
    Player& player = session.player();
    const WornPiece piece = findWorn(player, request.petDbId, kMosaicHero, request.index - kWornIndexOffset);
    const game::SItemData* item = piece.grid ? session.realm.world.tables.items.find(piece.grid->itemId) : nullptr;
    // Without a known item in the worn grid nothing is tried, and the default answer refuses.
    const MosaicAnswer answer = item ? operate(session, piece.grid->equip, *item, request) : MosaicAnswer{};
    if (answer.result == kSuccess) {
        session.send(
            SetEquipByIndexNotice{SetEquipByIndexNotice::Kind::Worn, request.index, ownerInReply(piece), *piece.grid});
        for (const Body& body : answer.changedGrids)
            session.sendBody(body);
        // Setting and removing change the gems on the piece, so the wearer is sent anew; a new
        // empty hole is told by the piece alone.
        if (request.op != MosaicOp::OpenHole)
            sendWearer(session, piece.pet);
        sendTotals(session);
    }
    // Last: the client reloads the gems on it.
    session.send(MosaicReply{answer.result, request.op});
}

void refuseMosaic(Session& session, const MosaicRequest& request, int32_t result) {
    session.send(MosaicReply{result, request.op});
}

// Reads the totals when called, so after a success it must come once the gold has been taken.
void answerCompose(Session& session, int32_t result) {
    const Player& player = session.player();
    session.send(ItemMakeReply{result, player.money, player.gold});
}

// Only the hole and gem operations are registered here; composeGems stands outside the unnamed
// namespace so that other files can call it.
const Feature kFeature("gems", [](Realm& realm) { realm.on(Service::Community, mosaic, refuseMosaic); });

} // namespace

void composeGems(Session& session, const ItemMakeRequest& request) {
    Player& player = session.player();
    const World& world = session.realm.world;
    const game::SComposeItemData* recipe = world.tables.recipes.GetComposeDataByDestItemID(request.productId);
    const game::SItemData* gem = recipe ? world.tables.items.find(recipe->materialIds[0]) : nullptr;
    // An unknown recipe or a first material that is no gem gives the same answer as too few gems.
    // The count must be above 0 because it is a divisor below.
    if (!gem || !(gem->IsGemStone_Melting() || gem->IsGemStone_Mosaic()) || recipe->materialCounts[0] <= 0)
        return answerCompose(session, kGemsShort);
    const auto perCompose = static_cast<uint32_t>(recipe->materialCounts[0]);
    const uint32_t held = countItems(player.bag, gem->id) + countItems(player.warehouse, gem->id);
    // Dividing avoids a product that could overflow: 12 gems at 5 each allow 2, so a request for 3
    // fails. It also proves that the multiplication for `needs` fits, as it cannot exceed what is
    // held.
    if (request.count == 0 || request.count > held / perCompose)
        return answerCompose(session, kGemsShort);
    const ItemStack needs{gem->id, perCompose * request.count};
    // The compose panel shows no money, so a recipe's money is not taken; only the gold that it shows.
    const bool sure = request.flags != 0;
    // Multiplied in 64 bits, since a wrapped 32-bit price could come out small enough to pass the
    // check below.
    const uint64_t gold =
        sure ? static_cast<uint64_t>(sureComposeGold(request.productId, gem->quality)) * request.count : 0;
    if (player.gold < gold)
        return answerCompose(session, kComposeGold);
    // The work is done on copies, so a refusal further down leaves the player's stores alone. The
    // gems are taken before the room is tested, so grids that they free count as room.
    std::vector<Grid> bag = player.bag, warehouse = player.warehouse;
    takeItems(bag, warehouse, needs);
    // Room for all that could be made, before any is.
    if (std::vector<Grid> full = bag; !addItems(world, full, {request.productId, request.count}))
        return answerCompose(session, kBagFull);

    // The cast loses nothing, because the price was found to be no more than the player's gold.
    player.gold -= static_cast<uint32_t>(gold);
    uint32_t made = 0;
    // A sure compose skips the dice. Otherwise each one is rolled by itself: 3 tries with 2
    // successes make 2, and the gems of all 3 are gone.
    for (uint32_t i = 0; i < request.count; ++i)
        made += sure || rolls(session.realm, recipe->successPercent) ? 1 : 0;
    if (made > 0 && !addItems(world, bag, {request.productId, made}))
        return answerCompose(session, kBagFull);
    // Runs even when none was made, since the gems are spent either way.
    changeStores(session, std::move(bag), std::move(warehouse));
    answerCompose(session, made > 0 ? kSuccess : kNoneMade);
}

} // namespace devserver
