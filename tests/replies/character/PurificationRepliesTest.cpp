/*
 * Follows a purification roll from the moment it is shown until it is saved. Each reply is posted
 * for the panel, but only a saving result writes the roll and the balances. Every reply brings its
 * own pair of balances, so the final values show which replies were applied.
 */
#include "features/character/GrowthReplyObjects.h"
#include "protocol/community/WorkshopMessages.h"
#include "replies/character/CharacterFixture.h"

namespace game {
namespace {

using namespace protocol;
using PurificationReplies = CharacterFixture;

/// A kept roll is written where the reply says, for the player, a pet or the bag; a roll not yet kept is only told.
TEST_F(PurificationReplies, OnlyAKeptRollChangesThePieceAndTheBalances) {
    const auto& told = payloadOf<MsgRspObject_EQUIP_BIPTIZE_RESULT>(notify::kEquipBaptizeResult);
    // All three pieces start with quality 2 and no added values, so the roll's added value of 40
    // is what shows that a piece was written.
    player().SetEquip(3, {kSword, 1, {.quality = 2}});
    pet().SetEquip(3, {kAxe, 1, {.quality = 2}});
    bag.updatePropsDataByIndex(7, {kSword, 1, {.quality = 2}});
    const SCommunityEquipInfo roll{.quality = 2, .addedValues = {40}, .addedTypes = {1}};

    // Result 1 only shows the roll: the payload carries it, while the sword and both balances stay
    // as they were.
    receive(EquipPurificationReply{
        .result = 1, .index = 100003, .money = 1, .gold = 1, .op = PurifyOp::ByGold, .roll = roll});
    ASSERT_TRUE(told);
    EXPECT_EQ(std::tuple(told->result, told->op, told->roll), std::tuple(1, PurifyOp::ByGold, roll));
    EXPECT_EQ(player().GetEquipItemGridInfoByIndex(3)->equip.addedValues[0], 0);
    EXPECT_EQ(std::pair(base.money, base.gold), std::pair(1000u, 100u));

    // Result 2 is a kept roll. Index 100003 stands for worn slot 3, and the pet id directs it to
    // the pet instead of the player.
    receive(EquipPurificationReply{
        .result = 2, .petDbId = kPetId, .index = 100003, .money = 900, .gold = 90, .op = PurifyOp::Save, .roll = roll});
    // Result 3 is kept as well, and the plain index 7 is a bag grid. Its balances, 800 and 80, are
    // the last ones to be taken over.
    receive(
        EquipPurificationReply{.result = 3, .index = 7, .money = 800, .gold = 80, .op = PurifyOp::Save, .roll = roll});
    // Has no pet id and so points at the player's sword, with balances of 0 that would show if the
    // refusal were applied.
    receive(EquipPurificationReply{
        .result = 0, .index = 100003, .money = 0, .gold = 0, .op = PurifyOp::Save, .roll = roll});
    EXPECT_EQ(pet().GetEquipItemGridInfoByIndex(3)->equip, roll);
    EXPECT_EQ(*bag.getPropsDataByIndex(7), (SCommunityEquipGridInfo{kSword, 1, roll}));
    EXPECT_EQ(player().GetEquipItemGridInfoByIndex(3)->equip.addedValues[0], 0) << "a refused save changes nothing";
    EXPECT_EQ(std::pair(base.money, base.gold), std::pair(800u, 80u));
    EXPECT_TRUE(takeToasts().empty()) << "the panel alone shows what a purification did";
}

} // namespace
} // namespace game
