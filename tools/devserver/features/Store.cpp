#include "devserver/features/Store.h"

#include "data/rules/EquipRules.h"
#include "devserver/features/Characters.h"
#include "devserver/features/PlayerSync.h"

namespace devserver {
namespace {

constexpr int32_t kFailed = 0, kBagFull = -1, kNotEnoughMoney = -2, kCannotSell = -3;

/// What one of the grid's items brings, and what buying it back costs: a piece's price counts its gems and
/// strengthening, as the client shows it.
uint64_t unitPrice(const World& world, const Grid& grid) {
    const game::SItemData* item = world.tables.items.find(grid.itemId);
    if (!item)
        return 0;
    const int64_t price =
        item->IsEquip() ? game::EquipRules::salePrice(*item, grid.equip, world.tables.items) : item->price;
    return static_cast<uint64_t>(std::max<int64_t>(price, 0));
}

int32_t buy(Session& session, const ItemTradeRequest& request) {
    Player& player = session.player();
    const World& world = session.realm.world;
    const game::SNPCTradeData* list = world.tables.shops.GetTradeData(request.storeId);
    constexpr int kEntries = game::SNPCTradeData::kEntriesPerPage;
    if (!list || request.shelfPage < 0 || request.shelfPage >= game::SNPCTradeData::kPages || request.shelfPlace < 0 ||
        request.shelfPlace >= kEntries)
        return kFailed;
    const game::TradeEntry& entry =
        list->entries.at(static_cast<size_t>(request.shelfPage * kEntries + request.shelfPlace));
    if (entry.itemId == kNoItem || entry.price < 0)
        return kFailed;
    if (player.money < static_cast<uint32_t>(entry.price))
        return kNotEnoughMoney;
    std::vector<Grid> bag = player.bag;
    if (!addItems(world, bag, {entry.itemId, 1}))
        return kBagFull;
    player.money -= static_cast<uint32_t>(entry.price);
    changeBag(session, std::move(bag));
    return kSuccess;
}

/// Sends the buy-back grids that change. A grid that comes while the client's list is full makes it drop its oldest
/// sale first, so then the last grid goes first and the rest are compared with the list the client has after it.
void changeBuyback(Session& session, std::vector<Grid> after) {
    std::vector<Grid> before = std::exchange(session.player().buyback, after);
    constexpr auto kGrids = static_cast<size_t>(game::kItemGridCount);
    before.resize(kGrids);
    after.resize(kGrids);
    const auto send = [&](size_t index) {
        session.send(BuybackGridNotice{{static_cast<int32_t>(index), after[index]}});
        before[index] = after[index];
    };
    if (std::ranges::none_of(before, &Grid::isEmpty)) {
        std::ranges::rotate(before, before.begin() + 1);
        send(kGrids - 1);
    }
    for (size_t i = 0; i < kGrids; ++i)
        if (before[i] != after[i])
            send(i);
}

/// The list keeps the latest 48; the oldest goes first.
int32_t sell(Session& session, const ItemTradeRequest& request) {
    Player& player = session.player();
    Grid* grid = gridAt(player.bag, request.index);
    const game::SItemData* item =
        grid && !grid->isEmpty() ? session.realm.world.tables.items.find(grid->itemId) : nullptr;
    if (!item)
        return kFailed;
    if (!item->canSell)
        return kCannotSell;
    player.money += static_cast<uint32_t>(unitPrice(session.realm.world, *grid) * grid->count);
    std::vector<Grid> sold = player.buyback;
    if (sold.size() >= static_cast<size_t>(game::kItemGridCount))
        sold.erase(sold.begin());
    sold.push_back(*grid);
    std::vector<Grid> bag = player.bag;
    bag.at(static_cast<size_t>(request.index)) = {};
    changeBag(session, std::move(bag));
    changeBuyback(session, std::move(sold));
    return kSuccess;
}

/// What stacks joins the stacks of its kind first; a piece of equipment keeps its own grid, strengthening and all.
bool returnToBag(const World& world, const game::SItemData& item, const Grid& sold, std::vector<Grid>& bag) {
    if (item.stackLimit > 1)
        return addItems(world, bag, {sold.itemId, sold.count});
    Grid* empty = gridAt(bag, static_cast<int32_t>(std::ranges::find_if(bag, &Grid::isEmpty) - bag.begin()));
    if (!empty)
        return false;
    *empty = sold;
    return true;
}

int32_t buyBack(Session& session, const ItemTradeRequest& request) {
    Player& player = session.player();
    if (request.index < 0 || static_cast<size_t>(request.index) >= player.buyback.size())
        return kFailed;
    const Grid sold = player.buyback[static_cast<size_t>(request.index)];
    const game::SItemData* item = session.realm.world.tables.items.find(sold.itemId);
    if (!item)
        return kFailed;
    const uint64_t price = unitPrice(session.realm.world, sold) * sold.count;
    if (player.money < price)
        return kNotEnoughMoney;
    std::vector<Grid> bag = player.bag;
    if (!returnToBag(session.realm.world, *item, sold, bag))
        return kBagFull;
    player.money -= static_cast<uint32_t>(price);
    std::vector<Grid> left = player.buyback;
    left.erase(left.begin() + request.index);
    changeBag(session, std::move(bag));
    changeBuyback(session, std::move(left));
    return kSuccess;
}

} // namespace

void tradeWithStore(Session& session, const ItemTradeRequest& request) {
    int32_t result = kFailed;
    switch (request.op) {
    case TradeOp::Buy: result = buy(session, request); break;
    case TradeOp::Sell: result = sell(session, request); break;
    case TradeOp::BuyBack: result = buyBack(session, request); break;
    default: break;
    }
    session.send(ItemTradeReply{result, request.op, 0, 0, session.player().money});
}

} // namespace devserver
