// Vim, bought for gold and granted every half hour.
#include "data/rules/PlayerRules.h"
#include "devserver/core/Realm.h"
#include "devserver/features/Characters.h"
#include "devserver/features/Store.h"
#include "engine/base/Log.h"
#include "protocol/community/BagMessages.h"
#include "protocol/community/PlayerMessages.h"

namespace devserver {
namespace {

using namespace game::PlayerRules;
using namespace std::chrono_literals;

constexpr int32_t kFailed = 0, kNoPurchaseLeft = 2, kNotEnoughGold = 3, kVimFull = 4;
constexpr uint32_t kVimPerGrant = 5, kGrantCeiling = 200;
constexpr auto kGrantInterval = 30min;
/// The client asks by its own clock, which may be a little ahead.
constexpr auto kClockSlack = 5s;

void refuseTrade(Session& session, const ItemTradeRequest& request, int32_t result) {
    session.send(ItemTradeReply{result, request.op});
}

// Handles trades of all kinds, because they share one request type, and passes those not for vim
// on to the store. All checks come before the first change, so a refusal leaves the player as
// before.
void buyVim(Session& session, const ItemTradeRequest& request) {
    if (request.op != TradeOp::BuyVim)
        return tradeWithStore(session, request);
    Player& player = session.player();
    const int vipLevel = vipLevelAt(player, toWire(session.realm.now()));
    const int price = vimPriceInGold(player.today.vimPurchases);
    // A negative price also counts as no purchase left, which keeps it out of the subtraction
    // below.
    if (price < 0 || player.today.vimPurchases >= getVimBuyCount(vipLevel))
        return refuseTrade(session, request, kNoPurchaseLeft);
    // std::cmp_less compares the true values even if one side is signed and the other is not.
    if (std::cmp_less(player.gold, price))
        return refuseTrade(session, request, kNotEnoughGold);
    // A purchase that would not fit whole is refused rather than cut down.
    if (player.vim + kVimPerPurchase > kMaxVim)
        return refuseTrade(session, request, kVimFull);
    player.gold -= price;
    player.vim += kVimPerPurchase;
    ++player.today.vimPurchases;
    session.send(ItemTradeReply{kSuccess, request.op, player.vim, player.gold});
}

/// Grants what has fallen due since the last time. False when nothing has.
bool catchUp(Session& session) {
    Player& player = session.player();
    // Counts half hours since the clock's epoch, not since the last grant. With the slack, 29
    // minutes 56 seconds into one of them already counts as the next.
    const auto now = static_cast<uint32_t>((session.realm.now() + kClockSlack).time_since_epoch() / kGrantInterval);
    // The mark moves on even when nothing is granted, so half hours spent at the ceiling are not
    // made up later.
    const uint32_t last = std::exchange(player.lastVimGrant, now);
    // A mark of 0 means there was none yet, so the first call only sets it. Vim above the ceiling
    // must stop here, or the std::min below would lower it.
    if (last == 0 || last >= now || player.vim >= kGrantCeiling)
        return false;
    // From mark 100 to 103 at 190 vim, 15 fall due and the result is 200, not 205.
    player.vim = std::min(kGrantCeiling, player.vim + (now - last) * kVimPerGrant);
    return true;
}

// Carries the current vim even in a refusal.
void refuseGrant(Session& session, const TimeRequest& request, int32_t result) {
    session.send(TimeReply{result, request.kind, session.player().vim});
}

void grant(Session& session, const TimeRequest& request) {
    if (request.kind != TimeRequestKind::VimGrant || !catchUp(session))
        return refuseGrant(session, request, kFailed);
    session.send(TimeReply{kSuccess, request.kind, session.player().vim});
}

const Feature kFeature("vim", [](Realm& realm) {
    realm.on(Service::Community, buyVim, refuseTrade);
    realm.on(Service::Community, grant, refuseGrant);
    // Grants what fell due while the player was away, and stays silent if that was nothing.
    realm.onLogon.push_back([](Session& session) {
        if (catchUp(session))
            session.send(UpdateItemInfoNotice{.kind = UpdateItemInfoNotice::Kind::Vim, .vim = session.player().vim});
    });
});

} // namespace
} // namespace devserver
