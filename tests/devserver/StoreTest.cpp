// Selling to the stores and buying back, as the client keeps its buy-back list from the grids it is sent.
#include "Fixture.h"
#include "protocol/community/BagMessages.h"

namespace devserver {
namespace {

constexpr int32_t kElixirs = 8;
constexpr size_t kListSize = 48;

struct Store : StandIn {
    // Entering brings the logon messages, and forget drops them so that a test sees what its own
    // requests bring.
    Store() { veteran.enter("veteran").forget(); }

    /// What the client makes of the grids: one that comes while its list is full first drops the oldest sale.
    void follow(std::vector<Grid>& list) {
        for (const BuybackGridNotice& notice : veteran.take<BuybackGridNotice>()) {
            if (std::ranges::none_of(list, &Grid::isEmpty))
                std::ranges::rotate(list, list.begin() + 1);
            // With 48 sales held, the rotation puts the oldest at index 47, where the notice for
            // the new sale overwrites it. While a grid is still empty, nothing moves.
            list.at(static_cast<size_t>(notice.index)) = notice.grid;
        }
    }
    std::vector<Grid> buyback() const {
        std::vector<Grid> list = server.player("veteran").buyback;
        // The server's list holds just the sales, while the client's has 48 places. Padding with
        // empty grids makes the two comparable.
        list.resize(kListSize);
        return list;
    }
    ItemTradeReply trade(TradeOp op, int32_t index, int32_t count) {
        return veteran.send(ItemTradeRequest{op, 0, index, count}).last<ItemTradeReply>();
    }

    Bot veteran{server};
};

TEST_F(Store, TheGridsThatChangeComeBeforeTheReplyAndKeepTheClientsListInStep) {
    const Player before = server.player("veteran");
    const Grid elixirs = before.bag[kElixirs];
    // Three sales leave room for a fourth at index 3. With 48 the list is full, so the new sale
    // pushes out the oldest and lands at index 47.
    for (const size_t sold : {size_t{3}, kListSize}) {
        SCOPED_TRACE(sold);
        server.editPlayer("veteran", [&](Player& player) {
            player.bag[kElixirs] = elixirs;
            player.buyback.clear();
            for (size_t i = 0; i < sold; ++i)
                player.buyback.push_back({elixirs.itemId, static_cast<uint32_t>(i + 1)});
        });
        std::vector<Grid> client = buyback();

        veteran.forget();
        EXPECT_EQ(trade(TradeOp::Sell, kElixirs, static_cast<int32_t>(elixirs.count)).result, kSuccess);
        follow(client);
        EXPECT_EQ(client, buyback());
        EXPECT_EQ(client[std::min(sold, kListSize - 1)], elixirs);

        veteran.send(ItemTradeRequest{TradeOp::BuyBack, 0, 1, 2});
        const std::vector<protocol::MessageId> ids = veteran.ids();
        ASSERT_FALSE(ids.empty());
        EXPECT_EQ(ids.front(), BagGridNotice::kId);
        EXPECT_EQ(ids.back(), ItemTradeReply::kId);
        EXPECT_EQ(veteran.last<ItemTradeReply>().result, kSuccess);
        // In the round of 48 the client's list is still full here, so the first grid of the
        // buy-back rotates it too. The grids sent have to make up for that shift.
        follow(client);
        EXPECT_EQ(client, buyback());
        // The sale makes the list 4 long, or leaves it at 48, and the buy-back takes one entry
        // out: 3 kept and 45 empty, or 47 kept and 1 empty.
        const size_t kept = std::min(sold + 1, kListSize) - 1;
        EXPECT_EQ(std::ranges::count_if(client, &Grid::isEmpty), static_cast<ptrdiff_t>(kListSize - kept));
    }
}

TEST_F(Store, WhatIsBoughtBackJoinsItsStackInAFullBagButAPieceOfEquipmentNeedsAnEmptyGrid) {
    constexpr int32_t kBuns = 6, kIronOre = 46;
    const Player before = server.player("veteran");
    ASSERT_EQ(before.bag[kBuns].count, 5u);
    server.editPlayer("veteran", [&](Player& player) {
        for (Grid& grid : player.bag)
            if (grid.isEmpty())
                grid = {kIronOre, 99};
        player.buyback = {{before.bag[kBuns].itemId, 1}, before.bag[0]};
    });
    EXPECT_EQ(trade(TradeOp::BuyBack, 0, 1).result, kSuccess);
    EXPECT_EQ(server.player("veteran").bag[kBuns], (Grid{before.bag[kBuns].itemId, 6}));
    EXPECT_EQ(server.player("veteran").buyback, std::vector{before.bag[0]});

    // With the buns gone the piece has moved up to index 0. No grid is free for it, so the refusal
    // must leave it in the list.
    EXPECT_NE(trade(TradeOp::BuyBack, 0, 1).result, kSuccess);
    EXPECT_EQ(server.player("veteran").buyback, std::vector{before.bag[0]});
}

} // namespace
} // namespace devserver
