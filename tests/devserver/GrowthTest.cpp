// Training and refining pills, as the veteran can and the newcomer cannot.
#include "Fixture.h"
#include "data/rules/GrowthTables.h"
#include "protocol/community/BagMessages.h"
#include "protocol/community/CharacterMessages.h"
#include "protocol/community/GrowthMessages.h"
#include "protocol/community/RewardMessages.h"

namespace devserver {
namespace {

using namespace game::GrowthTables;

constexpr int kMight = 0;
// Where the veteran keeps the materials of the first pill of might.
constexpr int32_t kBloodroot = 10, kDewgrass = 11, kStoredBloodroot = 1, kStoredDewgrass = 2;

// The veteran enters and his entry messages are dropped, so each test starts with an empty record
// and reads only what its own training or refining brings.
struct Growth : StandIn {
    Growth() { veteran.enter("veteran").forget(); }

    // A copy of the player as the server holds him now. One taken at the start of a test keeps the
    // old values to compare with.
    Player player() const { return server.player("veteran"); }
    // An id of 0 trains the hero himself, and a pet is named by its own id.
    TrainAttributeReply train(int type, int32_t dbId, bool force = false) {
        return veteran.send(TrainAttributeRequest{type, force, dbId}).last<TrainAttributeReply>();
    }
    // Asks for one pill at a time and, unless told otherwise, without gold for missing materials.
    ItemBrewReply refine(int32_t dbId, int type, int level, bool gold = false) {
        return veteran.send(ItemBrewRequest{dbId, type, level, 1, gold}).last<ItemBrewReply>();
    }

