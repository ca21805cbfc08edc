// The black market's shelf, renewed at 00:00, 06:00, 12:00 and 18:00 or early for gold.
#include "data/rules/ShelfPrices.h"
#include "devserver/features/Characters.h"
#include "devserver/features/PlayerSync.h"
#include "protocol/community/ShopMessages.h"

namespace devserver {
namespace {

constexpr int32_t kFailed = 0;
constexpr uint32_t kHoursPerRestock = 6, kFirstRestockGold = 50, kRestockGoldStep = 20;
/// What the shelf offers.
constexpr std::array<int32_t, 10> kShelfItems{10, 46, 85, 153, 164, 676, 677, 678, 681, 11};

// Numbers the six-hour periods: four for each date, plus the period within the day. A time of
// 134500 is hour 13, and 13 / 6 gives period 2.
int64_t restockAt(SCommunityTimeInfo now) {
    return int64_t{now.date} * (24 / kHoursPerRestock) + now.time / 10000 / kHoursPerRestock;
}

/// Each restock, of the clock's or for gold, shows the list from a place further on.
void restock(MarketShelf& shelf) {
    // With restock 23 and two gold restocks the shift is 25 % 10 = 5, so the shelf begins with
    // item 676.
    const auto shift = static_cast<size_t>((shelf.restock + shelf.goldRestocks) % std::ssize(kShelfItems));
    for (size_t i = 0; i < kShelfItems.size(); ++i)
        shelf.items[i] = kShelfItems[(i + shift) % kShelfItems.size()];
    // Every restock makes all places available again, bought or not.
    shelf.bought.fill(false);
}

/// The shelf of this restock, and today's count of gold restocks.
MarketShelf& shelfNow(Session& session) {
    // No timer renews the shelf. It is brought up to date when someone looks, so every handler
    // must reach it through this function.
    MarketShelf& shelf = session.player().market;
    const SCommunityTimeInfo now = toWire(session.realm.now());
    // A new date brings the price of a gold restock back to its first step.
    if (shelf.date != now.date) {
        shelf.date = now.date;
        shelf.goldRestocks = 0;
    }
    // Several missed restocks count as one step to the present period, and a shelf that is already
    // current keeps its bought marks.
    if (const int64_t due = restockAt(now); shelf.restock < due) {
        shelf.restock = due;
        restock(shelf);
    }
    return shelf;
}

BlackMarketBuyReply receipt(int32_t result) {
    BlackMarketBuyReply reply;
    reply.result = result;
    return reply;
}

BlackMarketInfoReply shelfReply(const MarketShelf& shelf) {
    BlackMarketInfoReply reply{ShelfUpdate::Replace, {}, shelf.goldRestocks};
    for (size_t i = 0; i < shelf.items.size(); ++i)
        reply.shelf[i] = {static_cast<int16_t>(shelf.items[i]), static_cast<uint16_t>(shelf.bought[i])};
    return reply;
}

void showShelf(Session& session, const BlackMarketInfoRequest& request) {
    Player& player = session.player();
    MarketShelf& shelf = shelfNow(session);
    if (request.op == BlackMarketOp::RestockForGold) {
        // Today's restocks cost 50, 70, 90 gold and so on, so the price is read before the count
        // goes up.
        const uint32_t price = kFirstRestockGold + kRestockGoldStep * shelf.goldRestocks;
        if (player.gold < price)
            return session.send(BlackMarketInfoReply{});
        player.gold -= price;
        ++shelf.goldRestocks;
        // The raised count is part of the shift, so this must follow the increment or the same
        // items would come back.
        restock(shelf);
        sendTotals(session);
    }
    session.send(shelfReply(shelf));
}

void buy(Session& session, const BlackMarketBuyRequest& request) {
    Player& player = session.player();
    // A purchase sent just after a restock is judged by the new shelf, whatever the client still
    // shows.
    MarketShelf& shelf = shelfNow(session);
    // The ten items differ from one another, so an id names one place at most.
    const auto place = std::ranges::find(shelf.items, request.itemId) - shelf.items.begin();
    if (place == std::ssize(shelf.items) || shelf.bought[static_cast<size_t>(place)])
        return session.send(receipt(kFailed));
    game::Commodity commodity{.itemId = request.itemId};
    // Count, price and currency come from the server's rules; the request supplies only the item
    // id.
    game::applyShelfPrice(commodity);
    using enum game::PriceType;
    // Points at the player's own balance, so the check and the payment use the same one. A price
    // type other than Gold or Money is paid in prestige.
    uint32_t* wallet = commodity.priceType == Gold    ? &player.gold
                       : commodity.priceType == Money ? &player.money
                                                      : &player.prestige;
    std::vector<Grid> bag = player.bag;
    // The count is checked before its cast to unsigned, where a negative one would become huge.
    // addItems comes last and fills only a copy, so a failed purchase changes nothing.
    if (commodity.count <= 0 || *wallet < commodity.price ||
        !addItems(session.realm.world, bag, {request.itemId, static_cast<uint32_t>(commodity.count)}))
        return session.send(receipt(kFailed));
    *wallet -= commodity.price;
    shelf.bought[static_cast<size_t>(place)] = true;
    changeBag(session, std::move(bag));
    sendTotals(session);
    session.send(receipt(kSuccess));
}

const Feature kFeature("black market", [](Realm& realm) {
    realm.on(Service::Community, showShelf,
             [](Session& session, const BlackMarketInfoRequest&, int32_t) { session.send(BlackMarketInfoReply{}); });
    realm.on(Service::Community, buy,
             [](Session& session, const BlackMarketBuyRequest&, int32_t result) { session.send(receipt(result)); });
});

} // namespace
} // namespace devserver
