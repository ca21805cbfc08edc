// The black market: two shelves of five commodities, the count-down to the next restock and a restock for gold.
#pragma once

#include "features/shop/BlackMarketController.h"
#include "ui/Panel.h"
#include "ui/widgets/SlotNode.h"

namespace game {

class TextViewFT;

/// Pushed as a scene of its own; it pops that scene when it closes. The limited merchant shows its own shelf the same
/// way, without the screen around it.
class BlackMarket : public ui::Panel, protected SlotNodeListener {
public:
    BlackMarket();
    ~BlackMarket() override;

    /// The tags inside a row, for commodity i (0 to 9): the row of commodity i holds them all.
    enum Tag { kSlotTag = 1, kNameTag = 60, kPriceIconTag = 100, kPriceTag = 140, kBuyTag = 180 };
    static constexpr int kNewBadgeTag = 200, kCountDownTag = 0;

    /// The row that holds commodity i.
    Node& rowOf(int index) const { return index < kPerRow ? *m_top : *m_bottom; }

protected:
    static constexpr int kPerRow = 5;

    /// The panel with both shelves of the shop, and `caption` before the count-down under them.
    BlackMarket(Shop shop, int touchPriority, TextKey caption);

    void updateCommodities();
    TextViewFT& countDown() const;
    void onEnter() override;
    void onExit() override;

    const Shop m_shop;

private:
    void buildShelves(TextKey caption);
    void initShelf();
    void close() override;
    void updateCommoditiesPrice(PriceType type, uint32_t price, int index);
    void updateBuyButton(const Commodity& commodity, int index);
    void updateCountDown();

    void menuBuy(int index);
    void menu_GoldRefurbish();

    void SlotNode_TouchBegin(SlotNode& slot, const Touch& touch) override;
    void SlotNode_TouchMoved(SlotNode& slot, const Touch& touch) override;
    void SlotNode_TouchEnded(SlotNode& slot, const Touch& touch) override;
    void SlotNode_TouchCancelled(SlotNode& slot, const Touch& touch) override;

    Ptr<Node> m_top, m_bottom;
};

} // namespace game
