// Refining pills, which the character takes at once: from the materials of the bag and the warehouse, or with gold
// standing in for those that are missing.
#include "data/rules/GrowthTables.h"
#include "devserver/features/Characters.h"
#include "devserver/features/PlayerSync.h"
#include "protocol/community/BagMessages.h"
#include "protocol/community/GrowthMessages.h"

namespace devserver {
namespace {

using namespace game::GrowthTables;

// Never 0, which would leave the client's gold as it was.
constexpr int32_t kNoCharacter = 2, kLocked = 3, kLevelFull = 4, kLevelTooLow = 5, kMaterialsShort = 6,
                  kCannotAfford = 7;

/// What one refine takes, for each material of the recipe.
std::vector<ItemStack> needsOf(const game::SComposeItemData& recipe, uint32_t count) {
    // Slots that the recipe leaves unused are skipped. A recipe of 2 and 3 units, refined 4 times,
    // needs 8 and 12.
    std::vector<ItemStack> needs;
    for (int slot = 0; slot < game::SComposeItemData::kMaterials; ++slot)
        if (recipe.usesMaterial(slot))
            needs.push_back({recipe.materialIds[slot], static_cast<uint32_t>(recipe.materialCounts[slot]) * count});
    return needs;
}

// Bag and warehouse count together: of 10 needed, with 3 in the bag and 4 in the warehouse, 3 are
// missing. The minimum keeps a surplus from wrapping the unsigned subtraction.
uint32_t missingUnits(const Player& player, const std::vector<ItemStack>& needs) {
    uint32_t missing = 0;
    for (const auto& [itemId, count] : needs) {
        const uint32_t held = countItems(player.bag, itemId) + countItems(player.warehouse, itemId);
        missing += count - std::min(count, held);
    }
    return missing;
}

/// From the bag first, then from the warehouse. Sends each grid that changed, the warehouse's first.
void consume(Session& session, const std::vector<ItemStack>& needs) {
    Player& player = session.player();
    // Taken from copies, so that the player's own grids still hold the old contents to compare
    // with below.
    std::vector<Grid> bag = player.bag, warehouse = player.warehouse;
    for (const ItemStack items : needs)
        takeItems(bag, warehouse, items);
    changeWarehouse(session, warehouse);
    // The exchange stores the new grid and hands back the old one, so a single pass updates the
    // bag and finds the grids to report.
    for (size_t i = 0; i < bag.size(); ++i)
        if (bag[i] != std::exchange(player.bag[i], bag[i]))
            session.send(ItemBrewGridChangedNotice{static_cast<int32_t>(i), bag[i].itemId, bag[i].count});
}

// Makes every check before the first change, so a refusal leaves pills, gold and materials alone.
// When several checks fail, their order decides which result the client gets.
void refine(Session& session, const ItemBrewRequest& request) {
    Player& player = session.player();
    Character* character = growthSubject(player, request.dbId);
    const auto refuse = [&](int32_t result) {
        session.send(ItemBrewReply{result, request.dbId, request.type, request.level, 0, player.gold});
    };
    const game::SComposeItemData* recipe =
        session.realm.world.tables.recipes.GetComposeDataByDestItemID(medicId(request.type, request.level));
    if (!character)
        return refuse(kNoCharacter);
    // Has to precede the pill count below, which type and level index, with levels counted from 1.
    if (player.level < kMedicUnlockLevel || !isValidMedic(request.type, request.level) || !recipe || request.count == 0)
        return refuse(kLocked);
    uint32_t& taken = character->pills[request.type][request.level - 1];
    // Pills taken earlier count too: with a limit of 10 and 8 taken, 2 more pass and 3 are
    // refused.
    if (taken + request.count > static_cast<uint32_t>(maxPills(request.type, request.level)))
        return refuse(kLevelFull);
    if (character->level < static_cast<uint32_t>(refineLevel(request.type, request.level)))
        return refuse(kLevelTooLow);
    const std::vector<ItemStack> needs = needsOf(*recipe, request.count);
    const uint32_t missing = missingUnits(player, needs);
    const bool goldAllowed = vipLevelAt(player, toWire(session.realm.now())) >= kGoldRefineVipLevel;
    // Gold asked for without the VIP level gives kLocked; gold not asked for gives
    // kMaterialsShort.
    if (missing > 0 && !(request.goldForMaterials && goldAllowed))
        return refuse(request.goldForMaterials ? kLocked : kMaterialsShort);
    // Comes to 0 when nothing is missing, so an offer of gold then costs nothing.
    const uint32_t price = missing * kGoldPerMissingMaterial;
    if (player.gold < price)
        return refuse(kCannotAfford);
    player.gold -= price;
    consume(session, needs);
    ++player.today.brews;
    // Writes through the reference into the character's own pill count.
    taken += request.count;
    session.send(
        ItemBrewReply{kSuccess, request.dbId, request.type, request.level, static_cast<int32_t>(taken), player.gold});
    // A null pet stands for the player as the one who took the pills.
    sendWearer(session, character == &player ? nullptr : findPet(player, request.dbId));
}

// Takes its result from the caller and fills the reply as the refusals inside refine do: a count
// of 0 and the gold as it stands.
void refuseRefining(Session& session, const ItemBrewRequest& request, int32_t result) {
    session.send(ItemBrewReply{result, request.dbId, request.type, request.level, 0, session.player().gold});
}

const Feature kFeature("medicine", [](Realm& realm) { realm.on(Service::Community, refine, refuseRefining); });

} // namespace
} // namespace devserver
