/*
 * Checks how a talisman move is named from its two ends and when smelting is refused. The moves
 * are tested in both directions, so the operation and the two questions about its ends must stay
 * in step.
 */
#include "features/character/TalismanMoves.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using protocol::TalismanOp;
using namespace TalismanMoves;

TEST(TalismanMoves, EachMoveNamesWhereItsTwoIndexesLie) {
    struct Case {
        bool fromBag, toBag;
        TalismanOp op;
    };
    // All four combinations are covered, so a new operation or a swapped pair shows up as an end
    // that no longer matches its flag.
    for (const auto& [fromBag, toBag, op] :
         {Case{true, true, TalismanOp::MoveInBag}, Case{true, false, TalismanOp::EquipOn},
          Case{false, true, TalismanOp::EquipOff}, Case{false, false, TalismanOp::MoveEquipped}}) {
        EXPECT_EQ(moveOp(fromBag, toBag), op);
        EXPECT_EQ(sourceIsBag(op), fromBag);
        EXPECT_EQ(targetIsBag(op), toBag);
    }
}

TEST(TalismanMoves, FullSmeltingGridsAreToldBeforeThePrice) {
    const Refusal slotFull{"Cmn_SlotFull"_key, "Slot Full"}, noMoney{"Cmn_NotEnough_Money"_key, "not enough money"},
        noGold{"Cmn_NotEnough_Gold"_key, "not enough gold"};
    struct Case {
        TalismanOp op;
        bool full;
        uint32_t money, gold;
        std::optional<Refusal> refusal;
    };
    // A full grid wins even when there is no money either. The price is inclusive, 200000 money or
    // 25 gold, and plenty of the other currency does not help.
    for (const auto& [op, full, money, gold, refusal] : {
             Case{TalismanOp::SmeltByMoney, true, 0, 0, slotFull},
             Case{TalismanOp::SmeltByGold, true, 0, 0, slotFull},
             Case{TalismanOp::SmeltByMoney, false, 200000, 0, std::nullopt},
             Case{TalismanOp::SmeltByMoney, false, 199999, 1000, noMoney},
             Case{TalismanOp::SmeltByGold, false, 0, 25, std::nullopt},
             Case{TalismanOp::SmeltByGold, false, 1000000, 24, noGold},
         })
        EXPECT_EQ(smeltingRefusal(op, full, money, gold), refusal)
            << static_cast<int>(op) << " " << money << " " << gold;
}

} // namespace
} // namespace game
