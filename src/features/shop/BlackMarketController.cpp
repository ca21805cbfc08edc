/*
 * Keeps the shelves and pending purchases of both shops, and turns the server's clock into restock
 * counts and count-downs. Server data fills the shelves through fomatItemBasicInfo and
 * formatLimitMerchantItems. A purchase is sent by buy, waits in its stall's queue, and is settled
 * by confirmBuy when the answer comes. watchRestocks has to run before sendRefreshRequest, which
 * does nothing until then. The sale's dates and period, stored together with the merchant's shelf,
 * drive its expiry and its count-down.
 */
#include "features/shop/BlackMarketController.h"

#include "app/text/Text.h"
#include "data/player/GamePlayNetController.h"
#include "data/rules/Lookup.h"
#include "data/tables/ActorTable.h"
#include "features/hub/NetHub.h"
#include "features/shop/RestTime.h"
#include "features/shop/VIPController.h"
#include "ui/GlobalUIController.h"

namespace game {
namespace {

using namespace std::chrono_literals;

// As hhmmss.
constexpr uint32_t kRestockInterval = 60000, kEndOfDay = 240000;
constexpr uint64_t kFirstRestockCost = 50, kRestockCostStep = 20;

/// Counts the restocks on from the first of all: four for each date number, then those of the day passed.
int64_t lastRestock(protocol::SCommunityTimeInfo now) {
    constexpr int64_t kRestocksPerDay = kEndOfDay / kRestockInterval;
    // At 130500 the day has had 130500 / 60000 = 2 restocks after the one at midnight. Date
    // numbers jump at a month's end, so two counts tell which restock is later, not how many lie
    // between.
    return int64_t{now.date} * kRestocksPerDay + now.time / kRestockInterval;
}

} // namespace

BlackMarketController& BlackMarketController::sharedBlackMarketController() {
    static BlackMarketController controller;
    return controller;
}

bool BlackMarketController::isOfferedBy(const SActorData& npc) {
    constexpr int kMinLevel = 23;
    return npc.service == NpcService::BlackMarket && playerState().getMainPlayerLevel() >= kMinLevel;
}

bool BlackMarketController::isCommoditiesAvailable(Shop shop) const {
    const auto stocked = [](const Commodity& commodity) { return commodity.itemId != protocol::kNoItem; };
    const auto& commodities = stall(shop).commodities;
    return shop == Shop::BlackMarket ? std::ranges::all_of(commodities, stocked)
                                     : std::ranges::any_of(commodities, stocked);
}

Commodity BlackMarketController::getCommoditiesByIndex(Shop shop, int index) const {
    return valueAt(stall(shop).commodities, index);
}

void BlackMarketController::buy(Shop shop, int index) {
    const int itemId = getCommodityIDByIndex(shop, index);
    if (itemId == protocol::kNoItem)
        return;
    const int status = shop == Shop::BlackMarket ? NetHub::BlackMarketBuyCommodity_Request(itemId)
                                                 : NetHub::LimitMerchantCommodityBuy(itemId);
    // Only a request that went out is queued: an entry without an answer would shift every later
    // answer onto the wrong purchase.
    if (status == 0)
        stall(shop).purchases.push_back({index, itemId});
}

void BlackMarketController::confirmBuy(Shop shop, bool ok) {
    auto& [commodities, purchases] = stall(shop);
    if (!ok)
        globalUi().queueToast(text("BlackMall_BuyFailure"_key), ToastKind::Failure);
    if (purchases.empty())
        return;
    const auto [index, itemId] = purchases.front();
    // A failed purchase leaves the queue too, so that the next answer meets its own entry.
    purchases.pop_front();
    if (!ok)
        return;
    // A restock may have put something else in its place.
    if (commodities[index].itemId == itemId)
        commodities[index].bought = true;
    globalUi().queueToast(formatText("BlackMall_BuySuccess"_key, GamePlayNetController::getItemNameByID(itemId)),
                          ToastKind::Success);
}

void BlackMarketController::fomatItemBasicInfo(size_t index, int itemId, bool bought) {
    if (itemId == 0 || itemId == protocol::kNoItem)
        return;
    // Unlike getCommoditiesByIndex, at throws for an index beyond the shelf.
    Commodity& commodity = stall(Shop::BlackMarket).commodities.at(index);
    commodity.itemId = itemId;
    commodity.isNew = isNewItem(itemId);
    commodity.bought = bought;
    applyShelfPrice(commodity);
}

// Goes up by 20 with each paid restock: 50, 70, 90 and, after three, 110.
uint64_t BlackMarketController::getGoldRefreshCost() const {
    return kFirstRestockCost + kRestockCostStep * goldRefreshCount;
}

void BlackMarketController::watchRestocks() {
    m_restockSeen = lastRestock(VIPController::serverTime());
}

void BlackMarketController::sendRefreshRequest() {
    const int64_t restock = lastRestock(VIPController::serverTime());
    // A count below 0 means that nothing is watched yet. A clock that has stepped back asks for
    // nothing either.
    if (m_restockSeen < 0 || restock <= m_restockSeen)
        return;
    // The restock is marked as seen only when the request went out, so a failed one is tried again
    // at the next call.
    if (NetHub::BlackMarketBasicInfo_Request(protocol::BlackMarketOp::Show) == 0)
        m_restockSeen = restock;
}

protocol::SCommunityTimeInfo BlackMarketController::getNextRefreshTime() {
    const auto [date, time] = VIPController::serverTime();
    // Rounds up to the next multiple: 130500 gives 180000, while 120000 stays 120000, which makes
    // the count-down zero in that second.
    const uint32_t next = (time + kRestockInterval - 1) / kRestockInterval * kRestockInterval;
    // After 180000 the next restock is midnight of the following day. The date number is simply
    // raised by one, even on a month's last day; timeBetween carries the extra day over.
    if (next == kEndOfDay)
        return {date + 1, 0};
    return {date, next};
}

std::string BlackMarketController::untilNextRestock() {
    const SVIPRestTime left = calculateRestTime(getNextRefreshTime(), VIPController::serverTime());
    return format("%02d:%02d:%02d", left.hours % 24, left.minutes, left.seconds);
}

void BlackMarketController::formatLimitMerchantItems(const protocol::LimitMerchantReply& sale) {
    auto& commodities = stall(Shop::LimitMerchant).commodities;
    // Replaces each place whole but leaves the purchases queued, since their answers are still to
    // come.
    for (size_t i = 0; i < commodities.size(); ++i)
        commodities[i] = {
            .itemId = sale.shelf[i].itemId, .price = sale.prices[i], .count = 1, .bought = sale.shelf[i].bought != 0};
    m_saleStart = sale.start;
    m_saleEnd = sale.end;
    m_periodHours = sale.periodHours;
}

void BlackMarketController::requestLimitMerchant() {
    NetHub::LimitMerchantCommodities_Request();
}

bool BlackMarketController::isLimitMerchantOutOfTime() {
    // The sale's last second already counts as over.
    if (timeBetween(VIPController::serverTime(), m_saleEnd) > 0s)
        return false;
    stall(Shop::LimitMerchant).commodities.fill({});
    return true;
}

MerchantCountdown BlackMarketController::getNextRefreshTimeOfLimitMerchant() const {
    if (m_periodHours == 0)
        return {.hours = -1};
    const auto untilNow = timeBetween(m_saleStart, VIPController::serverTime());
    // Held between zero and the sale's length, so the count-down stands still before the start and
    // after the end.
    const auto elapsed = std::max(0s, std::min(untilNow, timeBetween(m_saleStart, m_saleEnd)));
    const int64_t hours = elapsed / 1h;
    // With a period of 24 hours and 30:15:20 elapsed, this gives 17 hours, 44 minutes, 40 seconds
    // and 1 period. On a whole minute the seconds are 60 and the minutes one lower, which adds up
    // to the same time.
    return {static_cast<int>(m_periodHours - hours % m_periodHours - 1), static_cast<int>(59 - elapsed / 1min % 60),
            static_cast<int>(60 - elapsed / 1s % 60), static_cast<int>(hours / m_periodHours)};
}

} // namespace game
