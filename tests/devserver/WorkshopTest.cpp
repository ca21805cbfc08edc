// The workshop's requests, on what the veteran wears and keeps: strengthening, upgrading, gems and purification.
#include "Fixture.h"
#include "data/rules/EquipRules.h"
#include "data/rules/WorkshopTables.h"
#include "devserver/core/Realm.h"
#include "protocol/community/BagMessages.h"
#include "protocol/community/CharacterMessages.h"
#include "protocol/community/MissionMessages.h"
#include "protocol/community/PlayerMessages.h"
#include "protocol/community/RewardMessages.h"
#include "protocol/community/WorkshopMessages.h"

namespace devserver {
namespace {

using game::EquipType;
using namespace game::EquipRules;

// Where the veteran's workshop journeys begin: the player's worn grids, the first pet's weapon, and the bag's and
// the warehouse's grids.
constexpr int32_t kWeapon = 12, kAmulet = 16, kHat = 3, kPetWeapon = 1;
// The plans, flux and ore must stay in consecutive grids: the upgrade test reaches them as
// kBagRoyalPlans + slot - 1 for the recipe's slots 1 to 3. kFree is the empty bag grid where new
// items land, and it also serves as a worn grid with nothing in it.
constexpr int32_t kBagRoyalPlans = 15, kBagRoyalFlux = 16, kBagStarOre = 17, kBagDawnStones = 18, kBagRubies = 19,
                  kBagTopazes = 20, kFree = 7;
constexpr int32_t kStoredRubies = 10, kStoredDawnStones = 11;
// Grades of one weapon, each made from the one before: 1002, 1003, 1004, 1005. The last has no
// successor, which the tests use as a request without a recipe.
constexpr int32_t kStarlitGlaive = 1004, kRoyalGlaive = 1005, kFineGlaive = 1002, kRunedGlaive = 1003;
constexpr int32_t kChippedRuby = 546, kCutRuby = 547, kBrightRuby = 548;
constexpr int32_t kStrengthenMission = 120630;
constexpr uint32_t kHeroLevel = 60;

// Upgrades, mosaic and purification address a worn piece by one index that is shifted by this
// offset. Strengthening takes the plain grid with a separate kind instead, so the two forms must
// not be mixed.
int32_t worn(int32_t grid) {
    return grid + kWornIndexOffset;
}

// Logs the veteran in with an empty message list. Tests change the player on the server, send a
// request through the bot, then compare the messages received with the server's state.
struct Workshop : StandIn {
    Workshop() { veteran.enter("veteran").forget(); }

    // Each call fetches the player again. A copy kept as "before" therefore stays as it was while
    // requests change the server's player.
    Player player() const { return server.player("veteran"); }
    int32_t petId() const { return player().pets.front().dbId; }
    // The recipe is copied inside the callback, so the caller can keep it after the realm is
    // released. The id must have a recipe, because the lookup's result is dereferenced directly.
    game::SComposeItemData recipeFor(int itemId) const {
        game::SComposeItemData recipe;
        server.withRealm(
            [&](Realm& realm) { recipe = *realm.world.tables.recipes.GetComposeDataByDestItemID(itemId); });
        return recipe;
    }

