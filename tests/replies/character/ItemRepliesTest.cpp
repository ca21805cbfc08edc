/*
 * Checks the replies that move items between bag, warehouse, shop, equipment and workshop, and the
 * balances that come with them. The server sends new balances rather than differences, so the
 * reported gains and costs are computed against what the client held before, and the replies
 * within a test build on each other. The grid refs and payload references taken at the start of a
 * test follow later changes, so they can be read again after each reply. Refused replies carry
 * conspicuous values that must not turn up anywhere.
 */
#include "features/hub/NotifyObjects.h"
#include "features/hub/ReplyObjects.h"
#include "features/shop/VIPController.h"
#include "protocol/community/BagMessages.h"
#include "protocol/community/EquipMessages.h"
#include "protocol/community/WorkshopMessages.h"
#include "replies/character/CharacterFixture.h"

#include <climits>

namespace game {
namespace {

using namespace protocol;
using testing::ElementsAre;
using ItemReplies = CharacterFixture;

// Page 2 of the worn equipment reaches this slot with its third piece: five slots to a page, 2*5+2
// = 12.
constexpr int kWeaponSlot = 12;

TEST_F(ItemReplies, APageFillsItsGridsAndOffersABoxThatTheLevelHasPassed) {
    const auto& offer = payloadOf<OpenBoxOffer>(notify::kShowOpenBox);
    // A bag page holds six grids, so page 2 starts at grid 12 and the boxes land in 13 and 14.
    // With 30 grids unlocked and three filled, 27 are empty. Only the box that needs level 19 is
    // offered, not the one that needs 20.
    receive(BagPageNotice{{2, 30, {{{kSword, 1}, {kEasyBox, 1}, {kHardBox, 1}}}}});
    // Pages outside the bag are dropped before a grid index is worked out from them; for `INT_MAX`
    // and `INT_MIN` that multiplication would overflow.
    for (const int page : {-1, 8, INT_MAX, INT_MIN})
        receive(BagPageNotice{{page, 30, {{{kEasyBox, 1}}}}});
    EXPECT_EQ(inBag(12), kSword);
    EXPECT_EQ(bag.getEmptyCount(), 27);
    ASSERT_TRUE(offer);
    EXPECT_EQ(std::pair(offer->itemId, offer->bagIndex), std::pair(kEasyBox, 13));
}

TEST_F(ItemReplies, ABoxThatComesWhileTheWheelSpinsIsOfferedOnlyOnceItHasStopped) {
    const auto& offer = payloadOf<OpenBoxOffer>(notify::kShowOpenBox);
    VIPController& wheel = VIPController::sharedVIPController();
    // While this flag is down the page still fills the bag, but the offer is held back.
    wheel.canUpdateData = false;
    receive(BagPageNotice{{2, 30, {{{kSword, 1}, {kEasyBox, 1}}}}});
    EXPECT_FALSE(offer) << "the offer names the wheel's award before the wheel stops on it";
    wheel.canUpdateData = true;
    // Raising the flag does not post the held offer; this call does, with the same item and grid
    // as an immediate offer would have had.
    wheel.releaseHeldOpenBox();
    ASSERT_TRUE(offer);
    EXPECT_EQ(std::pair(offer->itemId, offer->bagIndex), std::pair(kEasyBox, 13));
}

TEST_F(ItemReplies, UnlockingAddsToTheBagButSetsTheWarehouse) {
    // The 3 is added to the grids already open, which gives 24. The warehouse reply's 25 is the
    // new count itself, and its success code is 0.
    receive(ItemGridFlagReply{kSuccess, 3, 80});
    receive(WarehouseUnlockReply{0, 25, 70});
    // Neither the count of 40 nor the gold of 0 is taken over from a refusal.
    receive(WarehouseUnlockReply{WarehouseUnlockReply::kNotEnoughGold, 40, 0});
    EXPECT_EQ(bag.getUnlockCount(), 24);
    EXPECT_EQ(Warehouse::sharedWarehouse().getUnlockCount(), 25);
    EXPECT_EQ(base.gold, 70u);
    EXPECT_THAT(takeToasts(), ElementsAre(red("Cmn_NotEnough_Gold"_key)));
}

TEST_F(ItemReplies, UsingAnItemReportsWhatRose) {
    const auto& use = payloadOf<MsgRspObject_ITEM_USE_RESULT>(notify::kItemUseResult);
    receive(ItemUseReply{.result = -1});
    // Money rises from 1000 to 1200 and is reported as 200. Gold falls from 100 to 90, so its gain
    // is reported as 0 instead of an unsigned number that has wrapped, while the balance does
    // become 90.
    receive(ItemUseReply{.result = kSuccess, .vim = 5, .gold = 90, .money = 1200});
    ASSERT_TRUE(use);
    EXPECT_EQ(std::tuple(use->money, use->gold, use->vim), std::tuple(200u, 0u, 5u));
    EXPECT_EQ(base.gold, 90u);
    EXPECT_THAT(takeToasts(), ElementsAre(red("Cmn_BagFull"_key)));
}

TEST_F(ItemReplies, ATradeReportsWhatChangedHands) {
    const auto& trade = payloadOf<MsgRspObject_ITEM_TRADE_RESULT>(notify::kItemTradeResult);
    const auto& vim = payloadOf<MsgRspObject_UPDATEVIM>(notify::kUpdateVim);
    // The order matters, as each amount is measured from the balance the case before it left:
    // 1120-1000 = 120 for the sale, then 1120-1100 = 20 for buying back. Buying vim is measured in
    // gold, 100-75 = 25. An unknown operation reports 0 and writes no balance; a refusal reports
    // -1.
    const std::pair<ItemTradeReply, int> cases[]{
        {{.result = kSuccess, .op = TradeOp::Sell, .money = 1120}, 120},
        {{.result = kSuccess, .op = TradeOp::BuyBack, .money = 1100}, 20},
        {{.result = kSuccess, .op = TradeOp::BuyVim, .vim = 40, .gold = 75}, 25},
        {{.result = kSuccess, .op = TradeOp{3}}, 0},
        {{.result = 0, .op = TradeOp::Buy}, -1},
    };
    for (const auto& [reply, amount] : cases) {
        receive(reply);
        EXPECT_EQ(trade.value().amount, amount);
    }
    EXPECT_EQ(std::tuple(base.money, base.gold, base.vimPurchasesToday), std::tuple(1100u, 75u, 1));
    EXPECT_EQ(vim.value().vimChange, 40);
}

TEST_F(ItemReplies, AFullBuyBackListDropsItsOldestSale) {
    // Each sale gets its grid index as item id, so a shift of the list can be read from the ids.
    for (int index = 0; index < kItemGridCount; ++index)
        receive(BuybackGridNotice{{index, {index, 1}}});
    // An index one past the end pushes out item 0 and moves the others down by one, which puts
    // item 1 in grid 0 and 200 in the last grid.
    receive(BuybackGridNotice{{kItemGridCount, {200, 1}}});
    // This index exists, so the last grid is overwritten and nothing shifts.
    receive(BuybackGridNotice{{kItemGridCount - 1, {100, 1}}});
    EXPECT_EQ(BuyBack::sharedBuyBack().getPropsDataByIndex(0)->itemId, 1);
    EXPECT_EQ(BuyBack::sharedBuyBack().getPropsDataByIndex(kItemGridCount - 1)->itemId, 100);
}

TEST_F(ItemReplies, EquipmentMovesBetweenTheBagAndItsWearer) {
    receive(ActorEquipNotice{2, {{{}, {}, {kSword, 1}}}});
    bag.updatePropsDataByIndex(4, kAxe, 1);
    watch({notify::kCharacterEquipOn, notify::kCharacterEquipOff});
    // The refused reply names the same slot and grid as the accepted one after it; had it swapped
    // them, the second swap would have put the axe back into the bag.
    receive(EquipOnReply{2, kWeaponSlot, EquipSource::Bag, 4});
    EXPECT_THAT(takeToasts(), ElementsAre(red("recruitMoneyIsNotEnough"_key)));
    // Equipping from the bag is a swap: the axe goes on and the sword takes its place in grid 4.
    // Taking the axe off then puts it into grid 5.
    receive(EquipOnReply{kSuccess, kWeaponSlot, EquipSource::Bag, 4});
    receive(EquipOffReply{kSuccess, kWeaponSlot, 5});
    EXPECT_EQ(std::pair(inBag(4), inBag(5)), std::pair(kSword, kAxe));
    EXPECT_THAT(takePosts(), ElementsAre(notify::kCharacterEquipOn, notify::kCharacterEquipOff));

    // A bought piece comes with the reply and has no bag grid, hence the -1; the bag is left
    // alone.
    receive(EquipOnReply{kSuccess, kWeaponSlot, EquipSource::Purchase, -1, {kSword, 1}});
    EXPECT_EQ(player().GetEquipItemIDByIndex(kWeaponSlot), kSword);

    // The slot is one past the pet's last, so bag grid 4 has to keep its sword.
    receive(PetEquipOnReply{{kSuccess, kPetId, kPetEquipSlots, 4}});
    // The pet's slot was empty, so nothing comes back to the bag and grid 5 is cleared.
    receive(PetEquipOnReply{{kSuccess, kPetId, 1, 5, {kAxe, 1}}});
    EXPECT_EQ(pet().GetEquipItemIDByIndex(1), kAxe);
    EXPECT_EQ(std::pair(inBag(4), inBag(5)), std::pair(kSword, kNoId));
}

TEST_F(ItemReplies, TheWorkshopWritesBackToTheRightOwner) {
    // Player and pet both wear something in slot 3, so a write to the wrong owner would show.
    player().SetEquip(3, {kSword, 1});
    pet().SetEquip(3, {kAxe, 1});
    const auto worn = player().GetEquipItemGridInfoByIndex(3), wornByPet = pet().GetEquipItemGridInfoByIndex(3);

    receive(
        EquipStrengthenReply{.result = kSuccess, .kind = 1, .slot = 3, .grid = {kSword, 1, {.strengthenLevel = 2}}});
    EXPECT_EQ(worn->equip.strengthenLevel, 2);
    // Index 100003 means worn slot 3, while the plain 3 in the next reply means bag grid 3 and
    // must not reach the worn sword. The result of 1 after that keeps nothing, neither the roll
    // nor its money of 0.
    receive(EquipPurificationReply{.result = 2, .index = 100003, .money = 5, .roll = {.quality = 4}});
    receive(EquipPurificationReply{.result = 2, .index = 3, .money = 5, .roll = {.quality = 9}});
    receive(EquipPurificationReply{.result = 1, .index = 100003, .money = 0, .roll = {.quality = 9}});
    // The kept roll replaces all the attributes of the piece, so the strengthen level of 2 is back
    // at its default.
    EXPECT_EQ(*worn, (SCommunityEquipGridInfo{kSword, 1, {.quality = 4}}));
    EXPECT_EQ(base.money, 5u);

    // The kind chooses between worn and bag, and the pet id chooses the wearer. The same 100003
    // therefore reaches the pet's slot 3 here and bag grid 3 in the next notice.
    receive(SetEquipByIndexNotice{SetEquipByIndexNotice::Kind::Worn, 100003, kPetId, {kAxe, 1, {.holeCount = 1}}});
    receive(SetEquipByIndexNotice{SetEquipByIndexNotice::Kind::Bag, 100003, -1, {kSword, 1}});
    EXPECT_EQ(wornByPet->equip.holeCount, 1u);
    EXPECT_EQ(inBag(3), kSword);
}

TEST_F(ItemReplies, AStrengthenOrUpgradeResultRidesInTheCodeAndOnlyASuccessChangesThePiece) {
    player().SetEquip(12, {kSword, 1});
    pet().SetEquip(1, {kAxe, 1});
    const auto worn = player().GetEquipItemGridInfoByIndex(12), wornByPet = pet().GetEquipItemGridInfoByIndex(1);
    base.money = 900;
    base.gold = 90;
    const auto& forged = payloadOf<MsgRspObject_ITEM_FORGE_RESULT>(notify::kItemForge);
    const auto& made = payloadOf<MsgRspObject>(notify::kItemMakeResult);

    const SCommunityEquipGridInfo stronger{kAxe, 1, {.strengthenLevel = 9}};
    // The refusal carries a complete stronger piece and a balance of 1, so taking over either one
    // would be noticed.
    receive(EquipStrengthenReply{.result = 3, .kind = 1, .slot = 1, .money = 1, .grid = stronger, .petDbId = kPetId});
    EXPECT_EQ(forged->result, 3);
    EXPECT_EQ(wornByPet->equip.strengthenLevel, 0) << "a refusal writes nothing";
    EXPECT_EQ(base.money, 900u);
    receive(EquipStrengthenReply{
        .result = kSuccess, .kind = 2, .slot = 1, .money = 1, .grid = stronger, .petDbId = kPetId});
    EXPECT_EQ(wornByPet->equip.strengthenLevel, 0) << "only kind 1 names a worn piece";
    receive(EquipStrengthenReply{
        .result = kSuccess, .kind = 1, .slot = 1, .money = 800, .grid = stronger, .gold = 80, .petDbId = kPetId});
    EXPECT_TRUE(forged->succeeded());
    EXPECT_EQ(wornByPet->equip.strengthenLevel, 9);
    EXPECT_EQ(worn->itemId, kSword) << "the player's grid 12 is not the pet's grid 1";
    EXPECT_EQ(std::pair(base.money, base.gold), std::pair(800u, 80u));
    EXPECT_THAT(takeToasts(), testing::IsEmpty());

    // Unlike strengthening, making an item updates the gold even when refused; the money of 1 is
    // ignored until a success arrives.
    receive(ItemMakeReply{.result = 10, .money = 1, .gold = 70});
    EXPECT_EQ(made->result, 10);
    EXPECT_EQ(std::pair(base.money, base.gold), std::pair(800u, 70u)) << "the gold whatever the result";
    receive(ItemMakeReply{.result = kSuccess, .money = 700, .gold = 70});
    EXPECT_TRUE(made->succeeded());
    EXPECT_EQ(base.money, 700u);
}

} // namespace
} // namespace game
