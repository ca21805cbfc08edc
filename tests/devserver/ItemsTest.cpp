// The bag, the warehouse and what the hero and the pets wear, starting from the veteran's belongings.
#include "Fixture.h"
#include "devserver/features/Characters.h"
#include "protocol/community/BagMessages.h"
#include "protocol/community/CharacterMessages.h"
#include "protocol/community/EquipMessages.h"

namespace devserver {
namespace {

// The veteran's bag and warehouse, by grid.
constexpr int32_t kBestWeapon = 0, kAmulet = 2, kTooHighTunic = 4, kCap = 5, kFree = 7, kElixirs = 8, kBloodroot = 10,
                  kDayGift = 13;
constexpr int32_t kStoredBloodroot = 1, kStoredBuns = 5;
constexpr int32_t kWeaponSlot = 12;
// The first grid past the 21 open ones, whose indexes run from 0 to 20, so it serves as a target
// out of reach.
constexpr int32_t kItemsFull = 21;

// Starts each test with the veteran logged on, an empty inbox and a bag of known size, which the
// prices and the locked index depend on.
struct Items : StandIn {
    /// The bag as a character first has it, so that the grids from 21 on are locked.
    Items() {
        // The bag's size is the number of its unlocked grids. It is cut before the logon so that
        // the session starts from the smaller bag.
        server.editPlayer("veteran", [](Player& player) { player.bag.resize(game::ItemStore::kUnlockedAtFirst); });
        veteran.enter("veteran").forget();
    }

    // Returns a copy, so `before` in the tests stays as it was while requests change the server's
    // player.
    Player player() const { return server.player("veteran"); }

