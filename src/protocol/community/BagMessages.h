// The bag, the warehouse, the use of items and trade with the stores.
#pragma once

#include "protocol/Codec.h"
#include "protocol/records/ItemRecords.h"

namespace protocol {

using GridPage = std::array<SCommunityEquipGridInfo, 6>;

/// Six grids of the bag or the warehouse, from index page * 6.
struct ContainerPage {
    int32_t page = 0;
    uint32_t unlockedCount = 0;
    GridPage grids;

    void fields(auto& io) {
        io.skip(4);
        io(page, unlockedCount, grids);
    }
};

struct ContainerGrid {
    int32_t index = 0;
    SCommunityEquipGridInfo grid;

    void fields(auto& io) {
        io.skip(4);
        io(index);
        io.skip(4);
        io(grid);
    }
};

struct BagPageNotice : ContainerPage {
    static constexpr MessageId kId = 910033;
};

struct BagGridNotice : ContainerGrid {
    static constexpr MessageId kId = 910342;
};

/// Replaces one bag grid, like BagGridNotice, but quietly.
struct EquipUpdateNotice : IndexedGrid {
    static constexpr MessageId kId = 910103;
};

struct ItemMoveRequest {
    static constexpr MessageId kId = 910050;

    int32_t from = 0;
    int32_t to = 0;

    void fields(auto& io) {
        io.skip(4);
        io(from, to);
    }
};

struct ItemMoveReply {
    static constexpr MessageId kId = 910051;

    int32_t result = 0;
    IndexedGrid first;
    IndexedGrid second;

    void fields(auto& io) {
        io(result);
        io.skip(4);
        io(first.index, second.index, first.grid, second.grid);
    }
};

/// The sorted bag comes back as pages.
struct ItemSortRequest {
    static constexpr MessageId kId = 910052;

    int32_t container = 0; ///< 0 is the bag.

    void fields(auto& io) { io(container); }
};

/// Unlocks more grids of the bag.
struct ItemGridFlagRequest {
    static constexpr MessageId kId = 910054;

    uint32_t count = 0;

    void fields(auto& io) { io(count); }
};

struct ItemGridFlagReply {
    static constexpr MessageId kId = 910055;

    int32_t result = 0;
    uint32_t count = 0; ///< How many more are unlocked.
    uint32_t gold = 0;

    void fields(auto& io) { io(result, count, gold); }
};

struct ItemUseRequest {
    static constexpr MessageId kId = 910070;

    int32_t bagIndex = 0;
    int32_t petDbId = -1; ///< -1 for the player.

    void fields(auto& io) { io(bagIndex, petDbId); }
};

struct ItemUseReply {
    static constexpr MessageId kId = 910071;

    int32_t result = 0;
    int32_t itemId = kNoItem;
    uint32_t vim = 0; ///< The four currencies are new totals.
    uint32_t prestige = 0;
    uint32_t gold = 0;
    uint32_t money = 0;
    std::array<uint32_t, 4> values{}; ///< Result 3 reports the first.

    void fields(auto& io) {
        io(result);
        io.skip(4);
        io(itemId, vim, prestige, gold, money, values);
    }
};

enum class TradeOp : int32_t { Sell = 0, Buy = 1, BuyBack = 2, BuyVim = 100 };

/// Buying vim leaves every value at -1; selling and buying back send store 0.
struct ItemTradeRequest {
    static constexpr MessageId kId = 910072;

    TradeOp op = TradeOp::Sell;
    int32_t storeId = -1;
    int32_t index = -1; ///< In the bag or the buy-back list.
    int32_t count = -1;
    int32_t shelfPage = -1;
    int32_t shelfPlace = -1;

    void fields(auto& io) { io(op, storeId, index, count, shelfPage, shelfPlace); }
};

struct ItemTradeReply {
    static constexpr MessageId kId = 910073;

    int32_t result = 0;
    TradeOp op = TradeOp::Sell;
    uint32_t vim = 0;
    uint32_t gold = 0;
    uint32_t money = 0;

    void fields(auto& io) {
        io(result, op);
        if (op == TradeOp::BuyVim)
            return io(vim, gold);
        io.skip(20);
        io(money);
        io.skip(16);
    }
};

struct BuybackGridNotice : ContainerGrid {
    static constexpr MessageId kId = 910347;
};

struct BuybackPageNotice {
    static constexpr MessageId kId = 910349;

    int32_t page = 0;
    GridPage grids;

    void fields(auto& io) {
        io.skip(4);
        io(page, grids);
    }
};

/// No screen sends it, so the meaning of its values is the server's alone.
struct ItemTradeExRequest {
    static constexpr MessageId kId = 910095;

    uint32_t first = 0;
    uint32_t second = 0;

    void fields(auto& io) { io(first, second); }
};

enum class WarehouseOp : int32_t { FromBag = 1, ToBag = 2, Sort = 3, Unlock = 4, Move = 5 };

struct WarehouseRequest {
    static constexpr MessageId kId = 910346;

    WarehouseOp op = WarehouseOp::Sort;
    int32_t from = -1; ///< To unlock, the index of the grid tapped.
    int32_t to = -1;

    void fields(auto& io) { io(op, from, to); }
};

struct WarehouseReply {
    static constexpr MessageId kId = 910344;

    int32_t result = 0;
    WarehouseOp op = WarehouseOp::Sort;

    void fields(auto& io) { io(result, op); }
};

struct WarehousePageNotice : ContainerPage {
    static constexpr MessageId kId = 910345;
};

struct WarehouseGridNotice : ContainerGrid {
    static constexpr MessageId kId = 910348;
};

struct WarehouseUnlockReply {
    static constexpr MessageId kId = 910359;
    static constexpr int32_t kNotEnoughGold = -4;

    int32_t result = 0; ///< Negative on failure.
    uint32_t unlockedCount = 0;
    uint32_t gold = 0;

    void fields(auto& io) { io(result, unlockedCount, gold); }
};

} // namespace protocol
