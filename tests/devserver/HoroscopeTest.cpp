// Horoscopes: what the veteran is told at logon, and every request answered by its own reply, refusals included.
#include "Fixture.h"
#include "protocol/community/HoroscopeMessages.h"

namespace devserver {
namespace {

using enum HoroscopeOp;

// The veteran's bag: two spears, a lion, an oak, stardust, a wall and a hawk; the hero wears a candle in slot 0
// and the first pet an oak.
constexpr int32_t kSpear = 1, kLion = 11, kTorch3 = 33, kOak = 91, kStardust = 301;
constexpr int32_t kSpearGrid = 0, kSecondSpearGrid = 1, kLionGrid = 2, kOakGrid = 3, kStardustGrid = 4;
// The bag's seven items lie in grids 0 to 6, so 7 is the first empty one; grids 0 to 11 are open
// and 12 is the first locked one.
constexpr int32_t kFreeGrid = 7, kLockedGrid = 12;

// Logs the veteran on once per test. The bot is built from the server that the base class owns, so
// the server exists before it and outlives it.
struct Horoscope : StandIn {
    // Drops the messages of the logon, so that a test's exact checks of the inbox see just what
    // its own requests caused.
    Horoscope() { veteran.enter("veteran").forget(); }

    // Returns a copy, so a state kept from before a request can be compared with the one after it.
    Horoscopes horoscopes() const { return server.player("veteran").horoscopes; }
    int32_t petDbId() const { return server.player("veteran").pets.front().dbId; }

