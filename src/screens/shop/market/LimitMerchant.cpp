#include "screens/shop/market/LimitMerchant.h"

#include "app/Notify.h"
#include "ui/TouchPriorities.h"
#include "ui/text/TextViewFT.h"

namespace game {

LimitMerchant::LimitMerchant()
    : BlackMarket(Shop::LimitMerchant, TouchPriority::kLimitMerchant, "Cmn_Limit_Merchant_RestTime"_key) {
    updateCommodity();
}

// Unlike the black market, it leaves the find-way marker alone: the activity window sees to it.
void LimitMerchant::onEnter() {
    Panel::onEnter();
    listenOnStage(notify::kUpdateLimitMerchantCommodity, [this] { updateCommodity(); });
    updateCountDown();
    schedule("countDown", 1.0f, [this](float) { updateCountDown(); });
}

void LimitMerchant::onExit() {
    Panel::onExit();
}

void LimitMerchant::updateCommodity() {
    m_left = BlackMarketController::sharedBlackMarketController().getNextRefreshTimeOfLimitMerchant();
    updateCommodities();
}

// While the new list is on its way, it is asked for again every second.
void LimitMerchant::updateCountDown() {
    auto& [hours, minutes, seconds, periods] = m_left;
    if (hours == 0 && minutes == 0 && seconds == 0) {
        BlackMarketController::requestLimitMerchant();
        return;
    }
    if (hours < 0)
        return;
    countDown().ChangeText(format("%02d:%02d:%02d", hours, minutes, seconds));
    if (--seconds >= 0)
        return;
    seconds = 59;
    if (--minutes >= 0)
        return;
    minutes = 59;
    --hours;
}

} // namespace game
