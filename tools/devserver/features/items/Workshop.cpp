// The workshop's strengthening and upgrading of worn equipment.
#include "devserver/features/items/Workshop.h"

#include "data/items/EquipLocation.h"
#include "data/rules/EquipRules.h"
#include "data/rules/NewPlayerMissions.h"
#include "data/rules/WorkshopTables.h"
#include "devserver/features/Characters.h"
#include "devserver/features/PlayerSync.h"

namespace devserver {

WornPiece findWorn(Player& player, int32_t owner, int32_t heroOwner, int32_t slot) {
    if (owner == heroOwner) {
        const bool isWornGrid = slot >= 0 && game::equipPositionOf(static_cast<game::EquipType>(slot)) >= 0 &&
                                static_cast<size_t>(slot) < player.equipment.size();
        Grid* grid = isWornGrid ? &player.equipment[static_cast<size_t>(slot)] : nullptr;
        return {grid && !grid->isEmpty() ? grid : nullptr, nullptr, player.level};
    }
    Pet* pet = findPet(player, owner);
    if (!pet || slot < 0 || static_cast<size_t>(slot) >= pet->equipment.size())
        return {};
    Grid& grid = pet->equipment[static_cast<size_t>(slot)];
    return {grid.isEmpty() ? nullptr : &grid, pet, pet->level};
}

int32_t ownerInReply(const WornPiece& piece) {
    constexpr int32_t kHero = -1;
    return piece.pet ? piece.pet->dbId : kHero;
}

bool rolls(Realm& realm, float percent) {
    constexpr int kCertain = 100;
    return static_cast<float>(realm.random(1, kCertain)) <= percent;
}

void changeStores(Session& session, std::vector<Grid> bag, std::vector<Grid> warehouse) {
    changeWarehouse(session, std::move(warehouse));
    changeBag(session, std::move(bag));
}

namespace {

using namespace game::EquipRules;
using namespace game::WorkshopTables;

// The strengthen reply has no toast, so its refusals only need to differ from success.
constexpr int32_t kRefused = 0, kCannotAfford = 2, kAtLevelLimit = 3, kVipTooLow = 4;
// The upgrade's, which the client names: 2 and 10; any other is told as an unknown error with its code.
constexpr int32_t kNotEnoughGold = 2, kNotEnoughMoney = 4, kMaterialsShort = 5, kUpgradeFailed = 10;
/// How the strengthen request names the hero, and how the upgrade request does.
constexpr int32_t kStrengthenHero = 0, kUpgradeHero = -1;

int vipLevel(Session& session) {
    return vipLevelAt(session.player(), toWire(session.realm.now()));
}

/// Levels as long as the money lasts: one, or as many as the wearer's limit allows. Gives how many.
int raise(Player& player, Grid& grid, game::EquipType type, bool full) {
    const int limit = std::min(static_cast<int>(player.level), kMaxStrengthenLevel);
    int raised = 0;
    while (grid.equip.strengthenLevel < limit && (raised == 0 || full)) {
        const int cost = compute_strengthen_need_money(grid.equip.strengthenLevel, grid.equip.quality, type);
        if (cost < 0 || player.money < static_cast<uint32_t>(cost))
            break;
        player.money -= static_cast<uint32_t>(cost);
        ++grid.equip.strengthenLevel;
        ++raised;
    }
    return raised;
}

void answerStrengthen(Session& session, const EquipStrengthenRequest& request, const Grid* grid, int32_t result) {
    const Player& player = session.player();
    session.send(EquipStrengthenReply{.result = result,
                                      .kind = request.kind,
                                      .slot = request.slot,
                                      .money = player.money,
                                      .grid = grid ? *grid : Grid{},
                                      .gold = player.gold,
                                      .petDbId = request.petDbId});
}

void strengthen(Session& session, const EquipStrengthenRequest& request) {
    Player& player = session.player();
    const WornPiece piece = findWorn(player, request.petDbId, kStrengthenHero, request.slot);
    const game::SItemData* item = piece.grid ? session.realm.world.tables.items.find(piece.grid->itemId) : nullptr;
    const auto answer = [&](int32_t result) { answerStrengthen(session, request, piece.grid, result); };
    if (!item || request.kind != EquipStrengthenRequest::kWorn)
        return answer(kRefused);
    if (request.full && vipLevel(session) < kFullStrengthenVipLevel)
        return answer(kVipTooLow);
    if (raise(player, *piece.grid, item->equipType, request.full) == 0)
        return answer(piece.grid->equip.strengthenLevel >= player.level ? kAtLevelLimit : kCannotAfford);
    ++player.today.strengthenings;
    answer(kSuccess);
    sendWearer(session, piece.pet);
    finishGuidedMission(session, game::kStrengthenMission);
}

void refuseStrengthen(Session& session, const EquipStrengthenRequest& request, int32_t result) {
    answerStrengthen(session, request, nullptr, result);
}

void answerMake(Session& session, int32_t result) {
    const Player& player = session.player();
    session.send(ItemMakeReply{result, player.money, player.gold});
}

/// What an upgrade's recipe takes besides the piece itself, as far as the bag and the warehouse hold it, and the
/// units that they lack, by material slot.
struct Materials {
    std::vector<ItemStack> held;
    std::array<int, game::SComposeItemData::kMaterials> missing{};