    Bot veteran{server};
};

TEST_F(Workshop, StrengtheningCostsTheTablesMoneyStopsAtTheHerosLevelAndFinishesTheGuidedMission) {
    // The mission has to be open and not yet completed, or the strengthening would have nothing to
    // advance.
    server.editPlayer("veteran", [](Player& player) {
        std::erase(player.completedMissions, kStrengthenMission);
        player.missions.push_back({kStrengthenMission});
    });
    const Player before = player();
    const Grid weapon = before.equipment[kWeapon];
    // The price depends on the level before the step, so it is worked out from the piece as it
    // was.
    const int cost =
        compute_strengthen_need_money(weapon.equip.strengthenLevel, weapon.equip.quality, EquipType::Weapon);

    veteran.send(EquipStrengthenRequest{0, EquipStrengthenRequest::kWorn, kWeapon});
    // Here the reply comes first and the notices follow it, unlike the upgrade, mosaic and
    // purification requests, whose replies follow the grids.
    EXPECT_THAT(veteran.ids(),
                ElementsAre(EquipStrengthenReply::kId, ActorAttribNotice::kId, InitiativeValueNotice::kId,
                            MissionUpdateNotice::kId, VitalityInfoNotice::kId));
    const auto reply = veteran.last<EquipStrengthenReply>();
    // A petDbId of 0 stands for the hero's own piece, and kind 1 for what is worn.
    EXPECT_THAT(std::tuple(reply.result, reply.kind, reply.slot, reply.petDbId), FieldsAre(kSuccess, 1, kWeapon, 0));
    EXPECT_EQ(reply.money, before.money - cost);
    EXPECT_EQ(reply.grid.equip.strengthenLevel, weapon.equip.strengthenLevel + 1);
    EXPECT_EQ(player().equipment[kWeapon], reply.grid);
    EXPECT_EQ(veteran.last<MissionUpdateNotice>().progress.state, 1);
    // A level shows in the hero's attack.
    const auto attack = veteran.last<ActorAttribNotice>().attrib.physicalAttack;
    veteran.send(EquipStrengthenRequest{0, EquipStrengthenRequest::kWorn, kWeapon});
    // The first step's attack is the yardstick, so this second step has to raise it again.
    EXPECT_GT(veteran.last<ActorAttribNotice>().attrib.physicalAttack, attack);
    EXPECT_EQ(veteran.send(MissionCompleteRequest{kStrengthenMission}).last<MissionCompleteReply>().result, kSuccess);

    // The pet's weapon, two levels below the hero's, goes as far as that at once; then no further.
    const auto full = veteran.send(EquipStrengthenRequest{petId(), 1, kPetWeapon, true}).last<EquipStrengthenReply>();
    EXPECT_EQ(full.result, kSuccess);
    EXPECT_EQ(full.petDbId, petId());
    EXPECT_EQ(full.grid.equip.strengthenLevel, kHeroLevel);
    EXPECT_EQ(player().pets.front().equipment[kPetWeapon], full.grid);
    const Player capped = player();
    const auto refused = veteran.send(EquipStrengthenRequest{petId(), 1, kPetWeapon}).last<EquipStrengthenReply>();
    EXPECT_NE(refused.result, kSuccess);
    // A refusal still carries the current purse and piece, so the client can go on showing the
    // right values.
    EXPECT_THAT(std::tuple(refused.money, refused.gold, refused.grid), FieldsAre(capped.money, capped.gold, full.grid));
}

TEST_F(Workshop, AStrengtheningIsRefusedWithoutTheMoneyOrTheVipForAllAtOnceAndChangesNothing) {
    server.editPlayer("veteran", [](Player& player) {
        // Ten coins do not pay for a step. The 77 is an easily recognised amount: seeing it in a
        // refusal shows that the reply reports the player's own gold and not a default.
        player.money = 10;
        player.gold = 77;
    });
    const Player poor = player();
    // In turn: a piece the money does not cover, a worn grid with nothing in it, a pet the player
    // does not have, and a kind other than worn.
    for (const EquipStrengthenRequest request :
         {EquipStrengthenRequest{0, 1, kWeapon}, {0, 1, kFree}, {12345, 1, kPetWeapon}, {0, 2, kWeapon}}) {
        const auto reply = veteran.send(request).last<EquipStrengthenReply>();
        EXPECT_NE(reply.result, kSuccess);
        EXPECT_EQ(reply.gold, 77u);
    }
    server.editPlayer("veteran", [](Player& player) { player.vip.level = 0; });
    EXPECT_NE(veteran.send(EquipStrengthenRequest{0, 1, kWeapon, true}).last<EquipStrengthenReply>().result, kSuccess);
    EXPECT_EQ(player().equipment, poor.equipment);
    EXPECT_EQ(player().money, 10u);
}

TEST_F(Workshop, AnUpgradeMakesTheNextGradeKeepsWhatWasPaidForAndSpendsTheRecipe) {
    // A grade whose recipe cannot fail, with what it takes in the bag.
    const game::SComposeItemData recipe = recipeFor(kRunedGlaive);
    ASSERT_EQ(recipe.successPercent, 100);
    // The weapon is put back to the grade that the recipe starts from, and one added line gets a
    // type so that keeping it can be seen. The bag gets twice the materials because the test
    // upgrades two times.
    server.editPlayer("veteran", [&](Player& player) {
        player.equipment[kWeapon].itemId = kFineGlaive;
        player.equipment[kWeapon].equip.quality = 2;
        player.equipment[kWeapon].equip.addedTypes[0] = 3;
        for (int slot = 1; slot < 4; ++slot)
            player.bag[static_cast<size_t>(kBagRoyalPlans + slot - 1)] = {recipe.materialIds[slot],
                                                                          2u * recipe.materialCounts[slot]};
    });
    const Player before = player();
    const Grid piece = before.equipment[kWeapon];
    // The gold for keeping the level travels in the upper bits of the options field. The price
    // goes by the quality before the upgrade, here 2, not by the 3 it becomes.
    const auto keep = static_cast<int32_t>(keepLevelGold(2)) << ItemMakeRequest::kKeepLevelGoldShift;

    veteran.send(ItemMakeRequest{-1, kRunedGlaive, 1, worn(kWeapon), keep});
    const std::vector<MessageId> ids = veteran.ids();
    ASSERT_GE(ids.size(), 5u);
    // The new piece comes first, then one bag grid for each of the three materials, then the
    // reply. Whatever follows the reply is left open, hence the check of the first five.
    EXPECT_THAT(std::span(ids).first(5), ElementsAre(SetEquipByIndexNotice::kId, BagGridNotice::kId, BagGridNotice::kId,
                                                     BagGridNotice::kId, ItemMakeReply::kId));
    const auto made = veteran.last<SetEquipByIndexNotice>();
    EXPECT_THAT(std::tuple(made.kind, made.index, made.petDbId),
                FieldsAre(SetEquipByIndexNotice::Kind::Worn, worn(kWeapon), -1));
    EXPECT_EQ(made.grid.itemId, kRunedGlaive);
    EXPECT_EQ(made.grid.equip.quality, 3);
    EXPECT_EQ(made.grid.equip.strengthenLevel, piece.equip.strengthenLevel);
    EXPECT_EQ(made.grid.equip.addedTypes, piece.equip.addedTypes);
    EXPECT_EQ(player().equipment[kWeapon], made.grid);
    // The money pays for the recipe and the gold for the kept level, and the two are charged
    // separately.
    EXPECT_THAT(veteran.last<ItemMakeReply>(),
                FieldsAre(kSuccess, before.money - recipe.moneyCost, before.gold - keepLevelGold(2)));
    EXPECT_EQ(player().bag[kBagRoyalPlans].count, before.bag[kBagRoyalPlans].count - recipe.materialCounts[1]);

    // Without the gold the level goes down to what its money buys at the new quality.
    server.editPlayer("veteran", [&](Player& player) { player.equipment[kWeapon] = piece; });
    const auto plain =
        veteran.send(ItemMakeRequest{-1, kRunedGlaive, 1, worn(kWeapon), 0}).last<SetEquipByIndexNotice>();
    // The level is recomputed from the old quality, and a result below zero counts as level 0.
    EXPECT_EQ(
        plain.grid.equip.strengthenLevel,
        std::max(0, strengthenLevelAfterUpgrade(piece.equip.strengthenLevel, 2, EquipType::Weapon, EquipType::Weapon)));
}

TEST_F(Workshop, AnUpgradeTryCanFailAndTheLastGradeOfAChainHasNone) {
    const Player before = player();
    ASSERT_EQ(before.equipment[kWeapon].itemId, kStarlitGlaive);
    const game::SComposeItemData recipe = recipeFor(kRoyalGlaive);
    // The veteran holds what three tries take; each spends it, whatever comes of it.
    for (uint32_t tries = 1; tries <= 3; ++tries) {
        const auto reply =
            veteran.forget().send(ItemMakeRequest{-1, kRoyalGlaive, 1, worn(kWeapon), 0}).last<ItemMakeReply>();
        // 10 is a try that failed by chance. It spends the money and the plan just as a success
        // does, so both are checked before the result is looked at.
        ASSERT_THAT(reply.result, AnyOf(kSuccess, 10));
        EXPECT_EQ(player().money, before.money - tries * recipe.moneyCost);
        EXPECT_EQ(player().bag[kBagRoyalPlans].count, before.bag[kBagRoyalPlans].count - tries);
        EXPECT_EQ(player().equipment[kWeapon].itemId, reply.result == kSuccess ? kRoyalGlaive : kStarlitGlaive);
        // A success has turned the weapon into the royal one, which can no longer serve as the
        // material for another try.
        if (reply.result == kSuccess)
            break;
    }
    // Setting the grade directly makes the rest independent of how the tries above went.
    server.editPlayer("veteran", [](Player& player) { player.equipment[kWeapon].itemId = kRoyalGlaive; });
    for (const ItemMakeRequest request : {ItemMakeRequest{-1, kRoyalGlaive + 1, 1, worn(kWeapon), 0},
                                          ItemMakeRequest{-1, kRoyalGlaive, 1, worn(kFree), 0}}) {
        const auto refused = veteran.forget().send(request).last<ItemMakeReply>();
        // These refusals share the code 10 with a failed try. What tells them apart is that
        // nothing is spent and no grid is sent.
        EXPECT_EQ(refused.result, 10);
        EXPECT_EQ(refused.gold, player().gold);
        // The reply has already been taken out by last, so an empty list means that the refusal
        // brought no other message.
        EXPECT_THAT(veteran.ids(), IsEmpty());
    }
}

TEST_F(Workshop, GoldStandsInForMissingMaterialsOnlyWhenAskedAndFromItsVipLevel) {
    // Two plans and one flux short.
    server.editPlayer("veteran", [](Player& player) {
        player.bag[kBagRoyalPlans] = {};
        player.bag[kBagRoyalFlux].count = 1;
    });
    const Player before = player();
    const ItemMakeRequest withGold{-1, kRoyalGlaive, 1, worn(kWeapon), ItemMakeRequest::kGoldForMaterials};
    // Without the option the shortage is refused with 5 and spends nothing, so the gold can still
    // be measured against the amount before it.
    EXPECT_EQ(veteran.send(ItemMakeRequest{-1, kRoyalGlaive, 1, worn(kWeapon), 0}).last<ItemMakeReply>().result, 5);
    const auto reply = veteran.send(withGold).last<ItemMakeReply>();
    EXPECT_THAT(reply.result, AnyOf(kSuccess, 10));
    // The numbers stand for the recipe's slots 0 to 3: one piece missing in slot 1 and one in slot
    // 2. The flux that is there gets used up, and gold pays for the difference.
    EXPECT_EQ(reply.gold, before.gold - game::WorkshopTables::goldForMissingMaterials({0, 1, 1, 0}));
    EXPECT_TRUE(player().bag[kBagRoyalFlux].isEmpty());

    // The try above may have succeeded, so the weapon is put back. At VIP level 3 the option has
    // no effect, and the answer is the same 5 as without it.
    server.editPlayer("veteran", [&](Player& player) {
        player.vip.level = 3;
        player.equipment[kWeapon] = before.equipment[kWeapon];
    });
    EXPECT_EQ(veteran.send(withGold).last<ItemMakeReply>().result, 5);
}

TEST_F(Workshop, GemsComposeFromTheBagAndThenTheWarehouseForNoMoneyAndGoldMakesThemSure) {
    // The panel shows no money, so none is asked: not even of a player who has none.
    server.editPlayer("veteran", [](Player& player) { player.money = 0; });
    const Player before = player();
    ASSERT_EQ(before.bag[kBagRubies].count + before.warehouse[kStoredRubies].count, 10u);
    // The recipe does name a price. Without this check, composing with no money would prove
    // nothing.
    ASSERT_GT(recipeFor(kCutRuby).moneyCost, 0);

    veteran.send(ItemMakeRequest{-1, kCutRuby, 2, -1, 0});
    // The warehouse's grid is sent ahead of the bag's two, which are the emptied rubies and the
    // new gems.
    EXPECT_THAT(veteran.ids(),
                ElementsAre(WarehouseGridNotice::kId, BagGridNotice::kId, BagGridNotice::kId, ItemMakeReply::kId));
    EXPECT_THAT(veteran.last<ItemMakeReply>(), FieldsAre(kSuccess, 0u, before.gold));
    EXPECT_TRUE(player().warehouse[kStoredRubies].isEmpty());
    EXPECT_TRUE(player().bag[kBagRubies].isEmpty());
    EXPECT_EQ(player().bag[kFree], (Grid{kCutRuby, 2}));
    // All ten rubies went into the two gems, five for each, so one more lacks its materials.
    EXPECT_EQ(veteran.send(ItemMakeRequest{-1, kCutRuby, 1, -1, 0}).last<ItemMakeReply>().result, 5);

    // Of ten cut rubies at a chance below certain, gold makes all five come out.
    server.editPlayer("veteran", [](Player& player) { player.bag[kFree].count = 10; });
    const auto sure = veteran.send(ItemMakeRequest{-1, kBrightRuby, 2, -1, 1}).last<ItemMakeReply>();
    EXPECT_EQ(sure.result, kSuccess);
    EXPECT_EQ(sure.gold, before.gold - 2 * game::WorkshopTables::sureComposeGold(kBrightRuby, 2));
    EXPECT_EQ(sure.money, 0u);
    // The two new gems sit where the ten cut rubies were: the materials leave their grid before
    // the result looks for a free one.
    EXPECT_EQ(player().bag[kFree], (Grid{kBrightRuby, 2}));

    server.editPlayer("veteran", [](Player& player) { player.gold = 0; });
    EXPECT_THAT(veteran.send(ItemMakeRequest{-1, kBrightRuby + 1, 1, -1, 1}).last<ItemMakeReply>(),
                FieldsAre(Ne(kSuccess), _, 0u));
}

TEST_F(Workshop, HolesOpenUpToTheLevelsLimitAndTakeOneGemOfEachPropertyAnsweringLast) {
    // Returns the result code of one request. In this reply 0 is a refusal, not a success.
    const auto mosaic = [&](MosaicOp op, std::array<int32_t, 4> parameters) {
        return veteran.forget().send(MosaicRequest{op, worn(kAmulet), -1, parameters}).last<MosaicReply>().result;
    };
    const Player before = player();
    ASSERT_EQ(before.equipment[kAmulet].equip.holeCount, 2u);

    EXPECT_EQ(mosaic(MosaicOp::OpenHole, {3, -1, -1, -1}), kSuccess);
    EXPECT_EQ(player().equipment[kAmulet].equip.holeCount, 3u);
    // The price goes by the holes the piece already has, so the third costs holePrice(2).
    EXPECT_EQ(player().gold, before.gold - game::WorkshopTables::holePrice(2));
    // A piece of level 60 has no fourth.
    EXPECT_EQ(mosaic(MosaicOp::OpenHole, {3, -1, -1, -1}), 2);

    // The amulet holds a ruby, so rubies are refused; a topaz goes into the first empty hole.
    EXPECT_EQ(mosaic(MosaicOp::SetGem, {0, kBagRubies, -1, -1}), 0);
    veteran.send(MosaicRequest{MosaicOp::SetGem, worn(kAmulet), -1, {0, kBagTopazes, -1, -1}});
    EXPECT_THAT(veteran.ids(),
                ElementsAre(SetEquipByIndexNotice::kId, SetItemByIndexNotice::kId, ActorAttribNotice::kId,
                            InitiativeValueNotice::kId, UpdateMoneyNotice::kId, MosaicReply::kId));
    const auto set = veteran.last<SetEquipByIndexNotice>();
    EXPECT_EQ(set.grid.equip.gemIds, (std::array{kBrightRuby, before.bag[kBagTopazes].itemId, -1, -1}));
    EXPECT_EQ(veteran.last<SetItemByIndexNotice>().grid.count, before.bag[kBagTopazes].count - 1);

    // Out comes the ruby into the bag, and in goes one from the warehouse.
    EXPECT_EQ(mosaic(MosaicOp::RemoveGem, {0, -1, -1, -1}), kSuccess);
    EXPECT_EQ(player().bag[kFree], (Grid{kBrightRuby, 1}));
    // The first hole is empty by now, so there is nothing to take out.
    EXPECT_EQ(mosaic(MosaicOp::RemoveGem, {0, -1, -1, -1}), 0);
    veteran.send(MosaicRequest{MosaicOp::SetGem, worn(kAmulet), -1, {1, kStoredRubies, -1, -1}});
    EXPECT_EQ(veteran.ids().at(1), WarehouseGridNotice::kId);
    // A ruby is accepted again because the other one has left, and it fills the first empty hole,
    // in front of the topaz.
    EXPECT_EQ(player().equipment[kAmulet].equip.gemIds[0], kChippedRuby);
    EXPECT_EQ(player().warehouse[kStoredRubies].count, before.warehouse[kStoredRubies].count - 1);

    server.editPlayer("veteran", [](Player& player) { player.gold = 0; });
    // Even without gold the amulet answers 2, so the limit on holes counts before the price. The
    // pet's weapon gets a 3 from the same empty purse.
    EXPECT_EQ(mosaic(MosaicOp::OpenHole, {3, -1, -1, -1}), 2);
    EXPECT_EQ(
        veteran.send(MosaicRequest{MosaicOp::OpenHole, worn(kPetWeapon), petId(), {1}}).last<MosaicReply>().result, 3);
}

TEST_F(Workshop, APurificationRollsTheFreeLinesIsKeptOnlyBySavingAndTakesStonesFromTheWarehouseToo) {
    const Player before = player();
    const SCommunityEquipInfo hat = before.equipment[kHat].equip;
    ASSERT_EQ(std::ranges::count(hat.addedTypes, 0), 2);
    const PurificationPrice price = purificationPrice(hat.quality);
    EquipPurificationRequest roll{0, PurifyOp::ByMoney, worn(kHat), {false, true, false, true, true}};

    veteran.send(roll);
    EXPECT_THAT(veteran.ids(), ElementsAre(UpdateMoneyNotice::kId, BagGridNotice::kId, EquipPurificationReply::kId));
    const auto rolled = veteran.last<EquipPurificationReply>();
    // The request names the hero with 0, but the reply says -1.
    EXPECT_THAT(std::tuple(rolled.result, rolled.petDbId, rolled.index, rolled.op),
                FieldsAre(1, -1, worn(kHat), PurifyOp::ByMoney));
    EXPECT_EQ(rolled.money, before.money - price.money);
    EXPECT_EQ(rolled.gold, before.gold - kPurificationLockGold);
    EXPECT_EQ(rolled.roll.addedTypes[1], hat.addedTypes[1]);
    EXPECT_EQ(rolled.roll.addedValues[1], hat.addedValues[1]);
    for (const size_t line : {0u, 2u}) {
        // The limits depend on the type that was rolled, so they are looked up for the new type,
        // and both ends are allowed.
        const auto range = purificationRange(hat.quality, rolled.roll.addedTypes[line], 0);
        ASSERT_TRUE(range);
        EXPECT_THAT(rolled.roll.addedValues[line], AllOf(Ge(range->low), Le(range->high)));
    }
    EXPECT_EQ(rolled.roll.addedTypes[3], 0);
    // A roll is just an offer: the piece on the server stays the same until it is saved.
    EXPECT_EQ(player().equipment[kHat].equip, hat);

    roll.op = PurifyOp::Save;
    const auto saved = veteran.forget().send(roll).last<EquipPurificationReply>();
    EXPECT_THAT(std::tuple(saved.result, saved.petDbId, saved.roll), FieldsAre(2, -1, rolled.roll));
    EXPECT_EQ(player().equipment[kHat].equip, rolled.roll);
    // Saving uses up the pending roll, so a second save finds none and is refused with 0.
    EXPECT_EQ(veteran.send(roll).last<EquipPurificationReply>().result, 0);

    // The bag's stones run short, and the warehouse gives the rest.
    roll.op = PurifyOp::ByMoney;
    veteran.forget().send(roll);
    EXPECT_THAT(veteran.ids(), ElementsAre(UpdateMoneyNotice::kId, WarehouseGridNotice::kId, BagGridNotice::kId,
                                           EquipPurificationReply::kId));
    // Two rolls have taken twice the stone count in all. The bag is emptied first, and the
    // warehouse covers what is left.
    EXPECT_TRUE(player().bag[kBagDawnStones].isEmpty());
    EXPECT_EQ(player().warehouse[kStoredDawnStones].count,
              before.warehouse[kStoredDawnStones].count + before.bag[kBagDawnStones].count - 2 * price.stoneCount);
}

TEST_F(Workshop, APurificationWithNothingFreeOrWithoutItsPriceIsRefusedWithThePieceAsItIs) {
    const SCommunityEquipInfo hat = player().equipment[kHat].equip;
    server.editPlayer("veteran", [](Player& player) { player.vip.level = 0; });
    // In turn: every line locked, a roll for gold at VIP level 0, and a save with no roll pending.
    // Each reply carries the piece's present lines where a roll would be.
    for (const EquipPurificationRequest request :
         {EquipPurificationRequest{0, PurifyOp::ByMoney, worn(kHat), {true, true, true, true, true}},
          EquipPurificationRequest{0, PurifyOp::ByGold, worn(kHat)},
          EquipPurificationRequest{0, PurifyOp::Save, worn(kHat)}}) {
        const auto reply = veteran.send(request).last<EquipPurificationReply>();
        EXPECT_EQ(reply.result, 0);
        EXPECT_EQ(reply.roll, hat);
    }
    // Stones are cleared from both places, since the warehouse would otherwise make up for the
    // empty bag.
    server.editPlayer("veteran",
                      [](Player& player) { player.bag[kBagDawnStones] = player.warehouse[kStoredDawnStones] = {}; });
    EXPECT_EQ(
        veteran.send(EquipPurificationRequest{0, PurifyOp::ByMoney, worn(kHat)}).last<EquipPurificationReply>().result,
        0);
    EXPECT_EQ(player().equipment[kHat].equip, hat);
}

TEST_F(Workshop, AnOrderedRefusalIsAnsweredByEachRequestsOwnReply) {
    constexpr int32_t kOrdered = 77;
    // The order is given by message id just before each request. The code 77 must then come back
    // in the reply type that belongs to that request.
    server.refuseNext(EquipStrengthenRequest::kId, kOrdered);
    EXPECT_EQ(veteran.send(EquipStrengthenRequest{0, 1, kWeapon}).last<EquipStrengthenReply>().result, kOrdered);
    server.refuseNext(ItemMakeRequest::kId, kOrdered);
    EXPECT_EQ(veteran.send(ItemMakeRequest{-1, kCutRuby, 1, -1, 0}).last<ItemMakeReply>().result, kOrdered);
    server.refuseNext(MosaicRequest::kId, kOrdered);
    EXPECT_EQ(veteran.send(MosaicRequest{MosaicOp::OpenHole, worn(kAmulet)}).last<MosaicReply>().result, kOrdered);
    server.refuseNext(EquipPurificationRequest::kId, kOrdered);
    EXPECT_EQ(
        veteran.send(EquipPurificationRequest{0, PurifyOp::ByMoney, worn(kHat)}).last<EquipPurificationReply>().result,
        kOrdered);
}

} // namespace
} // namespace devserver
