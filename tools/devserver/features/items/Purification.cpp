// Purifying a piece of equipment: rolling its added properties anew, for money and stones or for gold, with some
// lines locked, and keeping the roll or not.
#include "data/rules/EquipRules.h"
#include "data/rules/WorkshopTables.h"
#include "devserver/features/Characters.h"
#include "devserver/features/PlayerSync.h"
#include "devserver/features/items/Workshop.h"

#include <map>

namespace devserver {
namespace {

using namespace game::EquipRules;

// Results 2 and 3 make the client write the roll into the worn piece or the bag's; 1 only shows it.
constexpr int32_t kRefused = 0, kRolled = 1;
constexpr int32_t kPurificationHero = 0;

/// The last roll of each player, until it is kept or another replaces it. A discarded one is simply never kept.
struct Roll {
    int32_t owner = 0, index = 0;
    SCommunityEquipInfo equip;
};
using Rolls = std::map<int32_t, Roll>;

/// A worn piece, or one of the bag's, and how the replies name its owner.
struct Piece {
    Grid* grid = nullptr;
    const Pet* pet = nullptr;
    int32_t owner = -1;
    bool worn = false;
};

Piece pieceOf(Player& player, const EquipPurificationRequest& request) {
    if (request.index < kWornIndexOffset)
        return {gridAt(player.bag, request.index)};
    const WornPiece worn = findWorn(player, request.petDbId, kPurificationHero, request.index - kWornIndexOffset);
    return {worn.grid, worn.pet, ownerInReply(worn), true};
}

bool hasLine(const SCommunityEquipInfo& equip, size_t line) {
    return equip.addedTypes[line] != 0;
}

/// Gold for each locked line that the piece has; lines that it lacks come locked and cost nothing.
uint32_t lockGold(const SCommunityEquipInfo& equip, const EquipPurificationRequest& request) {
    uint32_t gold = 0;
    for (size_t line = 0; line < equip.addedTypes.size(); ++line)
        if (hasLine(equip, line) && request.locked[line])
            gold += kPurificationLockGold;
    return gold;
}

bool hasFreeLine(const SCommunityEquipInfo& equip, const EquipPurificationRequest& request) {
    for (size_t line = 0; line < equip.addedTypes.size(); ++line)
        if (hasLine(equip, line) && !request.locked[line])
            return true;
    return false;
}

/// Each free line that the piece has gets a new property, of a grade that its quality allows.
SCommunityEquipInfo rollLines(Realm& realm, SCommunityEquipInfo equip, const EquipPurificationRequest& request) {
    for (size_t line = 0; line < equip.addedTypes.size(); ++line) {
        if (!hasLine(equip, line) || request.locked[line])
            continue;
        const int type = realm.random(1, kAddedPropertyTypes);
        if (const auto range = purificationRange(equip.quality, type, 0)) {
            equip.addedTypes[line] = static_cast<uint16_t>(type);
            equip.addedValues[line] = static_cast<uint16_t>(
                range->low + range->step * realm.random(0, (range->high - range->low) / range->step));
        }
    }
    return equip;
}

/// Pays for a roll and tells the client the totals and the stones that are left; false, with nothing paid, when the
/// player cannot.
bool pay(Session& session, const SCommunityEquipInfo& equip, const EquipPurificationRequest& request) {
    Player& player = session.player();
    const PurificationPrice price = purificationPrice(equip.quality);
    const uint32_t locks = lockGold(equip, request);
    if (request.op == PurifyOp::ByGold) {
        const bool allowed =
            vipLevelAt(player, toWire(session.realm.now())) >= game::WorkshopTables::kGoldPurificationVipLevel;
        if (!allowed || price.gold < 0 || player.gold < static_cast<uint32_t>(price.gold) + locks)
            return false;
        player.gold -= static_cast<uint32_t>(price.gold) + locks;
        sendTotals(session);
        return true;
    }
    const uint32_t stones = countItems(player.bag, price.stoneId) + countItems(player.warehouse, price.stoneId);
    if (price.money < 0 || player.money < static_cast<uint32_t>(price.money) ||
        stones < static_cast<uint32_t>(price.stoneCount) || player.gold < locks)
        return false;
    player.money -= static_cast<uint32_t>(price.money);
    player.gold -= locks;
    std::vector<Grid> bag = player.bag, warehouse = player.warehouse;
    takeItems(bag, warehouse, {price.stoneId, static_cast<uint32_t>(price.stoneCount)});
    sendTotals(session);
    changeStores(session, std::move(bag), std::move(warehouse));
    return true;
}

void answer(Session& session, const EquipPurificationRequest& request, int32_t result, int32_t owner,
            const SCommunityEquipInfo& roll) {
    const Player& player = session.player();
    session.send(EquipPurificationReply{result, owner, request.index, player.money, player.gold, request.op, roll});
}

/// The added properties of the last roll, on the piece as it is now.
void save(Session& session, const EquipPurificationRequest& request, const Piece& piece) {
    Rolls& rolls = session.realm.state<Rolls>();
    const auto roll = rolls.find(session.player().dbId);
    if (roll == rolls.end() || roll->second.owner != request.petDbId || roll->second.index != request.index)
        return answer(session, request, kRefused, piece.owner, piece.grid->equip);
    piece.grid->equip.addedTypes = roll->second.equip.addedTypes;
    piece.grid->equip.addedValues = roll->second.equip.addedValues;
    rolls.erase(roll);
    answer(session, request, piece.worn ? EquipPurificationReply::kWornDone : EquipPurificationReply::kInBagDone,
           piece.owner, piece.grid->equip);
    if (piece.worn)
        sendWearer(session, piece.pet);
}

/// A refusal carries the piece as it is, so that a client that shows it shows no change.
void purify(Session& session, const EquipPurificationRequest& request) {
    Player& player = session.player();
    const Piece piece = pieceOf(player, request);
    const game::SItemData* item = piece.grid ? session.realm.world.tables.items.find(piece.grid->itemId) : nullptr;
    if (!item || !item->IsEquip())
        return answer(session, request, kRefused, piece.owner, {});
    const SCommunityEquipInfo& equip = piece.grid->equip;
    if (request.op == PurifyOp::Save)
        return save(session, request, piece);
    if ((request.op != PurifyOp::ByMoney && request.op != PurifyOp::ByGold) || !hasFreeLine(equip, request) ||
        !pay(session, equip, request))
        return answer(session, request, kRefused, piece.owner, equip);
    const Roll roll{request.petDbId, request.index, rollLines(session.realm, equip, request)};
    session.realm.state<Rolls>()[player.dbId] = roll;
    answer(session, request, kRolled, piece.owner, roll.equip);
}

void refusePurification(Session& session, const EquipPurificationRequest& request, int32_t result) {
    answer(session, request, result, -1, {});
}

const Feature kFeature("purification", [](Realm& realm) { realm.on(Service::Community, purify, refusePurification); });

} // namespace
} // namespace devserver