    Bot veteran{server};
};

TEST_F(Horoscope, TheLogonTellsTheStateTheObtainedGridsTheBagAndWhatEachWears) {
    // The fixture has thrown away its own logon messages, so a second bot logs on to the same
    // account to see them.
    Bot again(server);
    again.enter("veteran");
    const std::vector<MessageId> ids = again.ids();
    const auto state = std::ranges::find(ids, HoroscopeStateNotice::kId);
    ASSERT_NE(state, ids.end());
    // The first list has to follow the state directly, with no other message between.
    EXPECT_EQ(*std::next(state), HoroscopeListNotice::kId);

    const auto lists = again.take<HoroscopeListNotice>();
    ASSERT_EQ(lists.size(), 3u);
    using enum HoroscopeListNotice::Kind;
    EXPECT_EQ(lists[0].kind, Obtained);
    EXPECT_EQ(lists[1].kind, Bag);
    EXPECT_EQ(lists[1].grids[kLionGrid].itemId, kLion);
    // Grid 11 is the last open one and 12 the first locked one. The cases for moving, refusing and
    // unlocking all build on this border.
    EXPECT_EQ(lists[1].grids[11].opened, 1);
    EXPECT_EQ(lists[1].grids[kLockedGrid].opened, 0);
    EXPECT_EQ(lists[2].kind, Equipped);
    EXPECT_EQ(lists[2].count, kEquippedHoroscopes);
    EXPECT_EQ(lists[2].grids[0].itemId, kTorch3);
    // Level 60 opens the slots of levels 20 to 60.
    EXPECT_EQ(lists[2].grids[4].opened, 1);
    // Slot 5 is the first shut one at level 60, which is why the refusal test tries to put the
    // lion there.
    EXPECT_EQ(lists[2].grids[5].opened, 0);

    const auto pets = again.take<PetHoroscopeNotice>();
    ASSERT_FALSE(pets.empty());
    EXPECT_EQ(pets.front().petDbId, petDbId());
    EXPECT_EQ(pets.front().grids[0].itemId, kOak);
}

// One request and what its answer must hold. `first` is where the item comes from and `second`
// where it goes, each being a bag grid or a worn slot depending on the operation.
struct MoveCase {
    HoroscopeOp op;
    int32_t first, second;
    // Whether the request carries the first pet's id; otherwise it carries 0.
    bool onPet;
    MessageId reply;
    int32_t targetItem;   ///< What the target holds after.
    bool targetGridFirst; ///< Whether the reply carries the target's grid first.
};

// Every reply names the target first, and carries the grids as each reply's own order has them.
TEST_F(Horoscope, EveryMoveIsAnsweredByItsReplyWithTheTargetNamedFirstAndItsGridWhereTheReplyKeepsIt) {
    // Most rows move onto something empty. The first drops a spear on a spear, which swallows it;
    // the experience gained is too little for a new level, so the target still holds kSpear.
    const MoveCase cases[] = {
        {MoveInBag, kSecondSpearGrid, kSpearGrid, false, HoroscopeMoveReply::kId, kSpear, true},
        {MoveInBag, kLionGrid, kFreeGrid, false, HoroscopeMoveReply::kId, kLion, true},
        {EquipOn, kLionGrid, 1, false, HoroscopeEquipOnReply::kId, kLion, true},
        {EquipOff, 0, kFreeGrid, false, HoroscopeEquipOffReply::kId, kTorch3, false},
        {MoveEquipped, 0, 2, false, HoroscopeEquipMoveReply::kId, kTorch3, false},
        {PetEquipOn, kLionGrid, 1, true, HoroscopePetEquipOnReply::kId, kLion, true},
        {PetEquipOff, 0, kFreeGrid, true, HoroscopePetEquipOffReply::kId, kOak, false},
        {PetMoveEquipped, 0, 2, true, HoroscopePetEquipMoveReply::kId, kOak, false},
    };
    for (const MoveCase& move : cases) {
        SCOPED_TRACE(static_cast<int>(move.op));
        // Each row gets a server of its own, because the rows reuse the same grids: three of them
        // move the lion out of grid 2.
        DevServer fresh(Options::forTests(support::assetsDir()));
        Bot bot(fresh);
        bot.enter("veteran").forget();
        const int32_t pet = move.onPet ? fresh.player("veteran").pets.front().dbId : 0;
        bot.send(HoroscopeRequest{move.op, move.first, move.second, pet});
        const std::vector<Body> bodies = bot.bodies();
        // One message exactly, so a move sends no extra notice, and reading the first body below
        // is valid.
        ASSERT_EQ(bodies.size(), 1u);
        ASSERT_EQ(messageId(bodies[0]), move.reply);
        // For a hero's reply this value goes unused, and the body is decoded again below as a pair
        // without a pet.
        const auto reply = decode<PetHoroscopeGridPair>(bodies[0]);
        // Tells pet replies from the hero's by number, which holds as long as the pet replies used
        // here are numbered from this id up and the hero's lie below it.
        const bool withPet = move.reply >= HoroscopePetEquipOnReply::kId;
        const HoroscopeGridPair pair = withPet ? HoroscopeGridPair(reply) : decode<HoroscopeGridPair>(bodies[0]);
        EXPECT_EQ(pair.result, kSuccess);
        // The indexes keep one order while the grids do not. Taking the candle from slot 0 to grid
        // 7 gives index1 7 and index2 0, yet grid1 is the emptied slot and grid2 the bag grid with
        // the candle.
        EXPECT_EQ(pair.index1, move.second);
        EXPECT_EQ(pair.index2, move.first);
        if (withPet) {
            EXPECT_EQ(reply.petDbId, pet);
        }
        const auto& target = move.targetGridFirst ? pair.grid1 : pair.grid2;
        const auto& source = move.targetGridFirst ? pair.grid2 : pair.grid1;
        EXPECT_EQ(target.itemId, move.targetItem);
        // The source ends empty in all rows, whether its item was moved or swallowed.
        EXPECT_EQ(source.itemId, kNoItem);
    }
}

TEST_F(Horoscope, ASwallowGivesTheEatenExperienceAndStardustGivesThreeHundred) {
    veteran.send(HoroscopeRequest{MoveInBag, kSecondSpearGrid, kSpearGrid, 0}).forget();
    EXPECT_EQ(horoscopes().bag[kSpearGrid].itemId, kSpear);
    // The eaten spear is worth 30, short of the 120 that level 2 takes, so the item stays the
    // same.
    EXPECT_EQ(horoscopes().bag[kSpearGrid].experience, 30u);
    EXPECT_EQ(horoscopes().bag[kSecondSpearGrid].itemId, kNoItem);

    // 330 passes the 120 of level 2 and the 240 of level 3 only in part.
    veteran.send(HoroscopeRequest{MoveInBag, kStardustGrid, kSpearGrid, 0}).forget();
    // A level is part of the item id, so one level up is the next id. 30 and 300 make 330; level 2
    // takes 120 and leaves 210, which is short of 240.
    EXPECT_EQ(horoscopes().bag[kSpearGrid].itemId, kSpear + 1);
    EXPECT_EQ(horoscopes().bag[kSpearGrid].experience, 210u);

    // The spear, worn now, swallows the lion there: its 60 take the spear past the 240 of level 3.
    veteran.send(HoroscopeRequest{EquipOn, kSpearGrid, 1, 0}).forget();
    // Equipping onto a filled slot makes the worn horoscope swallow the new one instead of
    // swapping them, even if the two are of different kinds.
    const auto swallowed = veteran.send(HoroscopeRequest{EquipOn, kLionGrid, 1, 0}).last<HoroscopeEquipOnReply>();
    EXPECT_EQ(swallowed.result, kSuccess);
    EXPECT_EQ(swallowed.grid1.itemId, kSpear + 2);
    // 210 and 60 make 270; level 3 takes 240 and leaves 30.
    EXPECT_EQ(swallowed.grid1.experience, 210u + 60 - 240);
    EXPECT_EQ(horoscopes().bag[kLionGrid].itemId, kNoItem);
}

TEST_F(Horoscope, RefusedRequestsAreAnsweredAndChangeNothing) {
    const Horoscopes before = horoscopes();
    // Pairs each request with the reply that must refuse it. The pet request with id 0 names no
    // pet, and the unknown operation 99 is answered by the reply of a worship.
    const std::pair<HoroscopeRequest, MessageId> refused[] = {
        // Onto stardust, from a locked grid, stardust into a slot, an oak beside the pet's oak, a slot that the
        // level keeps shut, a grid opened already, and the gold shortcut's immortal for money.
        {{MoveInBag, kSpearGrid, kStardustGrid, 0}, HoroscopeMoveReply::kId},
        {{MoveInBag, kLockedGrid, kFreeGrid, 0}, HoroscopeMoveReply::kId},
        {{EquipOn, kStardustGrid, 1, 0}, HoroscopeEquipOnReply::kId},
        {{PetEquipOn, kOakGrid, 1, petDbId()}, HoroscopePetEquipOnReply::kId},
        {{EquipOn, kLionGrid, 5, 0}, HoroscopeEquipOnReply::kId},
        {{PetEquipOff, 0, kFreeGrid, 0}, HoroscopePetEquipOffReply::kId},
        {{OpenBagGrid, 3, 0, 0}, HoroscopeOpenBagGridReply::kId},
        {{Worship, 4, 0, 0}, HoroscopeAddReply::kId},
        {{PickUp, 0, 0, 0}, HoroscopePickUpReply::kId},
        {{PickAll, 0, 0, 0}, HoroscopePickAllReply::kId},
        {{static_cast<HoroscopeOp>(99), 0, 2, 0}, HoroscopeAddReply::kId},
    };
    for (const auto& [request, reply] : refused) {
        SCOPED_TRACE(static_cast<int>(request.op));
        veteran.send(request);
        ASSERT_THAT(veteran.ids(), ElementsAre(reply));
        // Reads each refusal as a move reply because just the result matters, so it relies on the
        // result sitting in the same place in all of them.
        EXPECT_NE(decode<HoroscopeMoveReply>(veteran.bodies()[0]).result, kSuccess);
        veteran.forget();
    }
    // Compared once after the whole loop, so a change made by any of the refused requests shows up
    // here.
    EXPECT_EQ(horoscopes(), before);

    // This request would succeed by itself, as the move test shows, so the 7 can come from nothing
    // but the ordered refusal.
    server.refuseNext(HoroscopeRequest::kId, 7);
    veteran.send(HoroscopeRequest{PetEquipOff, 0, kFreeGrid, petDbId()});
    EXPECT_EQ(veteran.last<HoroscopePetEquipOffReply>().result, 7);

    Bot newcomer(server);
    newcomer.enter("newcomer").forget();
    // The same worship succeeds for the veteran in the last test; here it is refused with 0.
    EXPECT_EQ(newcomer.send(HoroscopeRequest{Worship, 0, 0, 0}).last<HoroscopeAddReply>().result, 0);
}

TEST_F(Horoscope, AGridCostsItsIndexLessElevenForEachLockedOneUpToIt) {
    const uint32_t gold = server.player("veteran").gold;
    const auto fourteen = veteran.send(HoroscopeRequest{OpenBagGrid, 14, 0, 0}).last<HoroscopeOpenBagGridReply>();
    EXPECT_EQ(fourteen.result, kSuccess);
    EXPECT_EQ(fourteen.unlocked, 14);
    // Grids 12, 13 and 14 are still locked and cost 1, 2 and 3 gold, 6 together. One request opens
    // them all, so 13 is open afterwards and 15 is not.
    EXPECT_EQ(fourteen.goldCost, 6u);
    EXPECT_EQ(horoscopes().bag[13].opened, 1);
    EXPECT_EQ(horoscopes().bag[15].opened, 0);
    // Grid 15 is now the only locked one up to itself, so it costs 15 less 11, which is 4. With
    // the 6 from before that makes the 10 checked below.
    EXPECT_EQ(veteran.send(HoroscopeRequest{OpenBagGrid, 15, 0, 0}).last<HoroscopeOpenBagGridReply>().goldCost, 4u);
    EXPECT_EQ(server.player("veteran").gold, gold - 10);
}

TEST_F(Horoscope, WorshipPaysItsImmortalAndAutoWorshipAndPickingUpFillTheGrids) {
    const uint32_t money = server.player("veteran").money;
    const auto once = veteran.send(HoroscopeRequest{Worship, 0, 0, 0}).last<HoroscopeAddReply>();
    EXPECT_EQ(once.result, kSuccess);
    EXPECT_EQ(once.moneyCost, 6000u);
    EXPECT_EQ(once.immortal, horoscopes().immortal);
    // Chance decides whether the next immortal is reached, so both outcomes are accepted, and the
    // reply just has to agree with the stored state.
    EXPECT_THAT(once.immortal, AnyOf(0, 1));
    // A worship can win money back. The prize counts as money only under this index, and leaving
    // it out would make the balance below fail on some runs.
    const uint32_t won = once.index == HoroscopeAddReply::kMoneyPrize ? static_cast<uint32_t>(once.prize) : 0;
    EXPECT_EQ(server.player("veteran").money, money - 6000 + won);

    veteran.send(HoroscopeRequest{AutoWorship, 0, 0, 0});
    // The exact match also needs the reply to the single worship to be gone from the inbox, which
    // `last` has seen to.
    ASSERT_THAT(veteran.ids(), ElementsAre(HoroscopeListNotice::kId, HoroscopeAddReply::kId));
    EXPECT_EQ(veteran.last<HoroscopeListNotice>().kind, HoroscopeListNotice::Kind::AutoWorshipped);
    const auto run = veteran.last<HoroscopeAddReply>();
    EXPECT_EQ(run.result, HoroscopeAddReply::kAutoWorshipEnded);
    EXPECT_GT(run.moneyCost, 0u);
    // The rest of the test builds on these grids being full: the next worship is refused for it,
    // and picking up has enough to fill the bag.
    EXPECT_TRUE(std::ranges::all_of(horoscopes().obtained, [](const auto& grid) { return grid.itemId != kNoItem; }));

    const auto gold = veteran.send(HoroscopeRequest{Worship, 4, 0, 50}).last<HoroscopeAddReply>();
    EXPECT_EQ(gold.result, 0) << "The obtained grids are full.";

    veteran.send(HoroscopeRequest{PickAll, 0, 0, 0});
    const auto picked = veteran.take<HoroscopePickAllReply>();
    ASSERT_EQ(picked.size(), 2u);
    // Both replies are of one type and told apart by their kind; the bag comes first, then what is
    // left among the obtained.
    EXPECT_EQ(picked[0].kind, HoroscopePickAllReply::Kind::Bag);
    EXPECT_EQ(picked[1].kind, HoroscopePickAllReply::Kind::Obtained);
    const Horoscopes after = horoscopes();
    EXPECT_EQ(picked[0].grids, after.bag);
    // Five grids were free in the bag.
    EXPECT_EQ(std::ranges::count(after.obtained, kNoItem, &HoroscopeGrid::itemId), 5);
    EXPECT_EQ(veteran.send(HoroscopeRequest{PickUp, 15, 0, 0}).last<HoroscopePickUpReply>().result, 0)
        << "The bag is full.";
}

} // namespace
} // namespace devserver
