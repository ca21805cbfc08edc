/*
 * Queues the VIP toasts and keeps the little state that stops them from repeating. The expiry
 * toast shows once, until an announced new level arms it again. A card purchase runs from buyCard
 * to showVIPBuyCardTip, with the card remembered in between because the reply's handler is given
 * only a result.
 */
#include "features/shop/VIPTips.h"

#include "app/Notify.h"
#include "app/text/Text.h"
#include "data/rules/Lookup.h"
#include "engine/base/Notifications.h"
#include "features/hub/NetHub.h"
#include "features/shop/VIPController.h"
#include "ui/GlobalUIController.h"

namespace game {

VIPTips& VIPTips::sharedVIPTips() {
    static VIPTips tips;
    return tips;
}

void VIPTips::postVIPMarks() {
    post(notify::kUpdateVipSymbolAtPlayerHead);
    post(notify::kUpdateVipSymbolAtHeadPortrait);
    post(notify::kUpdateVipRotationNumbers);
}

void VIPTips::showVIPTimeOverTip() {
    if (m_timeOverShown || !VIPController::isVIPOutOfTime())
        return;
    showVIPTimeOverTipWithoutJudge();
    // Without this flag the toast would come back at every step of the clock.
    m_timeOverShown = true;
    postVIPMarks();
    post(notify::kUpdateWealthUi);
}

void VIPTips::showVIPTimeOverTipWithoutJudge() {
    globalUi().queueToast(text("VIP_timeOverTip"_key), ToastKind::Failure);
}

void VIPTips::showVIPHourExperienceTip() {
    const bool permanent = VIPController::isPermanentVIP();
    globalUi().queueToast(text(permanent ? "VIP_houreExperienceTip_Permanent"_key : "VIP_houreExperienceTip"_key),
                          ToastKind::Success);
}

void VIPTips::showVIPSpecifiedTip(int level, TextKey key) {
    globalUi().queueToast(level > 0 ? formatText(key, level) : formatText(key), ToastKind::Failure);
}

void VIPTips::showVIPUpgradeTip(int newLevel) {
    // With a known level of 0, a first level of 3 is noted silently; a later 4 is toasted. An
    // expired VIP's new level is noted without a toast as well.
    if (m_knownLevel > 0 && !VIPController::isVIPOutOfTime()) {
        globalUi().queueToast(formatText("VIP_upgradeTip"_key, newLevel), ToastKind::Success);
        m_timeOverShown = false;
    }
    m_knownLevel = newLevel;
}

void VIPTips::buyCard(int cardItemId) {
    NetHub::vipBuyCard_Request(cardItemId);
    m_pendingCard = cardItemId;
}

int VIPTips::transformVIPCardToDay() const {
    // The cards' ids follow one another, so 692, 693 and 694 give the indexes 0, 1 and 2. With no
    // card pending the index is negative and the result 0.
    return valueAt(std::array{30, 90, 180}, int64_t{m_pendingCard} - kMonthCard);
}

void VIPTips::showVIPBuyCardTip(int result) {
    // Read before the card is forgotten, or the days would always be 0.
    const int days = transformVIPCardToDay();
    m_pendingCard = 0;
    if (result < protocol::kSuccess)
        return globalUi().queueToast(text("VIP_buyCardFailTip"_key), ToastKind::Failure);
    // A success without a remembered card has no days to name, so it stays silent.
    if (days == 0)
        return;
    const bool permanent = VIPController::isPermanentVIP();
    globalUi().queueToast(
        formatText(permanent ? "VIPPermanent_buyCardSuccessTip"_key : "VIP_buyCardSuccessTip"_key, days),
        ToastKind::Success);
}

} // namespace game
