// The limited merchant: ten goods for gold, each bought once a day, on a sale that lasts the weekend.
#include "devserver/core/Realm.h"
#include "devserver/features/Characters.h"
#include "devserver/features/PlayerSync.h"
#include "protocol/community/ShopMessages.h"

namespace devserver {
namespace {

using namespace std::chrono_literals;

constexpr int32_t kFailed = 0;

struct Good {
    int16_t itemId;
    uint32_t gold;
};

constexpr std::array<Good, 10> kGoods{
    {{676, 5}, {677, 10}, {678, 25}, {679, 20}, {680, 60}, {681, 10}, {682, 30}, {691, 50}, {905, 80}, {964, 15}}};

/// Saturday's start; none on a weekday, when the merchant is away.
std::optional<Time> saleStart(Time now) {
    const auto today = std::chrono::floor<std::chrono::days>(now);
    const std::chrono::weekday day{today};
    if (day == std::chrono::Saturday)
        return today;
    if (day == std::chrono::Sunday)
        return today - std::chrono::days(1);
    return std::nullopt;
}

bool isBought(const Player& player, size_t good) {
    return (player.today.merchantBought >> good & 1u) != 0;
}

void sendGoods(Session& session, const LimitMerchantRequest& = {}) {
    Player& player = session.player();
    session.realm.turnDay(player);
    const std::optional<Time> start = saleStart(session.realm.now());
    if (!start)
        return session.send(LimitMerchantReply{});
    LimitMerchantReply reply{
        .update = ShelfUpdate::Replace, .start = toWire(*start), .end = toWire(*start + 48h), .periodHours = 24};
    for (size_t i = 0; i < kGoods.size(); ++i) {
        reply.shelf[i] = {kGoods[i].itemId, static_cast<uint16_t>(isBought(player, i))};
        reply.prices[i] = kGoods[i].gold;
    }
    session.send(reply);
}

void refusePurchase(Session& session, const LimitMerchantBuyRequest&, int32_t result) {
    session.send(LimitMerchantBuyReply{{result}});
}

// The reply carries no currencies nor bag items: the totals and the bag follow it.
void buy(Session& session, const LimitMerchantBuyRequest& request) {
    Player& player = session.player();
    session.realm.turnDay(player);
    const auto found = std::ranges::find(kGoods, request.itemId, &Good::itemId);
    const auto good = static_cast<size_t>(found - kGoods.begin());
    if (!saleStart(session.realm.now()) || found == kGoods.end() || isBought(player, good) || player.gold < found->gold)
        return refusePurchase(session, request, kFailed);
    std::vector<Grid> bag = player.bag;
    if (!addItems(session.realm.world, bag, {found->itemId, 1}))
        return refusePurchase(session, request, kFailed);
    player.gold -= found->gold;
    player.today.merchantBought |= static_cast<uint16_t>(1u << good);
    changeBag(session, std::move(bag));
    sendTotals(session);
    session.send(LimitMerchantBuyReply{{kSuccess}});
}

const Feature kFeature("limit merchant", [](Realm& realm) {
    realm.on(Service::Community, sendGoods,
             [](Session& session, const LimitMerchantRequest& request, int32_t) { sendGoods(session, request); });
    realm.on(Service::Community, buy, refusePurchase);
});

} // namespace
} // namespace devserver