    Bot veteran{server};
};

TEST_F(Items, AMoveInTheBagSwapsOrFillsUpAStackAndARefusalIsAnsweredToo) {
    const Player before = player();
    auto reply = veteran.send(ItemMoveRequest{kCap, kFree}).last<ItemMoveReply>();
    EXPECT_EQ(reply.result, kSuccess);
    // The source is told first and is now empty; the target holds the whole grid that was moved,
    // with all its details.
    EXPECT_EQ(reply.first, (IndexedGrid{kCap, {}}));
    EXPECT_EQ(reply.second, (IndexedGrid{kFree, before.bag[kCap]}));
    EXPECT_EQ(player().bag[kFree], before.bag[kCap]);

    // Replaces the cap moved here by a stack of 98, one short of a full 99. Of the 3 bloodroots
    // one fits and 2 stay behind.
    server.editPlayer("veteran", [](Player& player) { player.bag[kFree] = {player.bag[kBloodroot].itemId, 98}; });
    reply = veteran.send(ItemMoveRequest{kBloodroot, kFree}).last<ItemMoveReply>();
    EXPECT_EQ(reply.first.grid.count, 2u);
    EXPECT_EQ(reply.second.grid.count, 99u);

    // From a grid that the first move emptied, from a grid onto itself, and onto a locked grid.
    for (const ItemMoveRequest wrong : {ItemMoveRequest{kCap, kFree}, {kFree, kFree}, {kFree, kItemsFull}})
        EXPECT_NE(veteran.send(wrong).last<ItemMoveReply>().result, kSuccess);
    EXPECT_EQ(player().bag[kFree].count, 99u);
}

TEST_F(Items, UnlockingTheBagOrTheWarehouseCostsOneGoldMoreForEachGrid) {
    const uint32_t gold = player().gold;
    // The bag's request counts grids: three more cost 1, 2 and 3 gold. The reply repeats that
    // count and tells the gold left, and the bag grows from 21 to 24.
    EXPECT_THAT(veteran.send(ItemGridFlagRequest{3}).last<ItemGridFlagReply>(), FieldsAre(kSuccess, 3u, gold - 6));
    EXPECT_EQ(player().bag.size(), 24u);
    const auto unlock = [&](int32_t index) {
        return veteran.send(WarehouseRequest{WarehouseOp::Unlock, index, -1}).last<WarehouseUnlockReply>();
    };
    // The warehouse's request names the last grid to open instead, and its reply tells the new
    // total. Opening 21 to 23 costs another 6, as its prices start at 1 apart from the bag's.
    EXPECT_THAT(unlock(23), FieldsAre(kSuccess, 24u, gold - 12));
    // Grid 23 is open by now, so there is nothing to unlock.
    EXPECT_EQ(unlock(23).result, -1);
    EXPECT_EQ(veteran.send(ItemGridFlagRequest{25}).last<ItemGridFlagReply>().result, -1);

    // The fourth grid costs 4, one more than the gold left, so this also shows that the price goes
    // on from the three bought before. The warehouse's next two would cost 4 and 5.
    server.editPlayer("veteran", [](Player& player) { player.gold = 3; });
    EXPECT_EQ(veteran.send(ItemGridFlagRequest{1}).last<ItemGridFlagReply>().result, -5);
    // Too little gold is -4 for the warehouse but -5 for the bag.
    EXPECT_EQ(unlock(25).result, -4);
    EXPECT_EQ(player().bag.size(), 24u);
    EXPECT_EQ(player().warehouse.size(), 24u);
}

TEST_F(Items, AWarehouseMoveTellsBothGridsAndThenHowItWent) {
    const Player before = player();
    veteran.send(WarehouseRequest{WarehouseOp::FromBag, kBloodroot, kStoredBloodroot});
    // The order matters: both grids are told before the reply. The 3 bloodroots join the one
    // stored, which makes the 4 checked next.
    EXPECT_THAT(veteran.ids(), ElementsAre(WarehouseGridNotice::kId, BagGridNotice::kId, WarehouseReply::kId));
    EXPECT_EQ(veteran.last<WarehouseGridNotice>().grid.count, 4u);
    EXPECT_THAT(veteran.last<BagGridNotice>(), FieldsAre(kBloodroot, Grid{}));
    EXPECT_THAT(veteran.last<WarehouseReply>(), FieldsAre(kSuccess, WarehouseOp::FromBag));

    veteran.send(WarehouseRequest{WarehouseOp::ToBag, kStoredBuns, kFree});
    EXPECT_EQ(player().bag[kFree], before.warehouse[kStoredBuns]);
    veteran.forget().send(WarehouseRequest{WarehouseOp::Move, kStoredBloodroot, kStoredBuns});
    // A move within the warehouse that succeeds is told by its two grids alone, without a
    // WarehouseReply; one that fails does get the reply, as the loop below shows.
    EXPECT_THAT(veteran.ids(), ElementsAre(WarehouseGridNotice::kId, WarehouseGridNotice::kId));
    veteran.forget();

    // Warehouse grid 1 was emptied by the move above, 21 is past the open grids, and -1 is no
    // grid. Each refusal has to repeat the operation it answers.
    for (const auto& [request, result] : {std::pair{WarehouseRequest{WarehouseOp::ToBag, kStoredBloodroot, 0}, -2},
                                          {WarehouseRequest{WarehouseOp::Move, 0, kItemsFull}, -1},
                                          {WarehouseRequest{WarehouseOp::FromBag, -1, 0}, -1}})
        EXPECT_THAT(veteran.send(request).last<WarehouseReply>(), FieldsAre(result, request.op));
    // `last` has taken the replies out, so an empty inbox means that no refusal sent a grid as
    // well.
    EXPECT_THAT(veteran.ids(), IsEmpty());
}

/// The pages, put together again.
std::vector<Grid> gridsOf(const std::vector<ContainerPage>& pages) {
    std::vector<Grid> grids;
    // Joins the pages in the order given, so pages sent out of turn no longer match the stored
    // order.
    for (const ContainerPage& page : pages)
        grids.insert(grids.end(), page.grids.begin(), page.grids.end());
    return grids;
}

TEST_F(Items, ASortFillsUpStacksPutsEquipmentFirstAndSendsEveryPage) {
    const Player before = player();
    const int32_t bloodroot = before.bag[kBloodroot].itemId;
    // Puts a second stack of bloodroot and a piece of equipment into the last open grids, so that
    // the sort has stacks to join and something to bring forward.
    server.editPlayer("veteran", [](Player& player) {
        player.bag[20] = player.bag[kBloodroot];
        player.warehouse[20] = player.bag[kAmulet];
    });
    const auto bag = veteran.send(ItemSortRequest{0}).take<BagPageNotice>();
    const std::vector<Grid> sorted = player().bag;
    // All pages are sent, the locked part included, so what was sent is longer than the 21 stored
    // grids and just its beginning is compared.
    ASSERT_THAT(bag, SizeIs(8));
    EXPECT_EQ(bag[0].unlockedCount, 21u);
    const std::vector<Grid> sent = gridsOf({bag.begin(), bag.end()});
    EXPECT_THAT(std::span(sent).first(sorted.size()), ElementsAreArray(sorted));
    // A count of 1 stands for equipment here; the stacks have to come after these six.
    EXPECT_THAT(std::span(sorted).first(6), Each(Field(&Grid::count, 1u)));
    EXPECT_THAT(sorted, Contains(Field(&Grid::itemId, bloodroot)).Times(1));
    // Two stacks of 3 become one of 6: joining them must neither lose nor add any.
    EXPECT_EQ(countItems(sorted, bloodroot), 2 * before.bag[kBloodroot].count);
    EXPECT_TRUE(sorted.back().isEmpty());

    const auto stored = veteran.send(WarehouseRequest{WarehouseOp::Sort, -1, -1}).take<WarehousePageNotice>();
    ASSERT_THAT(stored, SizeIs(8));
    const std::vector<Grid> warehouse = player().warehouse;
    EXPECT_THAT(std::span(warehouse).first(3), Each(Field(&Grid::count, 1u)));
    // Both sorts answer with pages alone; the warehouse's sends no WarehouseReply either.
    EXPECT_THAT(veteran.ids(), IsEmpty());
}

TEST_F(Items, EquipmentGoesOnWhereItsTypeBelongsAndOnlyOnAWearerOfItsLevel) {
    const Player before = player();
    // Refers into the local copy `before`. A reference into what player() returns would dangle
    // once that statement ended.
    const Pet& youngest = before.pets.back();
    auto on = veteran.send(EquipOnRequest{{kServerChooses, EquipSource::Bag, kBestWeapon}}).last<EquipOnReply>();
    EXPECT_EQ(on.result, kSuccess);
    EXPECT_EQ(on.slot, kWeaponSlot);
    EXPECT_EQ(player().equipment[kWeaponSlot], before.bag[kBestWeapon]);
    // Putting on swaps: the weapon worn until now lands in the grid that the new one left.
    EXPECT_EQ(player().bag[kBestWeapon], before.equipment[kWeaponSlot]);
    EXPECT_GT(veteran.last<ActorAttribNotice>().attrib.physicalAttack, 0);
    EXPECT_THAT(veteran.take<InitiativeValueNotice>(), SizeIs(1));

    // A tunic above the hero's level, an amulet meant for the weapon slot, and an empty grid.
    for (const EquipOnRequest wrong : {EquipOnRequest{{kServerChooses, EquipSource::Bag, kTooHighTunic}},
                                       EquipOnRequest{{kWeaponSlot, EquipSource::Bag, kAmulet}},
                                       EquipOnRequest{{kServerChooses, EquipSource::Bag, kFree}}})
        EXPECT_EQ(veteran.send(wrong).last<EquipOnReply>().result, 0);
    EXPECT_EQ(veteran.send(PetEquipOnRequest{youngest.dbId, kServerChooses, kAmulet}).last<PetEquipOnReply>().result,
              0);
    // Has to come before the eldest pet puts the amulet on, since that does send the pet's
    // attributes.
    EXPECT_THAT(veteran.take<PetAttribNotice>(), IsEmpty());

    const Pet& eldest = before.pets.front();
    const auto petOn = veteran.send(PetEquipOnRequest{eldest.dbId, kServerChooses, kAmulet}).last<PetEquipOnReply>();
    EXPECT_EQ(petOn.result, kSuccess);
    EXPECT_EQ(petOn.slotGrid, before.bag[kAmulet]);
    EXPECT_EQ(petOn.bagGrid, before.pets.front().equipment[petOn.slot]);
    EXPECT_EQ(veteran.last<PetAttribNotice>().pet.dbId, eldest.dbId);
    const auto petOff =
        veteran.send(PetEquipOffRequest{eldest.dbId, petOn.slot, kServerChooses}).last<PetEquipOffReply>();
    // Left to choose, the server takes grid 2, which the amulet had left, ahead of the free grid
    // 7.
    EXPECT_EQ(petOff.bagIndex, kAmulet);
    EXPECT_EQ(petOff.bagGrid, before.bag[kAmulet]);
}

TEST_F(Items, TheAttributesTakeInWhatTheWornGearsTablesItsAddedPropertiesAndItsGemsGive) {
    constexpr size_t kHit = 0, kCritical = 2, kCriticalOfHat = 2, kHitOfWeapon = 1;
    // Both added types are the rating's index plus 7: hit is 0 and 7, critical is 2 and 9.
    constexpr int kAddedHit = 7, kAddedCritical = 9;
    // Hit 8, in the second of the amulet's two open holes.
    constexpr int32_t kChippedBeryl = 574;
    constexpr auto kAmuletSlot = static_cast<size_t>(game::EquipType::Amulet);
    constexpr auto kHatSlot = static_cast<size_t>(game::EquipType::Hat);
    // Edited after the fixture's logon, so the test logs on anew below to get attributes that
    // count the gem.
    server.editPlayer("veteran", [](Player& player) { player.equipment[kAmuletSlot].equip.gemIds[1] = kChippedBeryl; });
    const Player before = player();
    const Grid& hat = before.equipment[kHatSlot];
    const Grid& weapon = before.bag[kBestWeapon];
    // Guards the fixture data: if the hat or the weapon carried another property in these places,
    // the sums below would compare the wrong values.
    ASSERT_EQ(hat.equip.addedTypes[kCriticalOfHat], kAddedCritical);
    ASSERT_EQ(weapon.equip.addedTypes[kHitOfWeapon], kAddedHit);

    Bot again{server};
    const SPlayerAttrib worn = again.enter("veteran").last<ActorAttribNotice>().attrib;
    EXPECT_EQ(worn.ratings[kCritical], hat.equip.addedValues[kCriticalOfHat]);
    // The gem is the only source of hit until the weapon is put on, which then adds its own value
    // to these 8.
    EXPECT_EQ(worn.ratings[kHit], 8);

    const auto withWeapon =
        again.send(EquipOnRequest{{kServerChooses, EquipSource::Bag, kBestWeapon}}).last<ActorAttribNotice>().attrib;
    EXPECT_EQ(withWeapon.ratings[kHit], 8 + weapon.equip.addedValues[kHitOfWeapon]);
    // Neither the new weapon nor the one it replaced touches critical, so that rating must stay
    // the same.
    EXPECT_EQ(withWeapon.ratings[kCritical], worn.ratings[kCritical]);
}

TEST_F(Items, EquipmentComesOffIntoAnEmptyGridOrIsBoughtForAnEmptySlot) {
    const Player before = player();
    constexpr int32_t kHatSlot = 3;
    // Taking off does not swap: a grid that already holds something refuses the hat.
    EXPECT_EQ(veteran.send(EquipOffRequest{{kHatSlot, EquipSource::Bag, kCap}}).last<EquipOffReply>().result, 0);
    EXPECT_THAT(veteran.send(EquipOffRequest{{kHatSlot, EquipSource::Bag, kFree}}).last<EquipOffReply>(),
                FieldsAre(kSuccess, kHatSlot, kFree));
    EXPECT_EQ(player().bag[kFree], before.equipment[kHatSlot]);
    // The hat is off by now, so the slot has nothing left to give.
    EXPECT_EQ(veteran.send(EquipOffRequest{{kHatSlot, EquipSource::Bag, -1}}).last<EquipOffReply>().result, 0);

    // Buying needs the slot to be empty, which the hat's removal above has seen to. The same
    // purchase is refused once the slot is filled again.
    const auto bought = veteran.send(EquipOnRequest{{kHatSlot, EquipSource::Purchase, -1}}).last<EquipOnReply>();
    EXPECT_EQ(bought.result, kSuccess);
    EXPECT_EQ(bought.purchased, player().equipment[kHatSlot]);
    EXPECT_EQ(player().money, before.money - 500);
    EXPECT_EQ(veteran.send(EquipOnRequest{{kHatSlot, EquipSource::Purchase, -1}}).last<EquipOnReply>().result, 0);

    // One coin short of the price of 500, and with the weapon slot emptied so that the refusal is
    // about the money, which has its own result, 2.
    server.editPlayer("veteran", [](Player& player) {
        player.money = 499;
        player.equipment[kWeaponSlot] = {};
    });
    EXPECT_EQ(veteran.send(EquipOnRequest{{kWeaponSlot, EquipSource::Purchase, -1}}).last<EquipOnReply>().result, 2);
}

TEST_F(Items, AMedicineOrAGiftIsUsedUpAndAnExperienceOneOnlyOnAPetBelowTheHero) {
    const Player before = player();
    const Pet& youngest = before.pets.back();
    const auto use = [&](int32_t grid, int32_t pet) {
        return veteran.send(ItemUseRequest{grid, pet}).last<ItemUseReply>();
    };
    // Without a pet the elixir does nothing. The eldest pet is refused with a code of its own, and
    // the youngest, below the hero's level, takes it.
    EXPECT_EQ(use(kElixirs, -1).result, 0);
    EXPECT_EQ(use(kElixirs, before.pets.front().dbId).result, 9988005);
    EXPECT_EQ(use(kElixirs, youngest.dbId).result, kSuccess);
    EXPECT_GT(player().pets.back().experience, youngest.experience);
    // One elixir is gone after three tries, so the two refusals used up nothing.
    EXPECT_EQ(veteran.last<BagGridNotice>().grid.count, before.bag[kElixirs].count - 1);

    const auto gift = use(kDayGift, -1);
    EXPECT_EQ(gift.result, kSuccess);
    EXPECT_GT(gift.gold, before.gold);
    EXPECT_TRUE(player().bag[kDayGift].isEmpty());
    // The gift was the last in its grid, so a second use finds the grid empty; the cap after it is
    // equipment and cannot be used up.
    EXPECT_EQ(use(kDayGift, -1).result, 0);
    EXPECT_EQ(use(kCap, -1).result, 0);
}

} // namespace
} // namespace devserver
