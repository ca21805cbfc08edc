// The top-up shop: packs of gold and day cards, each bought through the channel operator's payment.
#pragma once

#include "app/Prelude.h"
#include "engine/widgets/TableView.h"
#include "ui/Panel.h"
#include "ui/widgets/SlotNode.h"

namespace game {

class GoldCharge final : public ui::Panel, private SlotNodeListener {
public:
    static constexpr int kOffers = 10, kFirstCard = 8;

    GoldCharge();

    /// The text that a buy button shows for an offer's price.
    static std::string priceText(double price);
    /// What the caption above an offer's picture says.
    static std::string captionText(int offer);
    /// The bonus line on an offer's picture; empty without a bonus.
    static std::string bonusText(int offer);
    /// The buy button of an offer, while its page is in view.
    MenuItem* buyButton(int offer) const;
    /// The slot of an offer's picture, while its page is in view.
    SlotNode* offerSlot(int offer) const;

private:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onEnter() override;

    Ptr<TableCell> initGoldGoods(TableView& table, int page);
    Ptr<MenuItem> makeBuyButton(int offer, bool enabled);
    void buyGold(int offer);
    /// The buy buttons hold from a press until the money reply or the servers' reply time, so that a double tap pays
    /// once. A cancelled payment brings no reply, so the time runs out in silence.
    void holdForPayment();
    void releaseButtons();
    Menu* buyButtons() const;
    void UpdateButton();

    void SlotNode_TouchBegin(SlotNode& slot, const Touch&) override;
    void SlotNode_TouchEnded(SlotNode& slot, const Touch&) override { slot.SwitchHighLight(false); }
    void SlotNode_TouchMoved(SlotNode& slot, const Touch&) override { slot.SwitchHighLight(false); }
    void SlotNode_TouchCancelled(SlotNode& slot, const Touch&) override { slot.SwitchHighLight(false); }

    Ptr<TableView> m_table;
    Rect m_touchArea;
    int m_page = 0;
    Vec2 m_startOffset, m_startTouch;
    bool m_dragging = false, m_paying = false;
    std::array<Weak<MenuItem>, 2> m_cardButtons;
};

} // namespace game
