// The money tree: shake it for what the server grants, while its rest is short enough, or cut the rest for gold.
#pragma once

#include "screens/shop/fortune/FortuneWindow.h"

namespace game {

class TextViewFT;

class MoneyTreeLayer : public FortuneWindow {
public:
    MoneyTreeLayer();

    /// The tree shakes while its rest is shorter than this.
    static bool isCoolDownOK();
    /// The rest as the window shows it.
    static std::string coolDownText();
    const MenuItem& treeButton() const { return *m_tree; }

private:
    void onEnter() override;

    void updateRemainCount();
    void updateCoolDown();

    void menu_money_tree();
    void menu_clear_cd();

    Ptr<MenuItem> m_tree;
    Ptr<TextViewFT> m_remainCaption, m_remainValue, m_remainUnit, m_coolDown;
};

} // namespace game
