#include "devserver/features/shop/Vip.h"

#include "data/rules/VipTables.h"
#include "devserver/features/Characters.h"
#include "devserver/features/PlayerSync.h"
#include "protocol/community/RewardMessages.h"
#include "protocol/community/ShopMessages.h"

#include <charconv>

namespace devserver {
namespace {

using namespace game::VipTables;
using protocol::WheelPrize;
using enum protocol::WheelPrizeType;

/// The client names these: 0 the wheel failed, 2 too little gold, 3 the bag is full.
constexpr int32_t kFailed = 0, kNotEnoughGold = 2, kBagFull = 3;
/// Each payment makes the player a VIP for this long from now, or keeps a longer time that is left.
constexpr auto kVipTimeBought = std::chrono::days(30);

constexpr std::array<WheelPrize, 8> kPrizes{
    {{Gold, 20}, {Money, 5000}, {Item, 678}, {Prestige, 50}, {Gold, 50}, {Item, 905}, {Money, 20000}, {Item, 965}}};

void refuseSpin(Session& session, const VipRotationRequest&, int32_t result) {
    session.send(VipRotationReply{.result = result, .spinsUsed = session.player().today.wheelSpins});
}

/// False when the prize is an item that the bag cannot take.
bool award(Session& session, WheelPrize prize) {
    Player& player = session.player();
    switch (prize.type) {
    case Gold: player.gold += static_cast<uint32_t>(prize.value); return true;
    case Money: player.money += static_cast<uint32_t>(prize.value); return true;
    case Prestige: player.prestige += static_cast<uint32_t>(prize.value); return true;
    case Item: {
        std::vector<Grid> bag = player.bag;
        if (!addItems(session.realm.world, bag, {prize.value, 1}))
            return false;
        changeBag(session, std::move(bag));
        return true;
    }
    default: return true;
    }
}

// The prize is told by its cell alone: no reward toast, which would give it away before the wheel stops.
void spin(Session& session, const VipRotationRequest& request) {
    Player& player = session.player();
    session.realm.turnDay(player);
    const int level = vipLevelAt(player, toWire(session.realm.now()));
    const int cost = spinCost(level, player.today.wheelSpins);
    if (cost < 0)
        return refuseSpin(session, request, kFailed);
    if (std::cmp_less(player.gold, cost))
        return refuseSpin(session, request, kNotEnoughGold);
    const int cell = session.realm.random(0, static_cast<int>(kPrizes.size()) - 1);
    const uint32_t gold = player.gold;
    player.gold -= static_cast<uint32_t>(cost);
    if (!award(session, kPrizes[static_cast<size_t>(cell)])) {
        player.gold = gold;
        return refuseSpin(session, request, kBagFull);
    }
    ++player.today.wheelSpins;
    sendTotals(session);
    session.send(VipRotationReply{kSuccess, cell, player.today.wheelSpins});
}

/// The charge event runs by seasons, the quarters of the calendar year, numbered year × 10 + quarter (1 to 4).
uint32_t seasonAt(std::chrono::sys_seconds now) {
    const std::chrono::year_month_day day{floor<std::chrono::days>(now)};
    return static_cast<uint32_t>(static_cast<int>(day.year())) * 10 + (static_cast<unsigned>(day.month()) + 2) / 3;
}

/// The first payment of a season brings the charge event's gifts, told as a reward; a bag without room for them all
/// leaves them to the season's next payment, and a pet that the player has already is not given twice.
void giveSeasonGifts(Session& session) {
    Player& player = session.player();
    const uint32_t season = seasonAt(session.realm.now());
    if (player.chargeGiftSeason == season)
        return;
    std::vector<Grid> bag = player.bag;
    protocol::HortationCueNotice cue;
    for (size_t i = 0; i < kChargeGiftItems.size(); ++i) {
        const auto [itemId, count] = kChargeGiftItems[i];
        if (!addItems(session.realm.world, bag, {itemId, static_cast<uint32_t>(count)}))
            return;
        cue.reward.itemIds[i] = itemId;
        cue.reward.itemCounts[i] = static_cast<uint32_t>(count);
    }
    player.chargeGiftSeason = season;
    changeBag(session, std::move(bag));
    if (const Pet* pet = addPet(player, kChargeGiftPet))
        sendPet(session, *pet);
    session.send(cue);
}

const TopUpOffer* offerPriced(double price) {
    const auto found = std::ranges::find(kTopUpOffers, price, &TopUpOffer::price);
    return found == kTopUpOffers.end() ? nullptr : &*found;
}

/// The payment's path: the player's database id and the price. It stands for the channel operator's notice of a
/// completed payment, which no client could send to a real server.
HttpReply pay(Realm& realm, std::span<const std::string> segments) {
    int32_t dbId = 0;
    if (segments.size() != 2)
        return {400};
    const std::string& id = segments[0];
    if (std::from_chars(id.data(), id.data() + id.size(), dbId).ec != std::errc{})
        return {400};
    char* end = nullptr;
    const double price = std::strtod(segments[1].c_str(), &end);
    if (end != segments[1].c_str() + segments[1].size())
        return {400};
    Session* session = realm.findSession(Service::Community, dbId);
    return session && completePayment(*session, price) ? HttpReply{200, "ok"} : HttpReply{404};
}

} // namespace

void sendWheelPrizes(Session& session) {
    session.realm.turnDay(session.player());
    session.send(VipRotationBasicNotice{session.player().today.wheelSpins, kPrizes});
}

bool completePayment(Session& session, double price) {
    const TopUpOffer* offer = offerPriced(price);
    if (!offer)
        return false;
    Player& player = session.player();
    player.gold += offer->gold() + offer->bonusGold;
    player.cardDays = static_cast<uint16_t>(player.cardDays + offer->cardDays);
    player.vip.points += offer->vipExperience();
    player.vip.level = static_cast<uint32_t>(std::max(static_cast<int>(player.vip.level), levelOf(player.vip.points)));
    const SCommunityTimeInfo bought = toWire(session.realm.now() + kVipTimeBought);
    const SCommunityTimeInfo& expiry = player.vip.expiry;
    if (std::tie(expiry.date, expiry.time) < std::tie(bought.date, bought.time))
        player.vip.expiry = bought;
    sendTotals(session);
    session.send(VipDataUpdateNotice{player.vip});
    giveSeasonGifts(session);
    return true;
}

namespace {

const Feature kFeature("vip", [](Realm& realm) {
    realm.on(Service::Community, spin, refuseSpin);
    realm.onHttp("/pay/", pay);
});

} // namespace
} // namespace devserver
