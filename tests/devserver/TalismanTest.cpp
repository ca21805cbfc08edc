// Talismans at the stand-in: what each request changes, and that its result always comes last.
#include "Fixture.h"
#include "protocol/community/CharacterMessages.h"
#include "protocol/community/PlayerMessages.h"
#include "protocol/community/TalismanMessages.h"

namespace devserver {
namespace {

constexpr int32_t kWornFlask = 203, kFlask = 201, kFan = 301, kRing = 101;
// Short names for the message ids, so that a row of the table below reads as the order in which
// the messages must arrive.
constexpr MessageId kGrid = UpdateTalismanGridNotice::kId, kAll = UpdateTalismanInfoNotice::kId,
                    kPurse = UpdateMoneyNotice::kId, kResult = TalismanOpReply::kId;

struct Talismans : StandIn {
    Talismans() { veteran.enter("veteran").forget(); }

    // A copy of the server's state at the moment of the call; after a further request it has to be
    // fetched again.
    TalismanGrids grids() const { return server.player("veteran").talismans; }
    // Sends one request and returns its reply. Forgetting first makes the reply at 0 this
    // request's own, and at fails if none came. The -1 defaults serve the operations that name no
    // grid.
    TalismanOpReply operate(TalismanOp op, int32_t from = -1, int32_t to = -1) {
        veteran.forget();
        return veteran.send(TalismanOpRequest{op, from, to}).received<TalismanOpReply>().at(0);
    }

