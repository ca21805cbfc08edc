// The bag: moving, sorting and unlocking its grids, and using what they hold.
#include "data/rules/PlayerRules.h"
#include "devserver/features/Characters.h"
#include "devserver/features/PlayerSync.h"
#include "protocol/community/BagMessages.h"
#include "protocol/community/ShopMessages.h"

namespace devserver {
namespace {

constexpr int32_t kRefused = 0;
constexpr int32_t kBag = 0;
// What the client tells the player.
constexpr int32_t kBadGridCount = -1, kNotEnoughGold = -5;
constexpr int32_t kLevelTooLow = -2, kPetPassesHero = 9988005;

void move(Session& session, const ItemMoveRequest& request) {
    std::vector<Grid>& bag = session.player().bag;
    Grid* from = gridAt(bag, request.from);
    Grid* to = gridAt(bag, request.to);
    // placeOnto stands last because it changes the grids; the tests before it keep null, identical
    // or empty grids away from it. The success reply then shows both grids as they are after the
    // move.
    if (!from || !to || from == to || from->isEmpty() || !placeOnto(session.realm.world, *from, *to))
        return session.send(ItemMoveReply{kRefused});
    session.send(ItemMoveReply{kSuccess, {request.from, *from}, {request.to, *to}});
}

/// Any container but the bag stays as it is, and the bag's pages answer either way.
void sort(Session& session, const ItemSortRequest& request) {
    if (request.container == kBag)
        sortGrids(session.realm.world, session.player().bag);
    sendBag(session);
}

void unlock(Session& session, const ItemGridFlagRequest& request) {
    Player& player = session.player();
    // The bag's size is the number of unlocked grids, so unlocking means making the vector longer.
    const auto unlocked = static_cast<int>(player.bag.size());
    // Capping the count first keeps the cast to int from turning a huge request negative.
    const auto count = static_cast<int>(std::min<uint32_t>(request.count, game::kItemGridCount));
    // The price covers grid indices with both ends included: with 30 unlocked and 5 asked for,
    // grids 30 to 34. A count of 0 would give the backward range 30 to 29, which is refused below,
    // as is a negative price.
    const int price = game::PlayerRules::bagUnlockPriceInGold(unlocked, unlocked + count - 1);
    if (count == 0 || price < 0)
        return session.send(ItemGridFlagReply{kBadGridCount, 0, player.gold});
    if (player.gold < static_cast<uint32_t>(price))
        return session.send(ItemGridFlagReply{kNotEnoughGold, 0, player.gold});
    player.gold -= static_cast<uint32_t>(price);
    // Growing the vector may move its grids, so no Grid pointer into the bag may be kept across
    // this line.
    player.bag.resize(player.bag.size() + static_cast<size_t>(count));
    session.send(ItemGridFlagReply{kSuccess, request.count, player.gold});
}

// Refusals carry the current totals too, but no item id.
ItemUseReply totals(const Player& player, int32_t result, int32_t itemId = kNoItem) {
    return {result, itemId, player.vim, player.prestige, player.gold, player.money};
}

/// An hour of the VIP that the player has, or of the first level.
void extendVip(const Realm& realm, Player& player, uint32_t hours) {
    SCommunityVIPInfo& vip = player.vip;
    // Time left is kept: 3 hours added to an expiry 2 hours ahead end 5 hours from now, while a
    // lapsed VIP counts from now. At level 0 the stored expiry is ignored.
    const Time from = vip.level == 0 ? realm.now() : std::max(realm.now(), fromWire(vip.expiry));
    vip.level = std::max<uint32_t>(vip.level, 1);
    vip.expiry = toWire(from + std::chrono::hours(hours));
}

/// A result other than success when it cannot be used so; `pet` is null for the player.
int32_t apply(Session& session, const ItemUse& use, Pet* pet) {
    Player& player = session.player();
    // Experience is for pets alone. The other kinds below go to the player even when the request
    // names a pet.
    if (use.gives == "exp") {
        if (!pet)
            return kRefused;
        if (pet->level >= player.level)
            return kPetPassesHero;
        addExperience(*pet, use.amount);
        // One item can lift the pet past the hero, so the level is cut back and the surplus
        // dropped: with a hero at 20, a pet that jumps from 19 to 22 ends at 20 with no
        // experience.
        if (pet->level > player.level) {
            pet->level = player.level;
            pet->experience = 0;
        }
        sendPetAttrib(session, *pet);
        return kSuccess;
    }
    if (use.gives == "vim") {
        // Refusing at the cap saves the item from being spent for nothing. Below the cap the item
        // is used, and whatever goes over is lost.
        if (player.vim >= game::PlayerRules::kMaxVim)
            return kRefused;
        player.vim = std::min<uint32_t>(player.vim + use.amount, game::PlayerRules::kMaxVim);
    } else if (use.gives == "vipHours") {
        extendVip(session.realm, player, use.amount);
        session.send(VipDataUpdateNotice{player.vip});
    } else {
        // The name picks which total to raise; a name that matches none leaves the pointer null
        // and refuses the use.
        uint32_t* total = use.gives == "prestige" ? &player.prestige
                          : use.gives == "money"  ? &player.money
                          : use.gives == "gold"   ? &player.gold
                                                  : nullptr;
        if (!total)
            return kRefused;
        *total += use.amount;
    }
    return kSuccess;
}

void use(Session& session, const ItemUseRequest& request) {
    constexpr int32_t kOnPlayer = -1;
    Player& player = session.player();
    const World& world = session.realm.world;
    Grid* grid = gridAt(player.bag, request.bagIndex);
    const game::SItemData* item = grid ? world.tables.items.find(grid->itemId) : nullptr;
    const ItemUse* use = item ? findById(world.uses, item->id) : nullptr;
    // Null means either the player or a pet that was not found, so the check below looks at the
    // requested id again to tell them apart.
    Pet* pet = request.petDbId == kOnPlayer ? nullptr : findPet(player, request.petDbId);
    if (!use || (request.petDbId != kOnPlayer && !pet))
        return session.send(totals(player, kRefused));
    // A negative level need counts as 0; cast to unsigned it would be beyond any player.
    if (player.level < static_cast<uint32_t>(std::max(item->levelNeeded, 0)))
        return session.send(totals(player, kLevelTooLow));
    // The effect comes before the item is taken, so a refused use costs nothing.
    if (const int32_t result = apply(session, *use, pet); result != kSuccess)
        return session.send(totals(player, result));
    // The last item clears the whole grid, so that no item id is left with a count of 0. `item`
    // points into the tables and can still be read afterwards.
    if (--grid->count == 0)
        *grid = {};
    session.send(totals(player, kSuccess, item->id));
    session.send(BagGridNotice{{request.bagIndex, *grid}});
}

void refuseUse(Session& session, const ItemUseRequest&, int32_t result) {
    session.send(totals(session.player(), result));
}

// This object's construction at program start hands over the handlers, each paired with what
// answers when a request is refused. Sorting has no result code, so its refusal sends the bag as
// it stands.
const Feature kFeature("bag", [](Realm& realm) {
    realm.on(Service::Community, move, refuseWith<ItemMoveReply>);
    realm.on(Service::Community, sort, [](Session& session, const ItemSortRequest&, int32_t) { sendBag(session); });
    realm.on(Service::Community, unlock, refuseWith<ItemGridFlagReply>);
    realm.on(Service::Community, use, refuseUse);
});

} // namespace
} // namespace devserver
