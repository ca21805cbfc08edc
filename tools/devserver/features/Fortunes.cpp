/*
 * Answers three community requests that turn daily allowances into money, prestige or stones. The
 * handlers shake, worship and dig check the player's level, the day's allowance and any price
 * before they change anything, so a refusal costs nothing. They share the counters in
 * player.today, from which both the allowances and the rising prices are worked out. Replies are
 * built from the player's current state, so a handler must change the counters before it builds a
 * success reply. sendFortunes reports the same counters without a request.
 */
#include "devserver/features/Fortunes.h"

#include "data/rules/PlayerRules.h"
#include "devserver/features/Characters.h"
#include "devserver/features/PlayerSync.h"
#include "protocol/community/BagMessages.h"
#include "protocol/community/PlayerMessages.h"
#include "protocol/community/RewardMessages.h"

namespace devserver {
namespace {

using namespace game::PlayerRules;
using namespace std::chrono_literals;

// These are the lowest levels that pass: the checks refuse only a level below them.
constexpr uint32_t kTreeLevel = 17, kWorshipLevel = 24, kTreasureLevel = 26;

// The tree rests after every shake; past the blocking rest it gives nothing until the rest is shorter again.
constexpr auto kRestPerShake = 10min;
// From this VIP level on, restSeconds reports no rest and shake adds none.
constexpr int kRestlessVipLevel = 4;
constexpr int32_t kTreeLevelTooLow = -2, kTreeResting = -3, kNoRestToClear = -4, kTreeGoldShort = -5;
constexpr uint32_t kShakeMoneyPerLevel = 100, kShakeMoney = 2000, kShakePrestige = 5;

constexpr int32_t kWorshipUserError = -1, kWorshipCountLimit = -3, kWorshipGoldShort = -4;

constexpr int32_t kDigRefused = 0, kDigBagFull = 3;
constexpr uint32_t kFreeDigs = 3, kGoldDigs = 5, kVipGoldDigs = 10;
// The comparison is strict, so VIP level 2 is the first with ten gold digs.
constexpr int kMoreGoldDigsAboveVip = 1;
/// Each dig finds the next of the chipped gems, which stand four ids apart.
constexpr int32_t kFirstStone = 546, kStoneStep = 4, kStoneKinds = 13;

// The level is worked out for the realm's present time, so it can change between two calls in one
// day.
int vipLevel(const Session& session) {
    return vipLevelAt(session.player(), toWire(session.realm.now()));
}

// The subtraction is unsigned. Taking the smaller value first keeps it from wrapping: with an
// allowance of 3 after 5 shakes, the result is 3 - 3 = 0.
uint32_t shakesLeft(const Session& session) {
    const auto shakes = static_cast<uint32_t>(getMoneyTreeNormalCount(vipLevel(session)));
    return shakes - std::min(shakes, session.player().today.treeShakes);
}

uint32_t restSeconds(const Session& session) {
    if (vipLevel(session) >= kRestlessVipLevel)
        return 0;
    // treeRestsUntil is a count on the realm's clock. An end that has passed, or the 0 set by
    // clearRest, gives a negative difference, which must be cut to 0 before the cast to unsigned.
    const int64_t left = session.player().today.treeRestsUntil - session.realm.now().time_since_epoch().count();
    return static_cast<uint32_t>(std::max<int64_t>(left, 0));
}

MoneyTreeReply treeReply(const Session& session, int32_t result, MoneyTreeOp op) {
    return {.result = result,
            .op = op,
            .gold = session.player().gold,
            .shakesLeft = shakesLeft(session),
            .cooldown = restSeconds(session)};
}

void refuseTree(Session& session, const MoneyTreeRequest& request, int32_t result) {
    session.send(treeReply(session, result, request.op));
}

void shake(Session& session) {
    Player& player = session.player();
    if (player.level < kTreeLevel)
        return session.send(treeReply(session, kTreeLevelTooLow, MoneyTreeOp::Shake));
    // A rest below the blocking limit does not stop a shake, it only grows by it. Both limits give
    // the same result code, and the reply's shakesLeft and cooldown show which one applied.
    if (shakesLeft(session) == 0 || restSeconds(session) >= 60u * kMoneyTreeBlockingMinutes)
        return session.send(treeReply(session, kTreeResting, MoneyTreeOp::Shake));
    if (vipLevel(session) < kRestlessVipLevel) {
        const int64_t now = session.realm.now().time_since_epoch().count();
        // The ten minutes are added to the later of the old end and now. With 5 minutes left the
        // rest becomes 15; with none left it becomes 10, however long ago the old one ended.
        player.today.treeRestsUntil =
            std::max(player.today.treeRestsUntil, now) + std::chrono::seconds(kRestPerShake).count();
    }
    ++player.today.treeShakes;
    // Built after the count and the rest have changed, so that the reply carries their new values.
    MoneyTreeReply reply = treeReply(session, kSuccess, MoneyTreeOp::Shake);
    // At level 20 a shake yields 2000 + 100 * 20 = 4000 money.
    reply.moneyGain = kShakeMoney + kShakeMoneyPerLevel * player.level;
    reply.prestigeGain = kShakePrestige;
    player.money += reply.moneyGain;
    player.prestige += reply.prestigeGain;
    session.send(reply);
}

void clearRest(Session& session) {
    Player& player = session.player();
    // A player whose VIP level spares him the rest also gets 0 here, and so is refused rather than
    // charged.
    const uint32_t rest = restSeconds(session);
    if (rest == 0)
        return session.send(treeReply(session, kNoRestToClear, MoneyTreeOp::ClearCooldown));
    // The price follows from the seconds still left, so the rest is read once and used for both
    // the check and the price.
    const auto price = static_cast<uint32_t>(moneyTreeSkipPriceInGold(static_cast<int>(rest)));
    if (player.gold < price)
        return session.send(treeReply(session, kTreeGoldShort, MoneyTreeOp::ClearCooldown));
    player.gold -= price;
    player.today.treeRestsUntil = 0;
    session.send(treeReply(session, kSuccess, MoneyTreeOp::ClearCooldown));
}

// Every operation other than ClearCooldown counts as a shake.
void tendTree(Session& session, const MoneyTreeRequest& request) {
    if (request.op == MoneyTreeOp::ClearCooldown)
        return clearRest(session);
    shake(session);
}

AlchemyReply worshipReply(const Session& session, int32_t result) {
    const Player& player = session.player();
    return {result, player.money, player.gold, player.today.worships};
}

void refuseWorship(Session& session, const AlchemyRequest&, int32_t result) {
    session.send(worshipReply(session, result));
}

void worship(Session& session, const AlchemyRequest&) {
    Player& player = session.player();
    if (player.level < kWorshipLevel)
        return session.send(worshipReply(session, kWorshipUserError));
    // The std:: comparison goes by value even when the two sides differ in signedness.
    if (std::cmp_greater_equal(player.today.worships, getUseWealthCount(vipLevel(session))))
        return session.send(worshipReply(session, kWorshipCountLimit));
    // The price depends on the worships already made today, so it is read before the count goes
    // up.
    const auto price = static_cast<uint32_t>(worshipPriceInGold(player.today.worships));
    if (player.gold < price)
        return session.send(worshipReply(session, kWorshipGoldShort));
    player.gold -= price;
    player.money += static_cast<uint32_t>(worshipMoney(static_cast<int>(player.level)));
    ++player.today.worships;
    session.send(worshipReply(session, kSuccess));
}

// A stone of 0 means that none was found, as in refusals and in the report from sendFortunes.
TreasureHuntReply digReply(const Session& session, int32_t result, int32_t stone = 0) {
    const DailyCounts& today = session.player().today;
    return {result, today.silverDigs, today.goldDigs, stone};
}

void refuseDig(Session& session, const TreasureHuntRequest&, int32_t result) {
    session.send(digReply(session, result));
}

// The next gold dig costs 2, then 4, then 6 and so on. The price must be read before goldDigs is
// raised, or the player pays for the dig after.
uint32_t goldDigPrice(const Player& player) {
    return (player.today.goldDigs + 1) * 2;
}

/// Why the dig is refused, if it is.
std::optional<int32_t> digRefusal(const Session& session, Shovel shovel) {
    const Player& player = session.player();
    if (player.level < kTreasureLevel)
        return kDigRefused;
    // Silver digs are free, so the daily count is their only limit besides the level.
    if (shovel == Shovel::Silver)
        return player.today.silverDigs < kFreeDigs ? std::nullopt : std::optional(kDigRefused);
    const uint32_t limit = player.vip.level > kMoreGoldDigsAboveVip ? kVipGoldDigs : kGoldDigs;
    // A shovel value that is neither Silver nor Gold is refused here too.
    if (shovel != Shovel::Gold || player.today.goldDigs >= limit || player.gold < goldDigPrice(player))
        return kDigRefused;
    return std::nullopt;
}

void dig(Session& session, const TreasureHuntRequest& request) {
    if (const auto refusal = digRefusal(session, request.shovel))
        return refuseDig(session, request, *refusal);
    Player& player = session.player();
    DailyCounts& today = player.today;
    // Silver and gold digs advance one sequence: no digs so far gives 546, one gives 550, twelve
    // give 594, and thirteen start again at 546. The counters must still be those from before this
    // dig.
    const int32_t stone =
        kFirstStone + kStoneStep * static_cast<int32_t>((today.silverDigs + today.goldDigs) % kStoneKinds);
    std::vector<Grid> bag = player.bag;
    // The stone is tried in a copy of the bag before payment, so a full bag uses up neither gold
    // nor a dig.
    if (!addItems(session.realm.world, bag, {stone, 1}))
        return refuseDig(session, request, kDigBagFull);
    if (request.shovel == Shovel::Gold) {
        player.gold -= goldDigPrice(player);
        ++today.goldDigs;
    } else {
        ++today.silverDigs;
    }
    session.send(digReply(session, kSuccess, stone));
    changeBag(session, std::move(bag));
    sendTotals(session);
    SCommunityHortationCue found;
    found.itemIds[0] = stone;
    found.itemCounts[0] = 1;
    session.send(HortationCueNotice{found});
}

const Feature kFeature("fortunes", [](Realm& realm) {
    realm.on(Service::Community, tendTree, refuseTree);
    realm.on(Service::Community, worship, refuseWorship);
    realm.on(Service::Community, dig, refuseDig);
});

} // namespace

void sendFortunes(Session& session) {
    const Player& player = session.player();
    session.send(GardenInfoNotice{player.today.worships, shakesLeft(session), restSeconds(session)});
    // The treasure hunt's counts go out as an ordinary dig reply, with success and no stone.
    session.send(digReply(session, kSuccess));
}

} // namespace devserver
