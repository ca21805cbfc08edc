// The store: the goods of one trade list in pages on the left, the bag on the right, and trade by dragging across.
#pragma once

#include "app/files/SheetHandle.h"
#include "data/adapters/PropsAdapter.h"
#include "features/hub/ReplyObjects.h"
#include "screens/items/bag/PropsBagModes.h"
#include "ui/Panel.h"
#include "ui/widgets/SingleDisplayView.h"

namespace game {

class TextViewFT;

/// Lies over the character window, which adds it; it removes itself when it closes. Nothing changes on screen before
/// the server's answer.
class StoreTradeLayer final : public ui::Panel,
                              private SingleDisplayViewListener,
                              private PropsBagListener,
                              private PropsBagGuide,
                              private SlotNodeListener {
public:
    enum class Mode { Buy = 2, Buyback = 3 };
    /// Both the tag and the z order.
    enum Child {
        kBackground = 0,
        kPanels = 1,
        kMoneyIcon = 2,
        kMoneyLabel = 3,
        kGoodsView = 4,
        kBag = 6,
        kPageDots = 7,
        kPageMarker = 8,
        kTradeSlots = 9,
        kGuideContainer = 1000
    };

    /// Null without a trade list of that id.
    static Ptr<StoreTradeLayer> create(int storeId, int touchPriority);
    StoreTradeLayer(const SNPCTradeData& list, int touchPriority);

    Mode mode() const { return m_mode; }
    PropsBagModeBag* GetPropsBag() const { return childByTag<PropsBagModeBag>(kBag); }
    Node& GetTradeSlotContainer() const { return *childByTag(kTradeSlots); }
    /// The trade slot over position 0 to 7 of the page shown.
    SlotNode* tradeSlot(int position) const { return GetTradeSlotContainer().childByTag<SlotNode>(position); }

private:
    void initBG();
    void initMoney();
    void initMenu();
    void initPage();
    void initBag();
    void initTradeSlot();

    void onEnter() override;
    void onEnterTransitionFinished() override;
    void close() override;

    void UpdateMoney(bool blink);
    void BuyProps(const PropsAdapter* good);
    void ShowDialog_SellConfirm(SlotNode& slot);
    void sell(const Weak<SlotNode>& slot);
    void menu_type(Mode mode);
    void update_menu_type_state();
    /// The goods of the mode afresh, from the first page.
    void reloadGoods();
    void notify_svr_rsp_item_trade_result(const MsgRspObject_ITEM_TRADE_RESULT& trade);

    void ReloadTradeView();
    void RemoveTradeView();
    Ptr<TableCell> cellAtPage(TableView& table, int page) const;
    void RefreshPage();
    void SwitchPage(int page);
    void SyncTradeSlotNodePosition();
    void SyncTradeSlotNodeData(int page);
    void SetTradeSlotNodeVisible(bool visible);
    void CleanTradeSlotNode();

    void SingleDisplayView_SwitchPage(SingleDisplayView& view) override;
    bool SingleDisplayView_TouchBegin(SingleDisplayView& view, const Touch& touch) override;
    void SingleDisplayView_TouchEnded(SingleDisplayView& view, const Touch& touch) override;

    bool PropsBagListener_SlotNode_TouchBegin(PropsBagLayer& panel, SlotNode& slot, const Touch& touch) override;
    bool PropsBagListener_SlotNode_TouchDouble(PropsBagLayer& panel, SlotNode& slot, const Touch& touch) override;
    bool PropsBagListener_SlotNode_TouchEnded(PropsBagLayer& panel, SlotNode& slot, const Touch& touch) override;

    Node* PropsBagGuide_GetItemContainerNode(PropsBagLayer& panel, int item) override;
    int PropsBagGuide_GetItemTag(PropsBagLayer& panel, int item) override;
    void PropsBagGuide_RemoveItem(PropsBagLayer& panel, int item) override;

    void SlotNode_TouchBegin(SlotNode& slot, const Touch& touch) override;
    void SlotNode_TouchDouble(SlotNode& slot, const Touch& touch) override;
    void SlotNode_TouchMoved(SlotNode& slot, const Touch& touch) override;
    void SlotNode_TouchEnded(SlotNode& slot, const Touch& touch) override;
    void SlotNode_TouchCancelled(SlotNode& slot, const Touch& touch) override;

    SheetHandle m_sheet{"texture/package/store.plist"};
    const SNPCTradeData& m_list;
    std::vector<Ptr<PropsAdapter>> m_goods;
    Mode m_mode = Mode::Buy;
};

} // namespace game
