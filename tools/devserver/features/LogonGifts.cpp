// The logon gift: money on each of five logon days in a row, taken once a day.
#include "data/rules/DailyRewardRules.h"
#include "devserver/features/PlayerSync.h"
#include "protocol/community/RewardMessages.h"

namespace devserver {
namespace {

using game::DailyRewardRules::kLogonGiftDays;
using game::DailyRewardRules::kLogonGiftMoney;

constexpr int32_t kInvalidGift = -3, kNotToday = -4, kAlreadyReceived = -5;
constexpr uint32_t kMoneyUnit = 10000;

// Whole days since the clock's epoch, so that yesterday is always today - 1, across months and
// years too.
int32_t dayOf(Time time) {
    return static_cast<int32_t>(floor<std::chrono::days>(time).time_since_epoch().count());
}

/// A day in a row adds one; a missed day, or a day after the fifth, starts afresh.
void countLogonDay(LogonGifts& gifts, int32_t today) {
    // A second call on the same day changes nothing, which lets both the logon hook and claim make
    // it.
    if (gifts.lastDay == today)
        return;
    if (gifts.lastDay == today - 1 && gifts.days > 0 && gifts.days < kLogonGiftDays)
        ++gifts.days;
    else
        gifts = {.days = 1};
    // Set last, because starting afresh replaces the whole record, lastDay and the received bits
    // included.
    gifts.lastDay = today;
}

void sendLogonGifts(Session& session, int32_t result) {
    const LogonGifts& gifts = session.player().logonGifts;
    session.send(UpdateLogonDataNotice{result, {toWire(session.realm.now()), gifts.days, gifts.receivedBits}});
}

void claim(Session& session, const LogonHortationRequest& request) {
    Player& player = session.player();
    // Counted again here for a player who has stayed online past midnight.
    countLogonDay(player.logonGifts, dayOf(session.realm.now()));
    LogonGifts& gifts = player.logonGifts;
    // This bound must be checked before day serves as a shift and as an array index.
    if (request.day >= kLogonGiftDays)
        return sendLogonGifts(session, kInvalidGift);
    // The request counts days from 0: on the third day in a row only day 2 can be claimed, and a
    // gift left on an earlier day is lost.
    if (request.day + 1 != gifts.days)
        return sendLogonGifts(session, kNotToday);
    if (gifts.receivedBits >> request.day & 1)
        return sendLogonGifts(session, kAlreadyReceived);
    gifts.receivedBits |= 1u << request.day;
    // The table holds tens of thousands, so an entry of 2 would pay 20000.
    const auto money = static_cast<uint32_t>(kLogonGiftMoney[request.day] * kMoneyUnit);
    player.money += money;
    sendLogonGifts(session, kSuccess);
    sendTotals(session);
    session.send(HortationCueNotice{{.money = money}});
}

const Feature kFeature("logon gifts", [](Realm& realm) {
    realm.on(Service::Community, claim,
             [](Session& session, const LogonHortationRequest&, int32_t result) { sendLogonGifts(session, result); });
    realm.onLogon.push_back([](Session& session) {
        countLogonDay(session.player().logonGifts, dayOf(session.realm.now()));
        sendLogonGifts(session, kSuccess);
    });
});

} // namespace
} // namespace devserver
