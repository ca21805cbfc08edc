/*
 * Answers questions about the player's VIP standing and keeps the wheel's state. While
 * canUpdateData is down, an offer to open a box is held, and releaseHeldOpenBox posts it later.
 * ServerSyncronize passes the clock's steps on to the expiry toast and the daily events' mark.
 */
#include "features/shop/VIPController.h"

#include "app/Notify.h"
#include "data/player/GamePlayNetController.h"
#include "data/rules/Lookup.h"
#include "data/rules/VipTables.h"
#include "features/hub/NetHub.h"
#include "features/shop/DailyActivityController.h"
#include "features/shop/VIPTips.h"
#include "net/time/GameClock.h"

namespace game {
namespace {

// An expiry date must be greater than this to count as permanent; an equal one does not.
constexpr uint32_t kLastTimedDate = 20380117;

} // namespace

void VIPController::offerToOpenBox(const OpenBoxOffer& offer) {
    if (canUpdateData)
        post(notify::kShowOpenBox, offer);
    else
        m_heldOpenBox = offer;
}

void VIPController::releaseHeldOpenBox() {
    // The exchange empties the place before posting, so an offer goes out once and a repeated call
    // posts nothing.
    if (const auto held = std::exchange(m_heldOpenBox, std::nullopt))
        post(notify::kShowOpenBox, *held);
}

void VIPController::clear() {
    // Copied out first, as the assignment below resets every field, a held offer included.
    const uint32_t used = rotationUsed;
    *this = {};
    rotationUsed = used;
}

VIPController& VIPController::sharedVIPController() {
    static VIPController controller;
    return controller;
}

protocol::SCommunityTimeInfo VIPController::serverTime() {
    return CGameClock::sharedGameClock().timeInfo();
}

void VIPController::ServerSyncronize() const {
    if (!ready)
        return;
    VIPTips::sharedVIPTips().showVIPTimeOverTip();
    DailyActivityController::sharedDailyActivityController().updateNotifyMark();
}

bool VIPController::isVIPOutOfTime() {
    return playerState().isVipOutOfTime();
}

bool VIPController::hasEnoughVIPLevel(int level) {
    return static_cast<int>(playerState().vip.level) >= level && !isVIPOutOfTime();
}

bool VIPController::isPermanentVIP() {
    return playerState().vip.expiry.date > kLastTimedDate;
}

int VIPController::getRotationCost(int vipLevel) const {
    return VipTables::spinCost(vipLevel, rotationUsed);
}

int VIPController::getRotationFreeTimes(int vipLevel) const {
    if (vipLevel < 1)
        return -1;
    // The 64-bit difference can go below zero, where an unsigned one would wrap: 3 free spins less
    // 5 used is -2, shown as 0.
    return static_cast<int>(std::max<int64_t>(0, int64_t{VipTables::freeSpins(vipLevel)} - rotationUsed));
}

VipAward VIPController::getRotationAwardByIndex(int index) const {
    return valueAt(awards, index);
}

// True means only that the request went out, not that a prize is known.
bool VIPController::sendRotateRequest() {
    return NetHub::VipRotation_Result_Request() == 0;
}

} // namespace game
