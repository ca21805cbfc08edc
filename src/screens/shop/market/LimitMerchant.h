// The limited merchant: ten commodities for gold while its sale lasts, with the count-down to its next restock.
#pragma once

#include "screens/shop/market/BlackMarket.h"

namespace game {

/// The content of the activity window's merchant tab, shown while the sale lasts. The window's own controls answer
/// first; the merchant swallows what they leave.
class LimitMerchant final : public BlackMarket {
public:
    LimitMerchant();

private:
    void onEnter() override;
    void onExit() override;
    void updateCommodity();
    void updateCountDown();

    MerchantCountdown m_left;
};

} // namespace game
