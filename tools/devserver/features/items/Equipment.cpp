// What the hero and the pets wear: putting on from the bag or bought at once, and taking off into the bag.
#include "data/items/EquipLocation.h"
#include "devserver/features/Characters.h"
#include "devserver/features/PlayerSync.h"
#include "protocol/community/EquipMessages.h"

namespace devserver {
namespace {

using game::EquipType;

constexpr int32_t kRefused = 0, kCannotAfford = 2;
/// In money, for the plainest piece that fits an empty slot.
constexpr uint32_t kPurchasePrice = 500;

/// The hero's grids are named by the type that they hold, a pet's by their position.
struct Wearer {
    // A view of the hero's or pet's own grids: writing through it changes them, and it must not
    // outlive them.
    std::span<Grid> equipment;
    uint32_t level;
    int occupation;
    game::PropsBelong belong;

    // Also serves as the bounds check: None means that the slot cannot be used, and the functions
    // below index `equipment` only after asking here.
    EquipType typeAt(int32_t slot) const {
        if (slot < 0 || static_cast<size_t>(slot) >= equipment.size())
            return EquipType::None;
        if (belong == game::PropsBelong::Pet)
            return game::equipTypeAt(slot);
        // For the hero the slot number is the type itself; the position test drops numbers that
        // name no worn type.
        const auto type = static_cast<EquipType>(slot);
        return game::equipPositionOf(type) >= 0 ? type : EquipType::None;
    }
    // Goes from type to grid, the other way round from typeAt. putOn still tests the result with
    // typeAt before using it.
    int32_t slotOf(EquipType type) const { return game::wornGrid(belong, game::equipPositionOf(type)); }
    bool canWear(const game::SItemData& item) const {
        return item.IsEquip() && item.IsInOcc(occupation) && item.IsInLevel(static_cast<int>(level));
    }
};

Wearer heroOf(Player& player) {
    return {player.equipment, player.level, player.occupation, game::PropsBelong::Player};
}

// A pet's occupation comes from the actor table by its library id, while the hero's is stored on
// the player.
Wearer wearerOf(const World& world, Pet& pet) {
    return {pet.equipment, pet.level, world.tables.actors.GetActorAttrib(pet.libId).occupation, game::PropsBelong::Pet};
}

/// Gives the slot that took the piece, which the old one leaves for the bag's grid; -1 when it cannot be worn there.
int32_t putOn(const World& world, const Wearer& wearer, int32_t slot, Grid& fromBag) {
    const game::SItemData* item = world.tables.items.find(fromBag.itemId);
    // kServerChooses has two meanings here: as the slot passed in it asks for the fitting one, as
    // the result it says that nothing was put on.
    if (!item || !wearer.canWear(*item))
        return kServerChooses;
    if (slot == kServerChooses)
        slot = wearer.slotOf(item->equipType);
    // This refuses a slot of another type and one out of range alike, so the swap below can index
    // without a further check.
    if (wearer.typeAt(slot) != item->equipType)
        return kServerChooses;
    // The swap needs no spare bag grid: the old piece takes the place of the new one, or the bag's
    // grid becomes empty.
    std::swap(wearer.equipment[static_cast<size_t>(slot)], fromBag);
    return slot;
}

/// The plainest piece for an empty slot; null when there is none.
const game::SItemData* purchaseFor(const World& world, const Wearer& wearer, int32_t slot) {
    const EquipType type = wearer.typeAt(slot);
    // The type is tested first, since a slot out of range gives None and must not be indexed.
    if (type == EquipType::None || !wearer.equipment[static_cast<size_t>(slot)].isEmpty())
        return nullptr;
    const game::SItemData* plainest = nullptr;
    // Walks the whole item table for the lowest level need: of fitting pieces for levels 10, 1 and
    // 5 it keeps the one for level 1. Among equals the first met stays. The loop binds by
    // reference, so the pointer leads into the table and not to a copy.
    for (const auto& [id, item] : world.tables.items)
        if (item.equipType == type && wearer.canWear(item) && (!plainest || item.levelNeeded < plainest->levelNeeded))
            plainest = &item;
    return plainest;
}

/// Into the grid asked for when it is empty, else into the first empty one. Gives the grid, or -1.
int32_t takeOff(const Wearer& wearer, int32_t slot, std::vector<Grid>& bag, int32_t bagIndex) {
    if (wearer.typeAt(slot) == EquipType::None || wearer.equipment[static_cast<size_t>(slot)].isEmpty())
        return kServerChooses;
    // The search for an empty grid runs only when the request leaves the choice to the server. A
    // named grid that is missing or full is refused below, without trying another. With a full bag
    // the index stays kServerChooses.
    if (bagIndex == kServerChooses) {
        const auto empty = std::ranges::find_if(bag, &Grid::isEmpty);
        bagIndex = empty == bag.end() ? kServerChooses : static_cast<int32_t>(empty - bag.begin());
    }
    Grid* target = gridAt(bag, bagIndex);
    if (!target || !target->isEmpty())
        return kServerChooses;
    // The target is known to be empty, so the swap leaves the worn slot empty.
    std::swap(wearer.equipment[static_cast<size_t>(slot)], *target);
    return bagIndex;
}

void heroPutOn(Session& session, const EquipOnRequest& request) {
    Player& player = session.player();
    const World& world = session.realm.world;
    const Wearer hero = heroOf(player);
    // Starts as a refusal that repeats the request; the branches below turn it into a success.
    EquipOnReply reply{kRefused, request.slot, request.source, request.bagIndex};
    if (request.source == EquipSource::Purchase) {
        const game::SItemData* piece = purchaseFor(world, hero, request.slot);
        // A piece that was found but costs too much gives kCannotAfford; no piece at all, for
        // instance because the slot is taken, gives kRefused.
        if (!piece || player.money < kPurchasePrice)
            return session.send(EquipOnReply{piece ? kCannotAfford : kRefused, request.slot, request.source});
        player.money -= kPurchasePrice;
        // The same new grid goes onto the hero and into the reply. The slot can be indexed because
        // purchaseFor found a piece for it, which needs a valid slot.
        player.equipment[static_cast<size_t>(request.slot)] = reply.purchased = gridOf(*piece);
        reply.result = kSuccess;
        sendTotals(session);
    } else if (Grid* grid = gridAt(player.bag, request.bagIndex); grid && !grid->isEmpty()) {
        // putOn may have chosen the slot, so the reply takes it from there; after a refusal it
        // therefore holds kServerChooses and not the slot asked for.
        reply.slot = putOn(world, hero, request.slot, *grid);
        reply.result = reply.slot == kServerChooses ? kRefused : kSuccess;
    }
    session.send(reply);
    // The null pet stands for the hero. The wearer goes out after the reply, and only when
    // something changed.
    if (reply.result == kSuccess)
        sendWearer(session, nullptr);
}

void heroTakeOff(Session& session, const EquipOffRequest& request) {
    Player& player = session.player();
    // The grid that was really used comes back, which may differ from the request when the server
    // chose; a refusal repeats the request's own index.
    const int32_t bagIndex = takeOff(heroOf(player), request.slot, player.bag, request.bagIndex);
    if (bagIndex == kServerChooses)
        return session.send(EquipOffReply{kRefused, request.slot, request.bagIndex});
    session.send(EquipOffReply{kSuccess, request.slot, bagIndex});
    sendWearer(session, nullptr);
}

// Reads the pet's slot and the bag's grid as they are now, so it must be called after the change.
// A purchase touches no bag grid and passes kServerChooses, which gives an empty one.
PetEquipChange changeOf(Pet& pet, int32_t slot, const std::vector<Grid>& bag, int32_t bagIndex) {
    const auto bagGrid = bagIndex >= 0 && static_cast<size_t>(bagIndex) < bag.size() ? bag[bagIndex] : Grid{};
    return {kSuccess, pet.dbId, slot, bagIndex, pet.equipment.at(static_cast<size_t>(slot)), bagGrid};
}

void petPutOn(Session& session, const PetEquipOnRequest& request) {
    Player& player = session.player();
    const World& world = session.realm.world;
    Pet* pet = findPet(player, request.petDbId);
    PetEquipOnReply reply{{kRefused, request.petDbId, request.slot, request.bagIndex}};
    Grid* grid = gridAt(player.bag, request.bagIndex);
    // Both branches ask for the pet first, so an unknown pet falls through to the refusal prepared
    // above.
    if (pet && request.source == EquipSource::Purchase) {
        const game::SItemData* piece = purchaseFor(world, wearerOf(world, *pet), request.slot);
        // Nothing has been paid yet at this point; the money is taken only once a piece is found
        // and can be afforded.
        if (!piece || player.money < kPurchasePrice)
            return session.send(PetEquipOnReply{{piece ? kCannotAfford : kRefused, request.petDbId, request.slot}});
        player.money -= kPurchasePrice;
        pet->equipment.at(static_cast<size_t>(request.slot)) = gridOf(*piece);
        reply = {changeOf(*pet, request.slot, player.bag, kServerChooses)};
        sendTotals(session);
    } else if (pet && grid && !grid->isEmpty()) {
        // The slot is kept apart from the reply, so a refusal still carries the slot that was
        // asked for, unlike the hero's.
        const int32_t slot = putOn(world, wearerOf(world, *pet), request.slot, *grid);
        if (slot != kServerChooses)
            reply = {changeOf(*pet, slot, player.bag, request.bagIndex)};
    }
    session.send(reply);
    if (reply.result == kSuccess)
        sendWearer(session, pet);
}

void petTakeOff(Session& session, const PetEquipOffRequest& request) {
    Player& player = session.player();
    const World& world = session.realm.world;
    Pet* pet = findPet(player, request.petDbId);
    // A missing pet gives the same value as a failed takeOff, so one check covers both and `pet`
    // can be dereferenced after it.
    const int32_t bagIndex =
        pet ? takeOff(wearerOf(world, *pet), request.slot, player.bag, request.bagIndex) : kServerChooses;
    if (bagIndex == kServerChooses)
        return session.send(PetEquipOffReply{{kRefused, request.petDbId, request.slot, request.bagIndex}});
    session.send(PetEquipOffReply{changeOf(*pet, request.slot, player.bag, bagIndex)});
    sendWearer(session, pet);
}

// This and the three refusals below change nothing; they send the given result with the request's
// own fields.
void refuseHeroPutOn(Session& session, const EquipOnRequest& request, int32_t result) {
    session.send(EquipOnReply{result, request.slot, request.source, request.bagIndex});
}

void refuseHeroTakeOff(Session& session, const EquipOffRequest& request, int32_t result) {
    session.send(EquipOffReply{result, request.slot, request.bagIndex});
}

void refusePetPutOn(Session& session, const PetEquipOnRequest& request, int32_t result) {
    session.send(PetEquipOnReply{{result, request.petDbId, request.slot, request.bagIndex}});
}

void refusePetTakeOff(Session& session, const PetEquipOffRequest& request, int32_t result) {
    session.send(PetEquipOffReply{{result, request.petDbId, request.slot, request.bagIndex}});
}

// Registers the four requests as the program starts, each with its own refusal, so that a refused
// request is answered with the reply type that belongs to it.
const Feature kFeature("equipment", [](Realm& realm) {
    realm.on(Service::Community, heroPutOn, refuseHeroPutOn);
    realm.on(Service::Community, heroTakeOff, refuseHeroTakeOff);
    realm.on(Service::Community, petPutOn, refusePetPutOn);
    realm.on(Service::Community, petTakeOff, refusePetTakeOff);
});

} // namespace
} // namespace devserver