    // Part of the derived fixture, so it is closed before the server in the base goes.
    Bot veteran{server};
};

TEST_F(Growth, ATrainingIsPaidRollsWithinTheLimitAndCountsForThePetOnlyOnceKept) {
    const Player before = player();
    // Refers into the copy taken before, so its values stay those from before the training.
    const Pet& pet = before.pets[1];
    const TrainAttributeReply rolled = train(0, pet.dbId);
    EXPECT_EQ(rolled.result, kSuccess);
    EXPECT_EQ(rolled.dbId, pet.dbId);
    EXPECT_FALSE(rolled.paidInGold);
    EXPECT_EQ(rolled.balance, before.money - kTrainMoney);
    // The roll is stored beside the trained values and leaves them alone until it is kept.
    EXPECT_EQ(player().pets[1].rolled, rolled.rolled);
    EXPECT_EQ(player().pets[1].trained, pet.trained);
    for (size_t i = 0; i < rolled.rolled.size(); ++i)
        EXPECT_THAT(rolled.rolled[i], AllOf(Ge(-4), Le(6)));

    const SaveNewAttributeReply kept = veteran.send(SaveNewAttributeRequest{pet.dbId}).last<SaveNewAttributeReply>();
    EXPECT_EQ(kept.result, kSuccess);
    EXPECT_EQ(kept.saved[0], pet.trained[0] + rolled.rolled[0]);
    // The pet's physical value is a base of 50 and the trained points, and the roll counts in it
    // from now on.
    EXPECT_EQ(veteran.last<PetAttribNotice>().pet.physical, static_cast<uint32_t>(50 + kept.saved[0]));
    // Keeping a roll uses it up, which is why the second request to keep it fails below.
    EXPECT_EQ(player().pets[1].rolled, TrainValues{});
    EXPECT_EQ(player().trained, before.trained);
    EXPECT_EQ(player().pets[0], before.pets[0]);
    EXPECT_NE(veteran.send(SaveNewAttributeRequest{pet.dbId}).last<SaveNewAttributeReply>().result, kSuccess);

    const TrainAttributeReply forHero = train(1, 0);
    EXPECT_EQ(forHero.dbId, 0);
    EXPECT_TRUE(forHero.paidInGold);
    // This kind of training costs 2 gold instead of money.
    EXPECT_EQ(forHero.balance, before.gold - 2);

    Bot again(server);
    again.enter("veteran");
    const auto records = again.take<UpdateTrainAttributeNotice>();
    // One record for the hero and one for each pet, in their order, so the pet at index 1 has the
    // third record.
    ASSERT_THAT(records, SizeIs(1 + before.pets.size()));
    // The hero's roll was never kept, yet it is still there at the next logon, apart from his
    // trained values.
    EXPECT_THAT(records[0], FieldsAre(CharacterKind::Player, 0, before.trained, forHero.rolled));
    EXPECT_EQ(records[2].dbId, pet.dbId);
    EXPECT_EQ(records[2].saved, kept.saved);
}

TEST_F(Growth, TrainingKeepsToItsLevelVipLimitsAndPurse) {
    const Player before = player();
    const int32_t pet = before.pets[0].dbId;
    // The veteran is of VIP 6.
    EXPECT_EQ(train(3, pet).result, kSuccess);
    EXPECT_NE(train(4, pet).result, kSuccess);
    EXPECT_NE(train(5, pet).result, kSuccess);
    EXPECT_NE(train(0, 12345).result, kSuccess);

    // The limit of one value is 50 and 4 for each of 60 levels, 290 in all.
    server.editPlayer("veteran", [](Player& player) { player.pets[0].trained[1] = 50 + 4 * 60; });
    // One value at its limit is enough to refuse a plain training. A forced one goes ahead and
    // rolls 0 for that value.
    EXPECT_NE(train(0, pet).result, kSuccess);
    const TrainAttributeReply forced = train(0, pet, true);
    EXPECT_EQ(forced.result, kSuccess);
    EXPECT_EQ(forced.rolled[1], 0);

    // With all three values at the limit not even force helps. The other pet has room for
    // training, so only the purse, one coin short, can refuse it.
    server.editPlayer("veteran", [](Player& player) {
        player.pets[0].trained = {290, 290, 290};
        player.pets[1].trained = {};
        player.money = kTrainMoney - 1;
    });
    EXPECT_NE(train(0, pet, true).result, kSuccess);
    EXPECT_NE(train(0, before.pets[1].dbId).result, kSuccess);
    EXPECT_EQ(player().money, kTrainMoney - 1);

    Bot newcomer(server);
    newcomer.enter("newcomer");
    EXPECT_NE(newcomer.send(TrainAttributeRequest{0, false, 0}).last<TrainAttributeReply>().result, kSuccess);
    EXPECT_NE(newcomer.send(ItemBrewRequest{0, 0, 1, 1, false}).last<ItemBrewReply>().result, kSuccess);
}

TEST_F(Growth, APillTakesItsMaterialsFromTheBagAndThenTheWarehouse) {
    const Player before = player();
    EXPECT_THAT(refine(0, kMight, 1), FieldsAre(kSuccess, 0, kMight, 1, 1, before.gold));
    // The changed grids are told first, and the values that follow from the pill after them.
    EXPECT_THAT(veteran.ids(),
                ElementsAre(ItemBrewGridChangedNotice::kId, ItemBrewGridChangedNotice::kId, ActorAttribNotice::kId,
                            InitiativeValueNotice::kId, VitalityInfoNotice::kId));
    // One bloodroot is left in its grid, while the dewgrass was the last, and its empty grid is
    // told as item -1 with a count of 0.
    EXPECT_THAT(veteran.take<ItemBrewGridChangedNotice>(),
                ElementsAre(FieldsAre(kBloodroot, before.bag[kBloodroot].itemId, 1u), FieldsAre(kDewgrass, -1, 0u)));
    veteran.forget();

    // The bag gives its last bloodroot, and the warehouse the rest along with the dewgrass. The
    // warehouse's grids are told before the bag's, though the bag is used first.
    EXPECT_EQ(refine(0, kMight, 1).newCount, 2);
    EXPECT_THAT(veteran.ids(),
                ElementsAre(WarehouseGridNotice::kId, WarehouseGridNotice::kId, ItemBrewGridChangedNotice::kId,
                            ActorAttribNotice::kId, InitiativeValueNotice::kId, VitalityInfoNotice::kId));
    const Player after = player();
    EXPECT_TRUE(after.bag[kBloodroot].isEmpty());
    EXPECT_TRUE(after.warehouse[kStoredBloodroot].isEmpty());
    EXPECT_EQ(after.warehouse[kStoredDewgrass].count, before.warehouse[kStoredDewgrass].count - 1);
    // A base of 50, the hero's training, and the effects of the first and the second pill added
    // together.
    EXPECT_EQ(veteran.last<ActorAttribNotice>().attrib.physical,
              static_cast<uint32_t>(50 + before.trained[0] + pillEffect(kMight, 1, 1) + pillEffect(kMight, 1, 2)));

    // Both grids of bloodroot are empty by now and no gold is offered. The refusal differs from 0
    // as well as from success.
    const ItemBrewReply full = refine(0, kMight, 1);
    EXPECT_NE(full.result, kSuccess);
    EXPECT_NE(full.result, 0);
    EXPECT_EQ(full.gold, before.gold);

    Bot again(server);
    again.enter("veteran");
    EXPECT_EQ(again.take<UpdateDrugBrewProcessNotice>().at(0).pillWords,
              (std::array<uint32_t, 3>{0xFFFFFF2Fu, ~0u, ~0u}));
}

TEST_F(Growth, GoldStandsInForMissingMaterialsFromVipFive) {
    const Player before = player();
    const int32_t pet = before.pets[0].dbId;
    constexpr int kWonder = 1;
    // A pill of the second level of wonder takes 4 ghostcaps of the warehouse's 6, and 2 dewgrass. Without the
    // warehouse's dewgrass, the next lacks 2 of each.
    EXPECT_EQ(refine(pet, kWonder, 2).result, kSuccess);
    // Of the 6 ghostcaps 2 are left, and the dewgrass is gone.
    server.editPlayer("veteran", [](Player& player) { player.warehouse[kStoredDewgrass] = {}; });
    // Gold is not spent unless the request allows it, even by a player whose VIP level would.
    EXPECT_NE(refine(pet, kWonder, 2).result, kSuccess);
    const ItemBrewReply paid = refine(pet, kWonder, 2, true);
    EXPECT_EQ(paid.result, kSuccess);
    // Two ghostcaps and two dewgrass are missing, so four materials are paid for, and those still
    // there are used.
    EXPECT_EQ(paid.gold, before.gold - 4 * kGoldPerMissingMaterial);

    // One level below the border, the same offer of gold is refused and none is taken.
    server.editPlayer("veteran", [](Player& player) { player.vip.level = 4; });
    EXPECT_NE(refine(pet, kWonder, 3, true).result, kSuccess);
    EXPECT_EQ(player().gold, paid.gold);
}

} // namespace
} // namespace devserver
