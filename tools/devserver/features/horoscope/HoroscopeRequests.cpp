// Every horoscope request, each answered by its own reply, refusals included: the client hides what it moves until
// an answer redraws it.
#include "data/rules/CharmRules.h"
#include "devserver/features/Characters.h"
#include "devserver/features/horoscope/Horoscopes.h"
#include "protocol/community/HoroscopeMessages.h"

namespace devserver {
namespace {

using game::SHoroscopeData;
using enum HoroscopeOp;

// One code serves for every refusal decided here; the client is not told the reason.
constexpr int32_t kRefused = 0;
// Immortals count from 0, so there are five of them.
constexpr int kTopImmortal = 4, kGoldShortcutVipLevel = 5;
constexpr int kAutoWorshipRounds = 16;
constexpr uint32_t kHoroscopeLevel = 25;

// Move replies name the target first. Those into the bag or a slot from elsewhere carry the target's grid first,
// those out of a slot and between slots the source's.
template <class Reply>
Reply pairOf(int32_t result, int32_t target, int32_t source, const HoroscopeGrid& first, const HoroscopeGrid& second) {
    Reply reply;
    reply.result = result;
    reply.index1 = target;
    reply.index2 = source;
    reply.grid1 = first;
    reply.grid2 = second;
    return reply;
}

// A refusal passes no grids, and default ones go out in their place; the two indexes are sent
// either way, so the client knows which grids to redraw.
template <class Reply>
void sendPair(Session& session, const HoroscopeRequest& request, int32_t result, const HoroscopeGrid* first = nullptr,
              const HoroscopeGrid* second = nullptr) {
    // Every move names its source first and its target second.
    Reply reply = pairOf<Reply>(result, request.second, request.first, first ? *first : HoroscopeGrid{},
                                second ? *second : HoroscopeGrid{});
    // Settled at compile time: only reply types that have a petDbId get one, and for those
    // requests the third value is the pet's id.
    if constexpr (requires { reply.petDbId; })
        reply.petDbId = request.third;
    session.send(reply);
}

void answerMove(Session& session, const HoroscopeRequest& request, int32_t result, const HoroscopeGrid* first = nullptr,
                const HoroscopeGrid* second = nullptr) {
    // Turns the operation known at run time into the reply type that sendPair needs. The default
    // stands for PetMoveEquipped, so callers must pass moves only.
    switch (request.op) {
    case MoveInBag: return sendPair<HoroscopeMoveReply>(session, request, result, first, second);
    case EquipOn: return sendPair<HoroscopeEquipOnReply>(session, request, result, first, second);
    case EquipOff: return sendPair<HoroscopeEquipOffReply>(session, request, result, first, second);
    case MoveEquipped: return sendPair<HoroscopeEquipMoveReply>(session, request, result, first, second);
    case PetEquipOn: return sendPair<HoroscopePetEquipOnReply>(session, request, result, first, second);
    case PetEquipOff: return sendPair<HoroscopePetEquipOffReply>(session, request, result, first, second);
    default: return sendPair<HoroscopePetEquipMoveReply>(session, request, result, first, second);
    }
}

// Guards both ways into answerMove from outside move: handle and refuse send anything else to a
// refused worship.
bool isMove(HoroscopeOp op) {
    return op == MoveInBag || op == EquipOn || op == EquipOff || op == MoveEquipped || op == PetEquipOn ||
           op == PetEquipOff || op == PetMoveEquipped;
}

// Tells whether the request's third value names a pet. For the player's own moves that value is
// ignored.
bool isPetOp(HoroscopeOp op) {
    return op == PetEquipOn || op == PetEquipOff || op == PetMoveEquipped;
}

// An item that the table does not know gets kNoId, so two unknown items count as raising the same
// property.
int propertyOf(const World& world, const HoroscopeGrid& grid) {
    const SHoroscopeData* horoscope = world.tables.horoscopes.find(grid.itemId);
    return horoscope ? horoscope->propertyType : game::kNoId;
}

/// Another worn grid raises what `grid` raises.
bool wearsSameType(const World& world, const Wearer& wearer, const HoroscopeGrid& grid, const HoroscopeGrid& into) {
    // The target is left out by its address, not its content, so `into` must be a grid of this
    // wearer and not a copy. Empty grids are skipped, as they raise nothing.
    return std::ranges::any_of(*wearer.worn, [&](const HoroscopeGrid& worn) {
        return &worn != &into && worn.itemId != kNoItem && propertyOf(world, worn) == propertyOf(world, grid);
    });
}

// Sets apart the two special ids, which may not be put into an empty slot and are never drawn as a
// horoscope.
bool isOrdinary(const HoroscopeGrid& grid) {
    return grid.itemId != SHoroscopeData::kExperienceId && grid.itemId != SHoroscopeData::kPiecesId;
}

// Finds the two grids, refuses what may not be moved, and leaves the moving or merging itself to
// dropOnto. Every path out sends exactly one reply.
void move(Session& session, const HoroscopeRequest& request) {
    Player& player = session.player();
    const World& world = session.realm.world;
    // An id of 0 asks for the player as the wearer. That is why a pet operation with a third value
    // of 0 is refused next: it would otherwise work on the player's own slots.
    const Wearer wearer = wearerOf(player, isPetOp(request.op) ? request.third : 0);
    if (isPetOp(request.op) && (request.third == 0 || !wearer.worn))
        return answerMove(session, request, kRefused);
    HoroscopeGrid* from = nullptr;
    HoroscopeGrid* to = nullptr;
    // The same two request values point into the bag or into the worn slots, depending on the
    // operation: first is the source, second the target.
    switch (request.op) {
    case MoveInBag: from = openBagGrid(player, request.first), to = openBagGrid(player, request.second); break;
    case EquipOn:
    case PetEquipOn: from = openBagGrid(player, request.first), to = wearer.slot(request.second); break;
    case EquipOff:
    case PetEquipOff: from = wearer.slot(request.first), to = openBagGrid(player, request.second); break;
    default: from = wearer.slot(request.first), to = wearer.slot(request.second); break;
    }
    const bool intoSlot = request.op == EquipOn || request.op == PetEquipOn;
    // A null pointer means that the index gave no usable grid. The same grid twice is refused as
    // well, since dropOnto would get one grid as both source and target.
    if (!from || !to || from == to)
        return answerMove(session, request, kRefused);
    // Stardust is only swallowed, also by a worn horoscope.
    if (intoSlot && to->itemId == kNoItem && (!isOrdinary(*from) || wearsSameType(world, wearer, *from, *to)))
        return answerMove(session, request, kRefused);
    // Changes both grids in place, so the replies below carry their contents after the move.
    if (!dropOnto(world, *from, *to))
        return answerMove(session, request, kRefused);
    // Taking slot 2 off into bag grid 7 answers with the indexes 7 and 2, but with the grid of
    // slot 2 before that of bag grid 7. Putting bag grid 7 into slot 2 answers with 2 and 7, and
    // the slot's grid first.
    const bool targetFirst = request.op == MoveInBag || intoSlot;
    if (targetFirst)
        answerMove(session, request, kSuccess, to, from);
    else
        answerMove(session, request, kSuccess, from, to);
}

// Calls the overload that takes the world and the horoscopes, which does the merging. The whole
// bag is sent back, since many grids may change at once.
void composeAll(Session& session) {
    Horoscopes& horoscopes = session.player().horoscopes;
    if (!composeAll(session.realm.world, horoscopes))
        return session.send(HoroscopeComposeAllReply{kRefused});
    session.send(HoroscopeComposeAllReply{kSuccess, horoscopes.bag});
}

// Opens every closed grid up to and including `last` in one purchase. A `last` that is open
// already is refused, even if an earlier grid is still closed.
void openBagGrids(Session& session, int32_t last) {
    Player& player = session.player();
    auto& bag = player.horoscopes.bag;
    if (last < 0 || static_cast<size_t>(last) >= bag.size() || bag[static_cast<size_t>(last)].opened == 1)
        return session.send(HoroscopeOpenBagGridReply{kRefused});
    // The whole price is added up before anything opens, so the player gets all of the grids or
    // none. With grids 0 to 4 open and a `last` of 6, only 5 and 6 are charged.
    uint32_t gold = 0;
    for (size_t i = 0; i <= static_cast<size_t>(last); ++i)
        if (bag[i].opened != 1)
            gold += static_cast<uint32_t>(game::CharmRules::bagGridGold(static_cast<int>(i)));
    if (player.gold < gold)
        return session.send(HoroscopeOpenBagGridReply{kRefused});
    player.gold -= gold;
    for (size_t i = 0; i <= static_cast<size_t>(last); ++i)
        bag[i].opened = 1;
    // Carries the gold spent, not the gold left.
    session.send(HoroscopeOpenBagGridReply{kSuccess, last, gold});
}

// Worship.

int firstFree(const std::array<HoroscopeGrid, Horoscopes::kGrids>& grids) {
    // Serves the obtained grids and the bag alike. A closed grid does not count as free, and -1
    // means that there is no room.
    const auto free = std::ranges::find_if(
        grids, [](const HoroscopeGrid& grid) { return grid.opened == 1 && grid.itemId == kNoItem; });
    return free == grids.end() ? -1 : static_cast<int>(free - grids.begin());
}

/// A plain horoscope of the first level, the better the higher the immortal.
int32_t drawHoroscope(Realm& realm, int immortal) {
    // Each candidate is equally likely. Immortal 0 draws qualities up to 1 and immortal 4 up to 5,
    // so a higher one widens the choice but still gives the lower qualities.
    std::vector<int32_t> drawn;
    for (const auto& [id, horoscope] : realm.world.tables.horoscopes)
        if (horoscope.level == 1 && isOrdinary({.itemId = id}) && horoscope.quality <= 1 + immortal)
            drawn.push_back(id);
    // Also keeps the random range below from ending at -1.
    if (drawn.empty())
        return SHoroscopeData::kExperienceId;
    return drawn[static_cast<size_t>(realm.random(0, static_cast<int>(drawn.size()) - 1))];
}

/// One worship of `immortal`, paid already. A run of them wins only horoscopes and pieces.
HoroscopeAddReply worship(Session& session, int immortal, bool inRun) {
    // Callers must make sure of a free obtained grid first: the index is used below without a
    // check, and a -1 would land far outside the array.
    Realm& realm = session.realm;
    Horoscopes& horoscopes = session.player().horoscopes;
    HoroscopeAddReply reply{kSuccess};
    // Out of 100, 1 to 10 win pieces, 11 to 20 money, 21 to 30 the experience item and the rest a
    // drawn horoscope. In a run, 11 to 20 fall through to the last branch and win the experience
    // item too, which doubles its share.
    const int roll = realm.random(1, 100);
    if (roll <= 10) {
        const int pieces = 1 + immortal;
        horoscopes.pieces += pieces;
        reply.index = HoroscopeAddReply::kPiecesPrize;
        reply.prize = pieces;
    } else if (roll <= 20 && !inRun) {
        reply.index = HoroscopeAddReply::kMoneyPrize;
        // Half of what this immortal costs in money, also when the worship was paid in gold.
        reply.prize = game::CharmRules::worshipMoney(immortal) / 2;
        session.player().money += static_cast<uint32_t>(reply.prize);
    } else {
        // Only this branch fills a grid. Pieces and money go straight to the player, and the index
        // then holds a marker for the kind of prize.
        reply.index = firstFree(horoscopes.obtained);
        reply.prize = roll <= 30 ? SHoroscopeData::kExperienceId : drawHoroscope(realm, immortal);
        horoscopes.obtained[static_cast<size_t>(reply.index)] = {.itemId = reply.prize};
    }
    // Each immortal may send the player on to the next; the last sends them back to the first.
    horoscopes.immortal = immortal < kTopImmortal && realm.random(0, 1) == 1 ? immortal + 1 : 0;
    reply.immortal = horoscopes.immortal;
    reply.pieces = horoscopes.pieces;
    return reply;
}

// Settles the price, the right to pay it and the room for a prize before it charges anything, then
// lets worship draw the prize.
void worshipOnce(Session& session, const HoroscopeRequest& request) {
    Player& player = session.player();
    // The gold price in the third value is what marks a request for the top immortal. As worship
    // moves on from the immortal it was given, and the top one leads back to 0, the player's
    // progress starts over after it.
    const bool forGold = request.third == game::CharmRules::kTopImmortalGold;
    const int immortal = forGold ? kTopImmortal : player.horoscopes.immortal;
    const auto money = static_cast<uint32_t>(game::CharmRules::worshipMoney(immortal));
    const auto gold = static_cast<uint32_t>(game::CharmRules::kTopImmortalGold);
    // A money request must name the immortal that the player has reached here, so one that names
    // another is refused instead of being charged at a different price.
    const bool mayPay =
        forGold ? vipLevelAt(player, toWire(session.realm.now())) >= kGoldShortcutVipLevel && player.gold >= gold
                : request.first == immortal && player.money >= money;
    // A free grid is demanded even though the prize may turn out to be pieces or money, because
    // the roll comes after the payment.
    if (!mayPay || firstFree(player.horoscopes.obtained) < 0)
        return session.send(HoroscopeAddReply{kRefused});
    if (forGold)
        player.gold -= gold;
    else
        player.money -= money;
    // Worship leaves both costs unset; just the one that was paid is filled in.
    HoroscopeAddReply reply = worship(session, immortal, false);
    (forGold ? reply.goldCost : reply.moneyCost) = forGold ? gold : money;
    session.send(reply);
}

void worshipRun(Session& session) {
    Player& player = session.player();
    Horoscopes& horoscopes = player.horoscopes;
    uint32_t spent = 0;
    // Ends after 16 rounds, when the obtained grids are full or when the money runs out, whichever
    // comes first. The room is looked up anew each round, since a round may fill a grid.
    for (int round = 0; round < kAutoWorshipRounds && firstFree(horoscopes.obtained) >= 0; ++round) {
        // Read again each round, because the round before may have moved the player to another
        // immortal with another price.
        const auto money = static_cast<uint32_t>(game::CharmRules::worshipMoney(horoscopes.immortal));
        if (player.money < money)
            break;
        player.money -= money;
        spent += money;
        // The single reply is dropped: a run is reported once, after its end.
        worship(session, horoscopes.immortal, true);
    }
    // Nothing was spent if the first round already lacked the money or a free grid.
    if (spent == 0)
        return session.send(HoroscopeAddReply{kRefused});
    // The list shows all the prizes at once, and the reply after it closes the run with its total
    // cost.
    session.send(HoroscopeListNotice{static_cast<uint32_t>(Horoscopes::kGrids),
                                     HoroscopeListNotice::Kind::AutoWorshipped, horoscopes.obtained});
    session.send(HoroscopeAddReply{.result = HoroscopeAddReply::kAutoWorshipEnded,
                                   .immortal = horoscopes.immortal,
                                   .moneyCost = spent,
                                   .pieces = horoscopes.pieces});
}

// Into the bag.

/// An obtained grid's item goes into a bag grid, which stays as open as it was.
void takeInto(HoroscopeGrid& obtained, HoroscopeGrid& into) {
    // Copies the two fields one by one, because assigning the whole grid would overwrite the bag
    // grid's opened flag. The obtained grid is reset whole, its flag included.
    into.itemId = obtained.itemId;
    into.experience = obtained.experience;
    obtained = {};
}

void pickUp(Session& session, int32_t index) {
    Horoscopes& horoscopes = session.player().horoscopes;
    auto& obtained = horoscopes.obtained;
    // Looked up before the checks, so a refusal carries it too: -1 if the bag is full, otherwise
    // the grid that would have been used.
    const int bagIndex = firstFree(horoscopes.bag);
    if (index < 0 || static_cast<size_t>(index) >= obtained.size() ||
        obtained[static_cast<size_t>(index)].itemId == kNoItem || bagIndex < 0)
        return session.send(HoroscopePickUpReply{kRefused, bagIndex, index});
    HoroscopeGrid& into = horoscopes.bag[static_cast<size_t>(bagIndex)];
    takeInto(obtained[static_cast<size_t>(index)], into);
    session.send(HoroscopePickUpReply{kSuccess, bagIndex, index, into.itemId, into.experience});
}

void pickAll(Session& session) {
    Horoscopes& horoscopes = session.player().horoscopes;
    bool moved = false;
    for (HoroscopeGrid& grid : horoscopes.obtained) {
        // Searched again for every item, since the last one taken filled the grid found before.
        // Once the bag is full, the remaining items stay where they are.
        const int bagIndex = firstFree(horoscopes.bag);
        if (grid.itemId == kNoItem || bagIndex < 0)
            continue;
        takeInto(grid, horoscopes.bag[static_cast<size_t>(bagIndex)]);
        moved = true;
    }
    // True both for no items at all and for a bag without room.
    if (!moved)
        return session.send(HoroscopePickAllReply{kRefused});
    using enum HoroscopePickAllReply::Kind;
    // Two replies of one type, told apart by their kind: the bag with what it gained, then the
    // obtained grids with what is left.
    session.send(HoroscopePickAllReply{kSuccess, Bag, horoscopes.bag, horoscopes.pieces});
    session.send(HoroscopePickAllReply{kSuccess, Obtained, horoscopes.obtained, horoscopes.pieces});
}

// Gives each operation the reply type that its success would have, with the result handed in. It
// is called from handle and also registered with the realm, so it must cope with any operation.
void refuse(Session& session, const HoroscopeRequest& request, int32_t result) {
    switch (request.op) {
    case Worship:
    case AutoWorship: return session.send(HoroscopeAddReply{result});
    case PickUp: return session.send(HoroscopePickUpReply{result, -1, request.first});
    case PickAll: return session.send(HoroscopePickAllReply{result});
    case ComposeAll: return session.send(HoroscopeComposeAllReply{result});
    case OpenBagGrid: return session.send(HoroscopeOpenBagGridReply{result});
    default:
        // An operation that the client never sends is still answered, as a refused worship.
        if (!isMove(request.op))
            return session.send(HoroscopeAddReply{result});
        return answerMove(session, request, result);
    }
}

void handle(Session& session, const HoroscopeRequest& request) {
    // The level is checked once here for all operations, so the functions below do not look at it.
    if (session.player().level < kHoroscopeLevel)
        return refuse(session, request, kRefused);
    switch (request.op) {
    case Worship: return worshipOnce(session, request);
    case AutoWorship: return worshipRun(session);
    case PickUp: return pickUp(session, request.first);
    case PickAll: return pickAll(session);
    case ComposeAll: return composeAll(session);
    case OpenBagGrid: return openBagGrids(session, request.first);
    // Unknown operations end up in refuse and change nothing.
    default: return isMove(request.op) ? move(session, request) : refuse(session, request, kRefused);
    }
}

const Feature kFeature("horoscopes", [](Realm& realm) { realm.on(Service::Community, handle, refuse); });

} // namespace
} // namespace devserver