    Bot veteran{server};
};

TEST_F(Talismans, AtLogonTheWornSlotsComeAfterTheLevelAndOpenWithIt) {
    // The fixture's bot has already dropped its logon messages, so a second one enters under the
    // same name to read them.
    Bot again(server);
    again.enter("veteran");
    const auto notices = again.received<UpdateTalismanInfoNotice>();
    ASSERT_EQ(notices.size(), 3u);
    EXPECT_EQ(notices[0].container, TalismanContainer::Bag);
    EXPECT_EQ(notices[0].grids[1].itemId, kFan);
    EXPECT_EQ(notices[0].grids[12].opened, 0);
    EXPECT_EQ(notices[1].container, TalismanContainer::Equipped);
    EXPECT_EQ(notices[1].grids[0].itemId, kWornFlask);
    // Level 60 opens the slots of levels 50, 55 and 60.
    EXPECT_THAT(std::vector<int32_t>({notices[1].grids[2].opened, notices[1].grids[3].opened}), ElementsAre(1, 0));
    EXPECT_EQ(notices[2].container, TalismanContainer::Smelting);
    const auto ids = again.ids();
    // The positions are those of the first message of each kind. A missing level notice would be
    // found at the end, past the talisman notices, and fail the comparison.
    EXPECT_LT(std::ranges::find(ids, ActorAttribNotice::kId) - ids.begin(), std::ranges::find(ids, kAll) - ids.begin());
}

TEST_F(Talismans, EveryRequestEndsWithTheResultAfterTheGridsAndThePurse) {
    struct Case {
        TalismanOp op;
        int32_t from, to, result;
        std::vector<MessageId> messages;
    };
    // The rows run in order on one player and build on each other: the fan worn by the second row
    // is what the fifth takes off into grid 9. Refused rows still bring the purse before the
    // result, but no grids.
    for (const auto& [op, from, to, result, messages] : {
             Case{TalismanOp::MoveInBag, 2, 5, kSuccess, {kGrid, kGrid, kPurse, kResult}},
             Case{TalismanOp::EquipOn, 1, 1, kSuccess, {kGrid, kGrid, kPurse, kResult}},
             Case{TalismanOp::EquipOn, 0, 2, 7, {kPurse, kResult}}, // a flask is worn already
             Case{TalismanOp::EquipOn, 0, 4, 8, {kPurse, kResult}}, // the slot of level 70
             Case{TalismanOp::EquipOff, 1, 9, kSuccess, {kGrid, kGrid, kPurse, kResult}},
             Case{TalismanOp::MoveEquipped, 3, 1, 4, {kPurse, kResult}}, // nothing there
             Case{TalismanOp::OpenBagGrid, 13, -1, kSuccess, {kAll, kPurse, kResult}},
             Case{TalismanOp::PickAll, -1, -1, 4, {kPurse, kResult}}, // nothing smelted yet
         }) {
        veteran.forget();
        veteran.send(TalismanOpRequest{op, from, to});
        EXPECT_EQ(veteran.ids(), messages) << static_cast<int>(op);
        EXPECT_EQ(veteran.received<TalismanOpReply>().at(0).result, result) << static_cast<int>(op);
    }
    const TalismanGrids after = grids();
    EXPECT_EQ(after.bag[5].itemId, kRing);
    EXPECT_EQ(after.bag[9].itemId, kFan);
    EXPECT_EQ(after.equipped[1].itemId, kNoItem);
    EXPECT_EQ(after.bag[13].opened, 1);
    // Grids 12 and 13 cost one gold and two.
    EXPECT_EQ(server.player("veteran").gold, 5000u - 3);
}

TEST_F(Talismans, SmeltingFillsTheGridsAndTheBagTakesThemUntilItIsFull) {
    // Two of the twelve open grids stay free.
    server.editPlayer("veteran", [](Player& player) {
        // Grids 0 to 2 are already taken, so filling 3 to 9 leaves 10 and 11.
        for (size_t grid = 3; grid < 10; ++grid)
            player.talismans.bag[grid].itemId = kRing;
    });
    int made = 0;
    // Smelting can fail, so the number of tries is open: the loop ends once the sixth grid is
    // filled, and the limit of 60 keeps bad luck from running on. Alternating the operations
    // covers both ways to pay.
    for (int tries = 0; tries < 60 && grids().smelting[5].itemId == kNoItem; ++tries) {
        const TalismanOpReply reply = operate(tries % 2 ? TalismanOp::SmeltByGold : TalismanOp::SmeltByMoney);
        ASSERT_EQ(reply.result, kSuccess);
        // A success names the new talisman; a failure's 0 is the refund's sign.
        if (reply.value != 0) {
            // Successes fill the smelting grids from 0 upwards without gaps, so the count so far
            // is the index of the newest.
            EXPECT_EQ(reply.value, grids().smelting[static_cast<size_t>(made)].itemId);
            ++made;
        }
    }
    ASSERT_EQ(made, 6);
    // All six smelting grids are taken, so a further try is refused before anything is made.
    EXPECT_EQ(operate(TalismanOp::SmeltByMoney).result, 6);

    const int32_t first = grids().smelting[0].itemId;
    EXPECT_EQ(operate(TalismanOp::PickUp, 0).result, kSuccess);
    EXPECT_EQ(grids().smelting[0].itemId, kNoItem);
    EXPECT_EQ(grids().bag[10].itemId, first);
    // One of the other five finds room; the rest wait.
    EXPECT_EQ(operate(TalismanOp::PickAll).result, kSuccess);
    const TalismanGrids after = grids();
    EXPECT_NE(after.bag[11].itemId, kNoItem);
    // Grid 0 was emptied by the single pick-up and one more by picking all, which leaves four of
    // the six waiting.
    EXPECT_EQ(std::ranges::count(after.smelting, kNoItem, &TalismanGrids::Grid::itemId), 2);
    // Picking all succeeds if even one talisman finds room. Now none does, and the code is 5, not
    // the 4 given when nothing has been smelted.
    EXPECT_EQ(operate(TalismanOp::PickAll).result, 5);
    EXPECT_EQ(operate(TalismanOp::PickUp, 5).result, 5);
}

TEST_F(Talismans, ASwallowRaisesTheEaterThroughItsLevelsAndComposeLeavesOne) {
    server.editPlayer("veteran", [](Player& player) {
        player.talismans.bag[0] = {kFlask, 40};
        player.talismans.bag[1] = {kFlask + 1, 30};
    });
    // Moving a talisman onto an occupied grid makes the one there swallow it, so the source grid
    // ends up empty.
    ASSERT_EQ(operate(TalismanOp::MoveInBag, 0, 1).result, kSuccess);
    TalismanGrids after = grids();
    EXPECT_EQ(after.bag[0].itemId, kNoItem);
    // Quality 2: 24 for level 2, 48 for 3, 96 for 4; 30 + 40 + 24 gathered.
    EXPECT_EQ(after.bag[1].experience, 94u);
    // 94 is past the 48 of level 3 but short of the 96 of level 4. The item id rises with the
    // level, so the eater goes from 202 to 203.
    EXPECT_EQ(after.bag[1].itemId, kFlask + 2);

    ASSERT_EQ(operate(TalismanOp::ComposeAll).result, kSuccess);
    after = grids();
    EXPECT_EQ(std::ranges::count_if(after.bag, [](const auto& grid) { return grid.itemId != kNoItem; }), 1);
    // With a single talisman left there is nothing to put together, which is refused with 4.
    EXPECT_EQ(operate(TalismanOp::ComposeAll).result, 4);
}

} // namespace
} // namespace devserver
