/*
 * Runs what depends on passing time rather than on a reply: sitting down when idle, the
 * half-hourly vim request, the peach event, the online award countdown and the connection dialogs.
 * start() comes first and fixes the half hour from which tick() counts. Each tick reads the clock
 * once and passes that moment on. Requests to the community server wait until it is connected.
 */
#include "replies/hub/TimedEvents.h"

#include "app/Notify.h"
#include "data/player/GamePlayNetController.h"
#include "data/rules/PeachRules.h"
#include "features/battle/BattleController.h"
#include "features/city/FunctionHelper.h"
#include "features/hub/NotifyObjects.h"
#include "features/shop/PeachController.h"
#include "features/shop/VIPController.h"
#include "net/NetWorkGloble.h"
#include "net/time/GameClock.h"
#include "protocol/community/CityMessages.h"
#include "protocol/community/PlayerMessages.h"
#include "ui/GlobalUIController.h"

namespace game {
namespace {

constexpr int kFirstSittingLevel = 31;
constexpr float kIdleMillisecondsToSit = 180'000, kSitPollMilliseconds = 15'000;

CNetTransForCommunityServer& community() {
    return CNetWorkGloble::sharedNetWork().community;
}

// Numbers the half hours within a month so that two moments can be compared. Day 3 at 14:45 gives
// (3 * 24 + 14) * 2 + 1 = 173, and 15:00 gives 174.
int halfHourOfMonth(const CalendarTime& time) {
    return (time.day * 24 + time.hour) * 2 + time.minute / 30;
}

void showConnectionDialogs() {
    auto& network = CNetWorkGloble::sharedNetWork();
    // Returning before the exchange keeps an account error pending until the game is in front
    // again.
    if (network.inBackground)
        return;
    // Reading and clearing in one step shows the dialog once per error.
    if (network.accountError.exchange(false))
        globalUi().showDefaultOKDialogByConfigTxt_OnGlobalDialogNode("accounterror"_key, dialogId::kMessage);
    if (network.isConnectionLost())
        globalUi().showDefaultOKDialogByConfigTxt_OnGlobalDialogNode("commonMessageReconnectCommonServer"_key,
                                                                     dialogId::kReconnect);
}

void sitWhenIdle(float milliseconds) {
    IdleState& idle = playerState().idle;
    if (battleController().worldBoss.autoBattle || idle.inBattle || idle.sitRefused ||
        playerState().getMainPlayerLevel() < kFirstSittingLevel)
        return;
    if (!idle.sitRequested) {
        idle.idleMilliseconds += milliseconds;
        // The time goes on adding up without a connection, so a player idle for over three minutes
        // sits as soon as there is one. sitRequested then keeps later ticks from asking again.
        if (idle.idleMilliseconds >= kIdleMillisecondsToSit && community().IsConnecting()) {
            community().Msg_CTOS_Sit(protocol::SitKind::SitDown);
            idle.sitRequested = true;
        }
    } else if (idle.seated) {
        idle.sitPollMilliseconds += milliseconds;
        if (idle.sitPollMilliseconds >= kSitPollMilliseconds && community().IsConnecting()) {
            community().Msg_CTOS_Ask_Info(protocol::AskInfoKind::SitExperience);
            // Starts again from zero instead of subtracting the interval, so after a minute
            // offline one request goes out, not four.
            idle.sitPollMilliseconds = 0;
        }
    }
}

void showPeachInItsHours(int hour) {
    if (!FunctionHelper::is_can_active_function(FunctionId::Peach))
        return;
    const bool due = PeachRules::isOpenAt(hour);
    // Stores the new state and compares it with the old, so a notice goes out at the change and
    // not on each tick.
    if (std::exchange(PeachController::getInstance().eventHour, due) != due)
        post(due ? notify::kShowPeach : notify::kHidePeach);
}

void countDownOnlineAward(float dt) {
    float& seconds = playerState().onlineAwardCountdown;
    if (seconds <= 0)
        return;
    // Clamped at zero: with 0.5 left and a step of 0.6 the award becomes ready on this tick, and
    // the test above ends later ones.
    seconds = std::max(seconds - dt, 0.f);
    if (seconds > 0)
        post(notify::kUpdateOnlineAwardTime);
    else
        post(notify::kChangeOnlineButton, IntPayload(kOnlineAwardReady));
}

} // namespace

void TimedEvents::start() {
    // Counts the current half hour as settled, so a start at 14:45 asks for vim no earlier than
    // 15:00.
    m_settledHalfHour = halfHourOfMonth(CGameClock::sharedGameClock().now());
    VIPController::sharedVIPController().ServerSyncronize();
}

void TimedEvents::tick(std::chrono::milliseconds elapsed, float dt) {
    const CalendarTime now = CGameClock::sharedGameClock().now();
    VIPController::sharedVIPController().ServerSyncronize();
    // These three wait for the player to be in a city; the steps below also run before that.
    if (playerState().idle.cityEntered) {
        sitWhenIdle(static_cast<float>(elapsed.count()));
        askForVimGrant(now);
        showPeachInItsHours(now.hour);
    }
    showConnectionDialogs();
    battleController().tick(dt, now);
    countDownOnlineAward(dt);
}

void TimedEvents::askForVimGrant(const CalendarTime& now) {
    if (halfHourOfMonth(now) == m_settledHalfHour || !community().IsConnecting())
        return;
    // Settled only when the request is really sent. A half hour that begins offline is asked for
    // after reconnecting, and several missed ones lead to a single request.
    m_settledHalfHour = halfHourOfMonth(now);
    community().Msg_CTOS_TimeRequest(protocol::TimeRequestKind::VimGrant);
}

} // namespace game
