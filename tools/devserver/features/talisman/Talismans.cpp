// Talismans: smelting new ones, picking them up, wearing them, and letting one swallow another.
#include "devserver/features/talisman/Talismans.h"

#include "data/rules/CharmRules.h"
#include "devserver/core/Realm.h"
#include "devserver/features/PlayerSync.h"
#include "protocol/community/TalismanMessages.h"

namespace devserver {
namespace {

using game::CharmRules::kMaxLevel;
using Grid = TalismanGrids::Grid;

// The client's refusal codes.
constexpr int32_t kDone = 1, kNotEnoughMoney = 2, kNotEnoughGold = 3, kBadIndex = 4, kBagFull = 5, kSmeltingFull = 6,
                  kSameTypeWorn = 7, kSlotLocked = 8;
/// One smelting in five fails and gives part of the price back.
constexpr int kFailurePercent = 20;
/// What a talisman is worth to the one that swallows it, besides its own experience.
constexpr uint32_t kWorthPerQuality = 12;

// A grid counts only while it is open: a closed one is neither filled nor free, so it is never
// chosen as a source or a target.
bool isFilled(const Grid& grid) {
    return grid.opened == 1 && grid.itemId != kNoItem;
}

bool isFree(const Grid& grid) {
    return grid.opened == 1 && grid.itemId == kNoItem;
}

// The index comes from the client, so anything outside the array gives null and the caller
// refuses.
template <size_t kCount>
Grid* gridAt(std::array<Grid, kCount>& grids, int32_t index) {
    return index >= 0 && static_cast<size_t>(index) < kCount ? &grids[static_cast<size_t>(index)] : nullptr;
}

// The lowest open and empty grid, or -1 when there is none.
template <size_t kCount>
int32_t firstFree(const std::array<Grid, kCount>& grids) {
    const auto free = std::ranges::find_if(grids, isFree);
    return free == grids.end() ? -1 : static_cast<int32_t>(free - grids.begin());
}

// Null for an empty grid or an id that the table does not know; callers must check.
const game::STalismanData* dataOf(const World& world, const Grid& grid) {
    return world.tables.talismans.find(grid.itemId);
}

/// As the client has it, the first slot is always open.
void openWornSlots(Player& player) {
    // The flags are worked out from the player's present level each time, so they need no update
    // when the level rises.
    for (int slot = 0; Grid & grid : player.talismans.equipped) {
        grid.opened = slot == 0 || player.level >= static_cast<uint32_t>(game::CharmRules::talismanSlotLevel(slot));
        ++slot;
    }
}

/// `eater` takes the other's experience and worth, and climbs the levels, whose ids follow one another.
void swallow(const World& world, Grid& eater, Grid& eaten) {
    const game::STalismanData* food = dataOf(world, eaten);
    // Eating one with 30 experience and quality 3 adds 30 + 36 = 66. A talisman missing from the
    // table counts as quality 1.
    eater.experience += eaten.experience + kWorthPerQuality * static_cast<uint32_t>(food ? food->quality : 1);
    // The opened flag stays, so the emptied grid can be used again at once. The two grids must
    // differ, or the talisman would wipe itself out.
    eaten.itemId = kNoItem;
    eaten.experience = 0;
    // One meal can bring several levels, so the data is looked up again after each step.
    // Experience is not used up by a level: the needed amount is compared with the whole sum.
    for (const game::STalismanData* data = dataOf(world, eater); data && data->level < kMaxLevel;
         data = dataOf(world, eater)) {
        const int needed = game::CharmRules::talismanExperience(data->quality, data->level + 1);
        // The next id must exist in the table, or the talisman would turn into an unknown item; it
        // then keeps its level and the experience.
        if (eater.experience < static_cast<uint32_t>(needed) || !world.tables.talismans.find(eater.itemId + 1))
            break;
        ++eater.itemId;
    }
}

/// A move onto an empty grid, or a swallow by the one that is there.
void moveOnto(const World& world, Grid& from, Grid& to) {
    if (isFilled(to))
        return swallow(world, to, from);
    to.itemId = std::exchange(from.itemId, kNoItem);
    to.experience = std::exchange(from.experience, 0);
}

// Leaves out the given slot, because a talisman worn there would swallow the newcomer and not be
// worn beside it.
bool wornTypeElsewhere(const World& world, const Player& player, int typeId, int32_t slot) {
    for (int32_t index = 0; const Grid& grid : player.talismans.equipped) {
        const game::STalismanData* data = dataOf(world, grid);
        if (index++ != slot && isFilled(grid) && data && data->typeId == typeId)
            return true;
    }
    return false;
}

void sendGrid(Session& session, TalismanContainer container, int32_t index, const Grid& grid) {
    session.send(UpdateTalismanGridNotice{container, index, grid});
}

void sendAll(Session& session, TalismanContainer container) {
    const TalismanGrids& grids = session.player().talismans;
    UpdateTalismanInfoNotice notice{container};
    // The three containers may differ in size but share one notice; grids that the container does
    // not fill keep the notice's defaults.
    const auto copy = [&](const auto& from) { std::ranges::copy(from, notice.grids.begin()); };
    switch (container) {
    case TalismanContainer::Bag: copy(grids.bag); break;
    case TalismanContainer::Equipped: copy(grids.equipped); break;
    case TalismanContainer::Smelting: copy(grids.smelting); break;
    }
    session.send(notice);
}

/// The purse, then the result, which comes last.
void answer(Session& session, TalismanOp op, int32_t result, int32_t value = 1) {
    sendTotals(session);
    session.send(TalismanOpReply{result, op, value});
}

void refuse(Session& session, const TalismanOpRequest& request, int32_t result) {
    answer(session, request.op, result);
}

/// The new talisman is the first level of a type that chance picks.
void smelt(Session& session, TalismanOp op) {
    Player& player = session.player();
    // Room is checked before the price, so a player with full grids pays nothing.
    const int32_t grid = firstFree(player.talismans.smelting);
    if (grid < 0)
        return answer(session, op, kSmeltingFull);
    const bool byGold = op == TalismanOp::SmeltByGold;
    // A reference, so that the price and any refund below go to the same purse, gold or money.
    uint32_t& purse = byGold ? player.gold : player.money;
    const auto price =
        static_cast<uint32_t>(byGold ? game::CharmRules::kSmeltingGold : game::CharmRules::kSmeltingMoney);
    if (purse < price)
        return answer(session, op, byGold ? kNotEnoughGold : kNotEnoughMoney);
    purse -= price;
    // Rolls of 1 to 20 out of 100 fail. The result is still kDone, since the smelting took place;
    // the value 0 in place of a talisman's id tells the client that nothing came of it.
    if (session.realm.random(1, 100) <= kFailurePercent) {
        purse += static_cast<uint32_t>(byGold ? game::CharmRules::kSmeltingRefundGold
                                              : game::CharmRules::kSmeltingRefundMoney);
        return answer(session, op, kDone, 0);
    }
    // Every talisman of level 1 in the table has the same chance, whatever its quality. The table
    // must hold at least one.
    std::vector<int> firstLevels;
    for (const auto& [id, talisman] : session.realm.world.tables.talismans)
        if (talisman.level == 1)
            firstLevels.push_back(id);
    const int id =
        firstLevels.at(static_cast<size_t>(session.realm.random(0, static_cast<int>(firstLevels.size()) - 1)));
    Grid& filled = player.talismans.smelting[static_cast<size_t>(grid)];
    filled = {id, 0, 1};
    // The grid goes out before the answer, so the client has the new talisman when the result
    // arrives.
    sendGrid(session, TalismanContainer::Smelting, grid, filled);
    answer(session, op, kDone, id);
}

void pickUp(Session& session, int32_t from) {
    TalismanGrids& grids = session.player().talismans;
    Grid* smelted = gridAt(grids.smelting, from);
    if (!smelted || !isFilled(*smelted))
        return answer(session, TalismanOp::PickUp, kBadIndex);
    const int32_t to = firstFree(grids.bag);
    if (to < 0)
        return answer(session, TalismanOp::PickUp, kBagFull);
    // The bag grid is free, so this is a plain move and nothing gets swallowed.
    moveOnto(session.realm.world, *smelted, grids.bag[static_cast<size_t>(to)]);
    sendGrid(session, TalismanContainer::Smelting, from, *smelted);
    sendGrid(session, TalismanContainer::Bag, to, grids.bag[static_cast<size_t>(to)]);
    answer(session, TalismanOp::PickUp, kDone);
}

/// As many as the bag has room for, in the order of the smelting grids.
void pickUpAll(Session& session) {
    TalismanGrids& grids = session.player().talismans;
    if (std::ranges::none_of(grids.smelting, isFilled))
        return answer(session, TalismanOp::PickAll, kBadIndex);
    int moved = 0;
    // The free grid is looked up anew for each talisman, since the move before it may have taken
    // the last one.
    for (Grid& smelted : grids.smelting) {
        const int32_t to = firstFree(grids.bag);
        if (!isFilled(smelted) || to < 0)
            continue;
        moveOnto(session.realm.world, smelted, grids.bag[static_cast<size_t>(to)]);
        ++moved;
    }
    // Something was there to pick up, so no move at all can only mean a full bag. If just some
    // fitted, the answer is kDone and the others stay in the smelting grids.
    if (moved == 0)
        return answer(session, TalismanOp::PickAll, kBagFull);
    sendAll(session, TalismanContainer::Smelting);
    sendAll(session, TalismanContainer::Bag);
    answer(session, TalismanOp::PickAll, kDone);
}

/// The first talisman of the bag swallows all the others.
void composeAll(Session& session) {
    TalismanGrids& grids = session.player().talismans;
    const auto first = std::ranges::find_if(grids.bag, isFilled);
    // Must come before first is used: with an empty bag it is the end of the array. With a single
    // talisman there is nothing to swallow.
    if (std::ranges::count_if(grids.bag, isFilled) < 2)
        return answer(session, TalismanOp::ComposeAll, kBadIndex);
    // Starts after the first, which must not swallow itself.
    for (auto other = std::next(first); other != grids.bag.end(); ++other)
        if (isFilled(*other))
            swallow(session.realm.world, *first, *other);
    sendAll(session, TalismanContainer::Bag);
    answer(session, TalismanOp::ComposeAll, kDone);
}

// Opens every closed grid up to and including the one asked, so no gaps are left. If grids 0 to 9
// are open and 12 is asked, the player pays for 10, 11 and 12 together.
void openBagGrid(Session& session, int32_t last) {
    Player& player = session.player();
    // This check also bounds the two loops below, which index the bag without one.
    if (!gridAt(player.talismans.bag, last))
        return answer(session, TalismanOp::OpenBagGrid, kBadIndex);
    uint32_t price = 0;
    for (int32_t index = 0; index <= last; ++index)
        if (player.talismans.bag[static_cast<size_t>(index)].opened != 1)
            price += static_cast<uint32_t>(game::CharmRules::bagGridGold(index));
    // All the grids up to there are open already, so there is nothing to sell.
    if (price == 0)
        return answer(session, TalismanOp::OpenBagGrid, kBadIndex);
    if (player.gold < price)
        return answer(session, TalismanOp::OpenBagGrid, kNotEnoughGold);
    player.gold -= price;
    for (int32_t index = 0; index <= last; ++index)
        player.talismans.bag[static_cast<size_t>(index)].opened = 1;
    sendAll(session, TalismanContainer::Bag);
    answer(session, TalismanOp::OpenBagGrid, kDone);
}

/// Between the bag and the worn slots, or within either. A talisman may be worn only where no other of its type is.
void move(Session& session, const TalismanOpRequest& request) {
    Player& player = session.player();
    // The operation alone decides the containers: EquipOn goes from bag to slot, EquipOff from
    // slot to bag, MoveInBag and MoveEquipped stay within one. What is not the bag is the worn
    // slots.
    const bool fromBag = request.op == TalismanOp::EquipOn || request.op == TalismanOp::MoveInBag;
    const bool toBag = request.op == TalismanOp::EquipOff || request.op == TalismanOp::MoveInBag;
    Grid* from = fromBag ? gridAt(player.talismans.bag, request.from) : gridAt(player.talismans.equipped, request.from);
    Grid* to = toBag ? gridAt(player.talismans.bag, request.to) : gridAt(player.talismans.equipped, request.to);
    // A grid moved onto itself would count as filled, swallow its own talisman and leave nothing.
    if (!from || !to || from == to || !isFilled(*from))
        return answer(session, request.op, kBadIndex);
    // A closed worn slot has a code of its own; a closed bag grid counts as a bad index.
    if (to->opened != 1)
        return answer(session, request.op, toBag ? kBadIndex : kSlotLocked);
    const game::STalismanData* moved = dataOf(session.realm.world, *from);
    // Only a talisman coming from the bag can bring a second one of its type; a move between worn
    // slots adds none. The target slot itself is left out of the search.
    if (fromBag && !toBag && moved && wornTypeElsewhere(session.realm.world, player, moved->typeId, request.to))
        return answer(session, request.op, kSameTypeWorn);
    // On a filled target the talisman already there swallows the moved one, also when one is taken
    // off onto a filled bag grid. Both grids have changed either way, so both are sent.
    moveOnto(session.realm.world, *from, *to);
    sendGrid(session, fromBag ? TalismanContainer::Bag : TalismanContainer::Equipped, request.from, *from);
    sendGrid(session, toBag ? TalismanContainer::Bag : TalismanContainer::Equipped, request.to, *to);
    answer(session, request.op, kDone);
}

void operate(Session& session, const TalismanOpRequest& request) {
    switch (request.op) {
    case TalismanOp::SmeltByMoney:
    case TalismanOp::SmeltByGold: return smelt(session, request.op);
    case TalismanOp::PickUp: return pickUp(session, request.from);
    case TalismanOp::PickAll: return pickUpAll(session);
    case TalismanOp::ComposeAll: return composeAll(session);
    // For this operation the request's from field holds the last grid to open.
    case TalismanOp::OpenBagGrid: return openBagGrid(session, request.from);
    case TalismanOp::EquipOn:
    case TalismanOp::EquipOff:
    case TalismanOp::MoveInBag:
    case TalismanOp::MoveEquipped: return move(session, request);
    }
    // Reached only by an operation number that the enum does not name, which the client can still
    // send.
    answer(session, request.op, kBadIndex);
}

const Feature kFeature("talismans", [](Realm& realm) { realm.on(Service::Community, operate, refuse); });

} // namespace

// The slots are opened first, so the client sees those that the player's present level allows.
void sendEquippedTalismans(Session& session) {
    openWornSlots(session.player());
    sendAll(session, TalismanContainer::Equipped);
}

// The worn slots go through sendEquippedTalismans and not straight to sendAll, so that their flags
// are brought up to date here too.
void sendTalismans(Session& session) {
    sendAll(session, TalismanContainer::Bag);
    sendEquippedTalismans(session);
    sendAll(session, TalismanContainer::Smelting);
}

} // namespace devserver
