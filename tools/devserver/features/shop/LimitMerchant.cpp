// The limited merchant: ten goods for gold, from the day's midnight for two days, with new goods every few hours. The
// list moves on by one place at each restock, and what was bought is on sale again.
#include "devserver/core/Realm.h"
#include "devserver/features/Characters.h"
#include "devserver/features/PlayerSync.h"
#include "protocol/community/ShopMessages.h"

#include <map>

namespace devserver {
namespace {

constexpr uint32_t kPeriodHours = 4;

struct Good {
    int32_t itemId;
    uint32_t gold;
};

constexpr std::array<Good, 10> kGoods{
    {{677, 12}, {678, 40}, {681, 4}, {682, 12}, {683, 25}, {164, 8}, {11, 3}, {10, 2}, {46, 6}, {85, 30}}};

struct Sale {
    Time start, end;
    int64_t period = 0;
    std::array<Good, 10> goods;
};

Sale saleNow(Time now) {
    const auto start = std::chrono::floor<std::chrono::days>(now);
    Sale sale{start, start + std::chrono::days(2), (now - start) / std::chrono::hours(kPeriodHours), {}};
    for (size_t i = 0; i < sale.goods.size(); ++i)
        sale.goods[i] = kGoods[(i + static_cast<size_t>(sale.period)) % kGoods.size()];
    return sale;
}

/// What each player bought, by the restock it was bought in. A realm's state: it does not survive a restart.
struct Purchases {
    std::map<int32_t, std::pair<int64_t, std::array<bool, 10>>> byPlayer;
};

std::array<bool, 10>& boughtIn(Session& session, const Sale& sale) {
    auto& [period, bought] = session.realm.state<Purchases>().byPlayer[session.player().dbId];
    if (period != sale.period) {
        period = sale.period;
        bought.fill(false);
    }
    return bought;
}

void showGoods(Session& session, const LimitMerchantRequest&) {
    const Sale sale = saleNow(session.realm.now());
    const auto& bought = boughtIn(session, sale);
    LimitMerchantReply reply{.update = ShelfUpdate::Replace,
                             .start = toWire(sale.start),
                             .end = toWire(sale.end),
                             .periodHours = kPeriodHours};
    for (size_t i = 0; i < sale.goods.size(); ++i) {
        reply.shelf[i] = {static_cast<int16_t>(sale.goods[i].itemId), static_cast<uint16_t>(bought[i])};
        reply.prices[i] = sale.goods[i].gold;
    }
    session.send(reply);
}

void refuse(Session& session, const LimitMerchantBuyRequest&, int32_t result) {
    session.send(LimitMerchantBuyReply{{result}});
}

// The reply carries no currencies nor bag items: the totals and the bag come before it.
void buy(Session& session, const LimitMerchantBuyRequest& request) {
    Player& player = session.player();
    const Sale sale = saleNow(session.realm.now());
    auto& bought = boughtIn(session, sale);
    const auto found = std::ranges::find(sale.goods, request.itemId, &Good::itemId);
    const auto place = static_cast<size_t>(found - sale.goods.begin());
    std::vector<Grid> bag = player.bag;
    if (found == sale.goods.end() || bought[place] || player.gold < found->gold ||
        !addItems(session.realm.world, bag, {request.itemId, 1}))
        return refuse(session, request, 0);
    player.gold -= found->gold;
    bought[place] = true;
    changeBag(session, std::move(bag));
    sendTotals(session);
    session.send(LimitMerchantBuyReply{{kSuccess}});
}

const Feature kFeature("limited merchant", [](Realm& realm) {
    realm.on(Service::Community, showGoods,
             [](Session& session, const LimitMerchantRequest&, int32_t) { session.send(LimitMerchantReply{}); });
    realm.on(Service::Community, buy, refuse);
});

} // namespace
} // namespace devserver