    bool lacksAny() const {
        return std::ranges::any_of(missing, [](int units) { return units > 0; });
    }
};

Materials materialsFor(const Player& player, const game::SComposeItemData& recipe) {
    Materials materials;
    for (int slot = 1; slot < game::SComposeItemData::kMaterials; ++slot) {
        if (!recipe.usesMaterial(slot))
            continue;
        const int itemId = recipe.materialIds[slot];
        const auto needed = static_cast<uint32_t>(recipe.materialCounts[slot]);
        const uint32_t held = std::min(needed, countItems(player.bag, itemId) + countItems(player.warehouse, itemId));
        materials.held.push_back({itemId, held});
        materials.missing[slot] = static_cast<int>(needed - held);
    }
    return materials;
}

/// The next grade keeps the piece's added properties and gems, and as much of its strengthening as its money buys
/// there, or all of it when that was paid for.
Grid upgraded(const Grid& piece, const game::SItemData& item, const game::SItemData& product, bool keepLevel) {
    Grid grid = gridOf(product);
    grid.equip.addedTypes = piece.equip.addedTypes;
    grid.equip.addedValues = piece.equip.addedValues;
    grid.equip.holeCount = piece.equip.holeCount;
    grid.equip.gemIds = piece.equip.gemIds;
    const int level = piece.equip.strengthenLevel;
    grid.equip.strengthenLevel = static_cast<uint16_t>(
        keepLevel
            ? level
            : std::max(strengthenLevelAfterUpgrade(level, piece.equip.quality, item.equipType, product.equipType), 0));
    return grid;
}

void upgrade(Session& session, const ItemMakeRequest& request) {
    Player& player = session.player();
    const World& world = session.realm.world;
    const WornPiece piece = findWorn(player, request.petDbId, kUpgradeHero, request.index - kWornIndexOffset);
    const game::SItemData* item = piece.grid ? world.tables.items.find(piece.grid->itemId) : nullptr;
    const game::SItemData* product = world.tables.items.find(request.productId);
    const game::SComposeItemData* recipe = world.tables.recipes.GetComposeDataByDestItemID(request.productId);
    if (!item || !product || !recipe || item->composeDestId != product->id || recipe->materialIds[0] != item->id ||
        piece.wearerLevel < static_cast<uint32_t>(product->levelNeeded))
        return answerMake(session, kUpgradeFailed);
    if (player.money < static_cast<uint32_t>(recipe->moneyCost))
        return answerMake(session, kNotEnoughMoney);
    const Materials materials = materialsFor(player, *recipe);
    const bool goldForMaterials = (request.flags & ItemMakeRequest::kGoldForMaterials) != 0;
    if (materials.lacksAny() && !(goldForMaterials && vipLevel(session) >= kGoldUpgradeVipLevel))
        return answerMake(session, kMaterialsShort);
    const bool keepLevel = (request.flags >> ItemMakeRequest::kKeepLevelGoldShift) != 0;
    const int keepGold = keepLevel ? keepLevelGold(piece.grid->equip.quality) : 0;
    const int materialGold = materials.lacksAny() ? goldForMissingMaterials(materials.missing) : 0;
    if (keepGold < 0 || player.gold < static_cast<uint32_t>(keepGold + materialGold))
        return answerMake(session, kNotEnoughGold);

    // A failed try spends the money and the materials, and keeps the piece and the gold for its level.
    player.money -= static_cast<uint32_t>(recipe->moneyCost);
    player.gold -= static_cast<uint32_t>(materialGold);
    std::vector<Grid> bag = player.bag, warehouse = player.warehouse;
    for (const ItemStack items : materials.held)
        takeItems(bag, warehouse, items);
    const bool made = rolls(session.realm, recipe->successPercent);
    if (made) {
        player.gold -= static_cast<uint32_t>(keepGold);
        *piece.grid = upgraded(*piece.grid, *item, *product, keepLevel);
        session.send(
            SetEquipByIndexNotice{SetEquipByIndexNotice::Kind::Worn, request.index, ownerInReply(piece), *piece.grid});
    }
    changeStores(session, std::move(bag), std::move(warehouse));
    // The client takes the answer's money only from a success, and the panel redraws on the answer: the money that a
    // failure spent comes first, in the totals.
    if (!made)
        sendTotals(session);
    answerMake(session, made ? kSuccess : kUpgradeFailed);
    if (made)
        sendWearer(session, piece.pet);
}

/// An upgrade names a worn grid; a compose of gems names none.
void make(Session& session, const ItemMakeRequest& request) {
    if (request.index >= kWornIndexOffset)
        upgrade(session, request);
    else
        composeGems(session, request);
}

void refuseMake(Session& session, const ItemMakeRequest&, int32_t result) {
    answerMake(session, result);
}

const Feature kFeature("workshop", [](Realm& realm) {
    realm.on(Service::Community, strengthen, refuseStrengthen);
    realm.on(Service::Community, make, refuseMake);
});

} // namespace
} // namespace devserver
