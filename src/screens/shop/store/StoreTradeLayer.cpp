/*
 * Lets the player trade with one shop: pages of goods on the left, the bag on the right, and a
 * switch between buying and buying back. The mode decides what fills m_goods, and from that list
 * come the drawn pages, the page dots and the trade slots laid over the page shown. Dragging an
 * item to the other side or tapping it twice starts a trade, which goes out as a request through
 * NetHub. Money, bag and goods are not changed on sending; they are refreshed when a successful
 * trade result arrives.
 */
#include "screens/shop/store/StoreTradeLayer.h"

#include "app/Notify.h"
#include "app/util/MathUtil.h"
#include "data/DataTools.h"
#include "data/items/ItemBags.h"
#include "data/player/GamePlayNetController.h"
#include "features/hub/NetHub.h"
#include "features/hub/ReplyObjects.h"
#include "features/shop/StoreGoods.h"
#include "protocol/community/BagMessages.h"
#include "screens/items/nodes/PropsDataNode.h"
#include "ui/GlobalUIController.h"
#include "ui/dialogs/DialogUtil.h"
#include "ui/images/Icons.h"
#include "ui/images/ImageResource.h"
#include "ui/text/TextViewFT.h"

namespace game {
namespace {

using StoreGoods::kPerPage;

constexpr Size kPageSize{350, 360}, kBagSize{380, 350}, kSellDialogSize{430, 200};
/// The middle of the goods side.
constexpr float kGoodsX = kDesignSize.width * 0.25f + 5;
constexpr int kSellDialog = -20000;
constexpr int kCaptionSize = 18, kQuestionSize = 22, kNameSize = 18, kPriceSize = 16, kCountSize = 18;

// A page: two columns of four goods, each an icon with its name and price beside it.
constexpr Size kBox{167, 70};
// Art of kIconArt is scaled down to kIconSide, a factor of about 0.95. The steps are the box's
// size plus a gap of 6 across and 2 down.
constexpr float kIconSide = 74, kIconArt = 78, kColumnStep = 173, kRowStep = 72;
constexpr float kDotStep = 20, kDotsY = 30;
/// Items lifted above the other side while they are dragged.
constexpr int kBelow = 100, kAbove = 101;

enum Button { kClose = 0, kArrange = 1 };

void noteInput() {
    playerState().idle.noteInput();
}

void refuse(TextKey reason) {
    globalUi().showSimpleTextToastByConfigTxt(reason, kRed);
}

/// The centre of a good's icon within its page.
Vec2 iconCentre(int position) {
    // The lowest bit picks the column and the rest the row, counted from the top. Position 5 is
    // column 1, row 2: the box's centre is at 261.5, 171, and the icon at its left end is centred
    // at 215, 171.
    const float x = kBox.width / 2 + 5 + static_cast<float>(position & 1) * kColumnStep;
    const float y = kPageSize.height - kBox.height / 2 - 10 - static_cast<float>(position >> 1) * kRowStep;
    return {x - kBox.width / 2 + kIconSide / 2, y};
}

// Used for the page view and for the slots above it, so that both move together if it changes.
Vec2 goodsViewCentre() {
    return {kGoodsX, 195};
}

// Null for an empty slot, for an item that holds no PropsAdapter and for one whose data is not
// available, so callers need just one check.
const PropsAdapter* goodOf(const SlotNode& slot) {
    const DataNode* item = slot.GetBindedDataNode();
    const auto* good = item ? item->GetDataObjectAs<PropsAdapter>() : nullptr;
    return good && good->isDataInforAvailable() ? good : nullptr;
}

// Gives the node and not its data, because a drop is judged by where the node is on the screen.
PropsDataNode* bagItemOf(const SlotNode& slot) {
    auto* item = dynamic_cast<PropsDataNode*>(slot.GetBindedDataNode());
    return item && item->IsDataObjectAvailable() ? item : nullptr;
}

// Undoes what a touch or drag did to the slot. The item stays bound, so it can still be bought or
// sold afterwards.
void putBack(SlotNode& slot) {
    slot.SwitchHighLight(false);
    slot.ResetDataNodeToOriginPosition();
    slot.ResetZorderToBottomInParent();
    if (DataNode* item = slot.GetBindedDataNode())
        item->CloseDetailInfor();
}

// Judged by the item's own origin in world coordinates, not by the finger. An item exactly on the
// middle line counts as being on the goods' side.
bool onGoodsSide(const Node& item) {
    return item.toWorld({}).x <= kDesignSize.width / 2;
}

} // namespace

// Null when there is no trade data for this store, so the caller must check before showing the
// layer.
Ptr<StoreTradeLayer> StoreTradeLayer::create(int storeId, int touchPriority) {
    const SNPCTradeData* list = DataTools::getInstance().getTradeData(storeId);
    return list ? make<StoreTradeLayer>(*list, touchPriority) : nullptr;
}

// Many of the parts use one enum value both as z-order and as tag. The goods and the money are
// left blank here and are filled in when the transition is over.
StoreTradeLayer::StoreTradeLayer(const SNPCTradeData& list, int touchPriority)
    : Panel(touchPriority, touchPriority - 1), m_list(list) {
    menu().setZOrder(5);
    addChild(make<Node>(), kGuideContainer, kGuideContainer);
    initBG();
    initMoney();
    initMenu();
    initPage();
    initBag();
    initTradeSlot();
}

void StoreTradeLayer::initBG() {
    addChild(ImageResource::createDefaultBGNode(), kBackground, kBackground);
    const auto panels = addChild(make<Node>(), kPanels, kPanels);
    panels->place(ui::background(11, {375, 400}), {kGoodsX, 215});
    panels->place(ui::background(10, {353, 299}), {kGoodsX, 223});
}

void StoreTradeLayer::initMoney() {
    place(ui::sprite("main_money_icon.png"), {250, 393}, kMoneyIcon, kMoneyIcon);
    place(ui::anchored(ui::caption("", 22, ui::kGold), anchor::kLeft), {270, 393}, kMoneyLabel, kMoneyLabel);
}

void StoreTradeLayer::initMenu() {
    addCloseButton(kDesignSize.at(anchor::kTopRight))->setAnchorPoint(anchor::kTopRight);
    // The mode's value becomes the button's tag, by which update_menu_type_state finds it, so it
    // must not equal kArrange.
    const std::pair<Mode, std::string> modes[] = {{Mode::Buy, text("Cmn_Buy"_key, "Buy")},
                                                  {Mode::Buyback, text("Cmn_Buyback"_key, "Buyback")}};
    float x = 90;
    for (const auto& [mode, caption] : modes) {
        auto item = make<MenuItem>(ui::sprite("store_button_0_normal.png"), nullptr, [this, mode] { menu_type(mode); });
        item->setSelectedPicture(ui::sprite("store_button_0_selected.png"), {0, 0.1f});
        // The button of the current mode is disabled, so the disabled picture has to be the
        // selected one for it to look chosen.
        item->setDisabledPicture(ui::sprite("store_button_0_selected.png"), {0, 0.1f});
        item->place(ui::label(caption, kCaptionSize, kBlack), {item->contentSize().width / 2, 13});
        addButton(std::move(item), {x, 387})->setTag(static_cast<int>(mode));
        x += 90;
    }
    const auto arrange = ui::standardButton(
        text("Cmn_Arrange"_key, "Arrange"),
        [] {
            noteInput();
            NetHub::ItemSort_OnRequest();
        },
        kCaptionSize);
    arrange->setTag(kArrange);
    addButton(arrange, {kDesignSize.width * 0.75f, arrange->contentSize().height / 2 + 10});
    // Looks up both mode buttons by tag, so they must have been added by now.
    update_menu_type_state();
}

void StoreTradeLayer::initPage() {
    // Hidden until SwitchPage finds a dot to put it on.
    place(ui::sprite("main_page_on.png"), {}, kPageMarker, kPageMarker)->setVisible(false);
    addChild(make<Node>(), kPageDots, kPageDots);
}

void StoreTradeLayer::initBag() {
    const auto bag = place(make<PropsBagModeBag>(touchPriority() - 1, kBagSize),
                           {kDesignSize.width - kBagSize.width / 2 - 15, kBagSize.height / 2 + 65}, kBag, kBag);
    // The layer answers for the bag in two roles: as listener it turns touches into sales, as
    // guide it holds the bag's pointer.
    bag->SetPropsBagListener(this);
    bag->SetPropsBagGuide(this);
}

void StoreTradeLayer::initTradeSlot() {
    const auto container = addChild(make<Node>(), kTradeSlots, kTradeSlots);
    for (int i = 0; i < kPerPage; ++i) {
        // The slots get a touch priority of their own, one below that of the page view and the
        // bag. The loop index is z-order, tag and slot index at once.
        const auto slot = container->addChild(ImageResource::createNormalSlot(*this, touchPriority() - 2), i, i);
        slot->SetSlotType(0);
        slot->SetSlotIndex(i);
    }
    SyncTradeSlotNodePosition();
}

void StoreTradeLayer::onEnter() {
    Panel::onEnter();
    listenOnStage(notify::kItemTradeResult,
                  [this](const MsgRspObject_ITEM_TRADE_RESULT& trade) { notify_svr_rsp_item_trade_result(trade); });
}

void StoreTradeLayer::onEnterTransitionFinished() {
    Panel::onEnterTransitionFinished();
    // No blinking here, as the label is still empty and this is its first text.
    UpdateMoney(false);
    reloadGoods();
}

void StoreTradeLayer::close() {
    noteInput();
    Panel::close();
}

void StoreTradeLayer::UpdateMoney(bool blink) {
    auto& label = *childByTag<TextViewFT>(kMoneyLabel);
    const std::string money = MathUtil::getNumWithSymbolWanLimit(playerState().getMoney());
    if (blink)
        label.ChangeTextWithBlinkIfDiff(money, 0.6f, 2);
    else
        label.ChangeText(money);
}

void StoreTradeLayer::BuyProps(const PropsAdapter* good) {
    // Checked before the good itself, so with a full bag the player is told so whatever was
    // picked.
    if (PropsBag::sharedPropsBag().isBagFull())
        return refuse("Cmn_BagFull"_key);
    if (!good || !good->isDataInforAvailable())
        return;
    // Only a check before asking; the money shown stays as it is until the result comes.
    if (playerState().getMoney() < StoreGoods::cost(*good))
        return refuse("Cmn_NotEnough_Money"_key);
    // For the shop's own goods this index runs through all pages: 2 * kEntries + 3 stands for
    // entry 3 of page 2, both counted from 0.
    const int index = good->getServerIndex();
    constexpr int kEntries = SNPCTradeData::kEntriesPerPage;
    switch (good->getPropsBelong()) {
    case PropsBelong::Shop:
        // Beyond the last page nothing is sent. One piece is bought at a time, and the bag index
        // is -1 because no bag item takes part.
        if (index / kEntries < SNPCTradeData::kPages)
            NetHub::ItemTrade_OnRequest(protocol::TradeOp::Buy, m_list.id, -1, 1, index / kEntries, index % kEntries);
        return;
    case PropsBelong::BuyBack:
        // A bought-back stack returns whole, by its index in the buy-back list; page and entry do
        // not apply and are -1.
        NetHub::ItemTrade_OnRequest(protocol::TradeOp::BuyBack, 0, index, static_cast<int>(good->getCount()), -1, -1);
        return;
    default: return;
    }
}

void StoreTradeLayer::ShowDialog_SellConfirm(SlotNode& slot) {
    const PropsDataNode* item = bagItemOf(slot);
    if (!item)
        return;
    const auto& props = *item->GetDataObjectAs<PropsAdapter>();
    if (!props.isCanSell())
        return refuse("Cmn_ErrorCannotSell"_key);
    const std::string name = props.getName();
    const std::string question = formatText("Store_SellConfirm"_key, name, props.getPrice());
    // Without a name or a question text there is nothing to confirm, so no dialog opens and
    // nothing is sold.
    if (question.empty() || name.empty())
        return;
    auto content = make<Node>();
    const auto first = ui::paragraph(question, kQuestionSize, ui::kInk, kSellDialogSize.width - 40);
    Ptr<TextViewFT> second;
    // The second paragraph warns that stones set in the item are sold with it.
    if (!props.isHoleAllEmpty())
        second = ui::paragraph(text("Store_EquipHasStoneWarn"_key, "(Has Stone, Sell with equip)"), kCaptionSize, kRed,
                               400, 0, 3);
    const Size top = first->contentSize();
    const Size bottom = second ? second->contentSize() : Size{};
    // As wide as the wider paragraph, and as high as both with a gap of 10: heights of 50 and 20
    // make 80. Without a warning the height is that of the question.
    const Size size{std::max(top.width, bottom.width), second ? top.height + bottom.height + 10 : top.height};
    content->setContentSize(size);
    content->setAnchorPoint(anchor::kCentre);
    content->place(ui::anchored(first, anchor::kTop), {size.width / 2, size.height});
    if (second)
        content->place(ui::anchored(second, anchor::kBottom), {size.width / 2, 0});
    // The dialog may be answered after the slot is gone, so it is held weakly and checked again.
    const Weak<SlotNode> held = &slot;
    const auto shown = DialogUtil::ShowDialogOKCancel(
        kSellDialog, DialogContent(content), *this,
        [this, held](DialogLayer&, DialogButton button) {
            // Done for either answer, so that cancelling also leaves the slot at rest.
            if (SlotNode* sold = held.get())
                putBack(*sold);
            if (button == DialogButton::Ok)
                sell(held);
            return DialogReply::Close;
        },
        kSellDialogSize);
    // If no dialog came up, the callback above will not run, so the slot is put back here.
    if (!shown)
        putBack(slot);
}

// The whole stack goes; the dialog named the price of one.
void StoreTradeLayer::sell(const Weak<SlotNode>& slot) {
    // The slot is read afresh, since its item can have changed while the dialog was open; an empty
    // or vanished slot sells nothing.
    const PropsDataNode* item = slot ? bagItemOf(*slot.get()) : nullptr;
    if (!item)
        return;
    const auto& props = *item->GetDataObjectAs<PropsAdapter>();
    if (!props.isCanSell())
        return refuse("Cmn_ErrorCannotSell"_key);
    NetHub::ItemTrade_OnRequest(protocol::TradeOp::Sell, 0, props.getServerIndex(), static_cast<int>(props.getCount()),
                                -1, -1);
}

void StoreTradeLayer::menu_type(Mode mode) {
    noteInput();
    // Set before the two calls below, as both go by m_mode.
    m_mode = mode;
    update_menu_type_state();
    reloadGoods();
}

void StoreTradeLayer::update_menu_type_state() {
    for (const Mode mode : {Mode::Buy, Mode::Buyback}) {
        auto& item = *menu().childByTag<MenuItem>(static_cast<int>(mode));
        // Disabling the current mode's button keeps it from being pressed again and reloading the
        // same list.
        item.setEnabled(mode != m_mode);
        item.setSelected(mode == m_mode);
    }
}

void StoreTradeLayer::reloadGoods() {
    // Replaced before anything is redrawn, because the view, the slots and the dots all read
    // m_goods.
    m_goods = m_mode == Mode::Buy ? StoreGoods::trade(m_list) : StoreGoods::buyback();
    if (m_goods.empty()) {
        // With no goods the slots are hidden and also unbound, so that none keeps an item from the
        // former list.
        RemoveTradeView();
        SetTradeSlotNodeVisible(false);
        CleanTradeSlotNode();
    } else {
        ReloadTradeView();
        SyncTradeSlotNodeData(0);
    }
    // The dots must be made before SwitchPage, which takes the marker's place from the dot of page
    // 0.
    RefreshPage();
    SwitchPage(0);
}

void StoreTradeLayer::notify_svr_rsp_item_trade_result(const MsgRspObject_ITEM_TRADE_RESULT& trade) {
    // A failed trade leaves bag, money and goods as they were.
    if (!trade.succeeded())
        return;
    if (PropsBagModeBag* bag = GetPropsBag())
        bag->RefreshBag();
    UpdateMoney(true);
    // Selling and buying back both change the buy-back list. It is reloaded at once only if it is
    // on show, which returns to the first page; otherwise menu_type loads it on the next switch.
    if ((trade.op == protocol::TradeOp::Sell || trade.op == protocol::TradeOp::BuyBack) && m_mode == Mode::Buyback)
        reloadGoods();
}

// The goods' pages.

void StoreTradeLayer::ReloadTradeView() {
    // The old view goes first, so that only one child ever carries kGoodsView.
    RemoveTradeView();
    const auto view =
        place(make<SingleDisplayView>(
                  touchPriority() - 1,
                  SingleDisplayViewDataSource{[this] { return StoreGoods::pageCount(m_goods.size()); },
                                              [this](TableView& table, int page) { return cellAtPage(table, page); }},
                  kPageSize),
              goodsViewCentre(), kGoodsView, kGoodsView);
    view->SetListener(this);
}

void StoreTradeLayer::RemoveTradeView() {
    removeChildByTag(kGoodsView);
}

Ptr<TableCell> StoreTradeLayer::cellAtPage(TableView& table, int page) const {
    auto cell = table.emptyCell();
    // The box and the empty icon frame are drawn for every position, so a last page that is not
    // full still shows its whole grid.
    for (int position = 0; position < kPerPage; ++position) {
        const Vec2 icon = iconCentre(position);
        const float left = icon.x - kIconSide / 2;
        cell->place(ui::sprite("store_item_bg.png"), {left + kBox.width / 2, icon.y});
        auto slotIcon = ImageResource::createNormalSlotIcon();
        slotIcon->setContentSize({kIconSide, kIconSide});
        cell->place(std::move(slotIcon), icon);
        // With eight goods a page, position 3 of page 1 is good 11.
        const size_t index = static_cast<size_t>(page * kPerPage + position);
        if (index >= m_goods.size() || !m_goods[index]->isDataInforAvailable())
            continue;
        const PropsAdapter& good = *m_goods[index];
        const auto art = cell->place(Icons::createPropsIconSpriteByID(good.getID()), icon);
        art->setScale(kIconSide / kIconArt);
        // The name starts 76 from the box's left edge and is held to a width of 85, so it ends at
        // 161, within the box's 167.
        if (const std::string name = good.getName(); !name.empty())
            cell->place(ui::anchored(ui::shrunkToWidth(ui::label(name, kNameSize, ui::kInk), 85), anchor::kBottomLeft),
                        {left + kIconSide + 2, icon.y + 2});
        cell->place(ui::sprite("main_money_icon.png"), {left + kIconSide + 12, icon.y - 15})->setScale(0.65f);
        cell->place(ui::anchored(ui::caption(MathUtil::getNumWithSymbolWanLimit(static_cast<uint32_t>(good.getPrice())),
                                             kPriceSize, ui::kGold),
                                 anchor::kLeft),
                    {left + kIconSide + 25, icon.y - 15});
        // Shop goods are sold singly and show no count; a buy-back entry shows one from two pieces
        // up.
        if (m_mode == Mode::Buyback && good.getCount() > 1)
            cell->place(ui::anchored(ui::label(format("%lu", static_cast<unsigned long>(good.getCount())), kCountSize),
                                     anchor::kBottomRight),
                        icon + Vec2(art->boundingBox().width / 2, -art->boundingBox().height / 2));
    }
    return cell;
}

void StoreTradeLayer::RefreshPage() {
    Node& dots = *childByTag(kPageDots);
    // Made anew each time, as another list can have another number of pages.
    dots.removeAllChildren();
    const int count = StoreGoods::pageCount(m_goods.size());
    // The row is centred on kGoodsX: three dots stand at -20, 0 and +20 from it. Each dot's tag is
    // its page, which SwitchPage looks up.
    for (int i = 0; i < count; ++i)
        dots.place(ui::sprite("main_page_off.png"),
                   {kGoodsX - static_cast<float>(count - 1) * kDotStep / 2 + static_cast<float>(i) * kDotStep, kDotsY},
                   {}, i);
}

void StoreTradeLayer::SwitchPage(int page) {
    Node& marker = *childByTag(kPageMarker);
    // Hidden first, so it stays out of sight when there are no goods or no dot for this page.
    marker.setVisible(false);
    if (m_goods.empty())
        return;
    if (const Node* dot = childByTag(kPageDots)->childByTag(page)) {
        marker.setPosition(dot->position());
        marker.setVisible(true);
    }
}

// The trade slots lie over the icons of the page shown and carry its goods, for a page itself only draws.

void StoreTradeLayer::SyncTradeSlotNodePosition() {
    // The lower left corner of the page, since the view is placed by its centre; iconCentre counts
    // from there.
    const Vec2 origin = goodsViewCentre() - kPageSize.centre();
    for (int i = 0; i < kPerPage; ++i) {
        SlotNode& slot = *tradeSlot(i);
        slot.setPosition(origin + iconCentre(i));
        slot.GetSlotIconNode()->setContentSize({kIconSide, kIconSide});
        slot.GetHighLightNode()->setContentSize({kIconSide, kIconSide});
    }
}

void StoreTradeLayer::SyncTradeSlotNodeData(int page) {
    // The count is drawn in buy-back only, as on the page below.
    const uint32_t parts = DataNodeUpdateDefine::kIcon | (m_mode == Mode::Buyback ? DataNodeUpdateDefine::kCount : 0);
    for (int i = 0; i < kPerPage; ++i) {
        SlotNode& slot = *tradeSlot(i);
        slot.setVisible(true);
        // Unbound before the range check, so that on a page that is not full the spare slots do
        // not keep the last page's goods.
        slot.UnBindDataNode();
        const size_t index = static_cast<size_t>(page * kPerPage + i);
        if (index >= m_goods.size() || !m_goods[index]->isDataInforAvailable())
            continue;
        const auto item = PropsDataNodeFactory::createPropsDataNode(m_goods[index]);
        slot.BindDataNode(item);
        item->SetDataObject(m_goods[index]);
        item->Update_UI({.showFlags = parts, .updateFlags = parts, .iconScale = kIconSide / kIconArt});
    }
}

void StoreTradeLayer::SetTradeSlotNodeVisible(bool visible) {
    for (int i = 0; i < kPerPage; ++i)
        tradeSlot(i)->setVisible(visible);
}

void StoreTradeLayer::CleanTradeSlotNode() {
    for (int i = 0; i < kPerPage; ++i)
        tradeSlot(i)->UnBindDataNode();
}

// The slots do not float over a page that moves.

bool StoreTradeLayer::SingleDisplayView_TouchBegin(SingleDisplayView&, const Touch&) {
    SetTradeSlotNodeVisible(false);
    return true;
}

void StoreTradeLayer::SingleDisplayView_TouchEnded(SingleDisplayView& view, const Touch&) {
    // For an ignored touch the slots return at once; after a real slide SwitchPage brings them
    // back.
    if (view.IsTouchIgnore())
        SetTradeSlotNodeVisible(true);
}

void StoreTradeLayer::SingleDisplayView_SwitchPage(SingleDisplayView& view) {
    using enum SingleDisplayView::SwitchAction;
    switch (view.GetSwitchPageAction()) {
    case ToPrevious:
    // The marker moves as soon as the page starts to change, while the slots stay hidden.
    case ToNext: return SwitchPage(view.GetPageIndex());
    case SlidBack: return SetTradeSlotNodeVisible(true);
    case AtPrevious:
    // Once the page has arrived, the slots take its goods, and binding them also makes them
    // visible again.
    case AtNext: return SyncTradeSlotNodeData(view.GetPageIndex());
    default: return;
    }
}

// The bag: what is dropped on the goods' side, or tapped twice, is offered for sale.

bool StoreTradeLayer::PropsBagListener_SlotNode_TouchBegin(PropsBagLayer& panel, SlotNode&, const Touch&) {
    noteInput();
    // Lifts the bag over the goods so that a dragged item passes above them; a touch on the goods
    // sets the opposite order.
    GetTradeSlotContainer().setZOrder(kBelow);
    panel.setZOrder(kAbove);
    return false;
}

bool StoreTradeLayer::PropsBagListener_SlotNode_TouchDouble(PropsBagLayer&, SlotNode& slot, const Touch&) {
    noteInput();
    // A locked slot or one without a usable item does not open the dialog.
    if (!slot.IsLocked() && bagItemOf(slot))
        ShowDialog_SellConfirm(slot);
    return false;
}

bool StoreTradeLayer::PropsBagListener_SlotNode_TouchEnded(PropsBagLayer&, SlotNode& slot, const Touch&) {
    PropsDataNode* item = bagItemOf(slot);
    // The place is tested while the item is still where it was dropped; putBack below returns it
    // to its slot.
    if (!item || slot.IsLocked() || !onGoodsSide(*item))
        return false;
    putBack(slot);
    ShowDialog_SellConfirm(slot);
    return true;
}

Node* StoreTradeLayer::PropsBagGuide_GetItemContainerNode(PropsBagLayer&, int) {
    return childByTag(kGuideContainer);
}

int StoreTradeLayer::PropsBagGuide_GetItemTag(PropsBagLayer&, int item) {
    // The pointer to the unlock grid is the one guide item used here. It has tag 0 in the guide
    // container, the same tag by which it is removed.
    return item == kUnlockGridPointer ? 0 : -1;
}

void StoreTradeLayer::PropsBagGuide_RemoveItem(PropsBagLayer&, int item) {
    if (item == kUnlockGridPointer)
        childByTag(kGuideContainer)->removeChildByTag(0);
}

// The goods: what is dropped on the bag's side, or tapped twice, is bought.

void StoreTradeLayer::SlotNode_TouchBegin(SlotNode& slot, const Touch&) {
    noteInput();
    if (PropsBagModeBag* bag = GetPropsBag())
        bag->setZOrder(kBelow);
    GetTradeSlotContainer().setZOrder(kAbove);
    // An empty slot still changes the order of the two sides, but shows no highlight or details.
    if (!goodOf(slot))
        return;
    slot.SwitchHighLight(true);
    slot.ResetZorderToTopInParent();
    DataNode& item = *slot.GetBindedDataNode();
    // The details need their definition set before they are shown.
    item.SetDataDetailDefine(PropsDataNodeFactory::createPropsDefaultDetailDefine());
    item.ShowDetailInfor();
}

void StoreTradeLayer::SlotNode_TouchMoved(SlotNode& slot, const Touch& touch) {
    if (goodOf(slot))
        slot.DragDataNodeByTouch(touch);
}

void StoreTradeLayer::SlotNode_TouchEnded(SlotNode& slot, const Touch&) {
    const PropsAdapter* good = goodOf(slot);
    DataNode* item = slot.GetBindedDataNode();
    // Worked out before putBack, which moves the item home and would make each drop look like one
    // on the goods' side.
    const bool dropped = good && item && !onGoodsSide(*item);
    putBack(slot);
    if (dropped)
        BuyProps(good);
}

void StoreTradeLayer::SlotNode_TouchDouble(SlotNode& slot, const Touch&) {
    putBack(slot);
    // putBack leaves the item bound, so the good can still be read here.
    if (const PropsAdapter* good = goodOf(slot))
        BuyProps(good);
}

void StoreTradeLayer::SlotNode_TouchCancelled(SlotNode& slot, const Touch&) {
    // A cancelled touch never buys, wherever the item was.
    slot.CloseItemDetails();
}

} // namespace game
