// Worship for money: the gold that the next offering costs, the money that it brings, and the button that makes it.
#pragma once

#include "screens/shop/fortune/FortuneWindow.h"

namespace game {

class TextViewFT;

class WealthLayer : public FortuneWindow {
public:
    WealthLayer();

private:
    void onEnter() override;

    void updateGoldAndMoney();
    void menu_worship();

    Ptr<TextViewFT> m_price, m_gain;
    Ptr<Sprite> m_goldIcon, m_moneyIcon;
};

} // namespace game
