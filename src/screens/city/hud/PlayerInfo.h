// The block at the HUD's top-left corner: who the player is and what they own.
#pragma once

#include "screens/city/hud/HudIcon.h"

namespace engine {
class NineSlice;
}

namespace game {

class PlayerInfo final : public Node {
public:
    explicit PlayerInfo(IconFactory makeIcon);

    void SetHeadIconByFrameName(std::string_view frame);
    void SetNickName(std::string_view name);
    void SetLevel(uint32_t level);
    // With a rise the figure counts up to its value. Without one, a count-up in progress ends on the new value.
    void SetMomey(uint32_t value, uint32_t rise);
    void SetGold(uint32_t value, int64_t rise);
    void SetVim(uint32_t vim, uint32_t second, int vimRise, int secondRise);
    void SetFight(uint32_t power);
    /// 0 changes nothing.
    void SetCardDays(uint32_t days);
    void updateVIPSymbol();

private:
    /// A figure on its way to a value.
    struct Counter {
        int64_t shown = 0, target = 0;
        int step = 1;

        void start(int64_t rise, int stepPerTick);
        /// True once it has arrived.
        bool advance();
    };

    void buildIdentity();
    void buildCurrencies();
    void buildVim();
    void buildButtons();
    Ptr<TextViewFT> addFigure(Vec2 left, int fontSize, Color color = kWhite);
    void showMoney();
    void showGold();
    void showVim();

    IconFactory m_makeIcon;
    Ptr<Menu> m_menu;
    Ptr<HudIcon> m_portrait;
    Ptr<TextViewFT> m_name, m_level, m_moneyLabel, m_goldLabel, m_vimLabel, m_fight, m_cardDays;
    Ptr<Sprite> m_moneyIcon, m_goldIcon, m_vimIcon, m_vipMark;
    Ptr<NineSlice> m_vimBar;
    Counter m_money, m_gold, m_vim, m_secondVim;
};

} // namespace game
