/*
 * Draws a shop of two shelves from the goods that BlackMarketController holds. The constructor
 * that takes a shop builds the shelves and fills them at once; the default one builds on it for
 * the black market and adds background, title, close and restock buttons. On entry the panel
 * listens for new goods, starts a one-second tick for the count-down and asks the server for the
 * stock; each notification redraws the slots. Purchases and restocks pass a check and a question
 * before anything is sent. Nodes are found by a base tag plus the slot index.
 */
#include "screens/shop/market/BlackMarket.h"

#include "app/Notify.h"
#include "app/text/Words.h"
#include "data/items/ItemBags.h"
#include "data/player/GamePlayNetController.h"
#include "engine/scene/Director.h"
#include "features/hub/NetHub.h"
#include "screens/items/nodes/PropsDataNode.h"
#include "ui/GlobalUIController.h"
#include "ui/TouchPriorities.h"
#include "ui/dialogs/DialogUtil.h"
#include "ui/images/ImageResource.h"
#include "ui/toasts/Toast.h"

namespace game {
namespace {

constexpr int kFontSize = 18, kTitleFontSize = 22;
constexpr Size kDialogSize{400, 200};
/// The panel leaves this much of the screen free, and stands this far below its middle.
constexpr Size kPanelMargin{35, 85};
constexpr float kPanelDrop = 22;
/// Each row is a picture and its mirror. The bottom one has the count-down and the restock button under its shelf.
constexpr Size kTopHalf{380, 182}, kBottomHalf{380, 206};
// Five columns of 152 fill the 760 of a mirrored pair; a name may take 144, so that neighbours
// stay 8 apart.
constexpr float kFooter = 40, kColumn = 152, kNameWidth = kColumn - 8;
/// Within a shelf, from its foot.
constexpr float kSlotY = 128, kNameY = 82, kPriceY = 58, kBuyY = 22, kTopShelfFoot = 6, kBottomShelfFoot = kFooter + 2;
constexpr float kSlotSide = 64, kIconSide = 78;
constexpr float kPriceGap = 4, kRestockGap = 170;
enum Dialog { kBuyDialog, kRestockDialog };
constexpr int kBehind = -1;

BlackMarketController& market() {
    return BlackMarketController::sharedBlackMarketController();
}

void noteInput() {
    playerState().idle.noteInput();
}

const char* priceIcon(PriceType type) {
    switch (type) {
    case PriceType::Gold: return "main_gold_icon.png";
    case PriceType::Prestige: return "main_prestige_icon.png";
    default: return "main_money_icon.png";
    }
}

/// The player has enough for the commodity, or the key of the toast that says not.
std::optional<TextKey> shortfall(const Commodity& commodity) {
    const auto& base = playerState().baseInfo;
    switch (commodity.priceType) {
    case PriceType::Gold:
        // Having exactly the price is enough. The price is compared as it stands, not multiplied
        // by the count.
        return base.gold < commodity.price ? std::optional("Cmn_NotEnough_Gold_Charge"_key) : std::nullopt;
    case PriceType::Money:
        return base.money < commodity.price ? std::optional("Cmn_NotEnough_Money"_key) : std::nullopt;
    case PriceType::Prestige:
        return base.prestige < commodity.price ? std::optional("Cmn_NotEnough_Exploit"_key) : std::nullopt;
    }
    return std::nullopt;
}

TextKey buyQuestion(PriceType type) {
    switch (type) {
    case PriceType::Gold: return "BlackMall_GoldBuy_Tip"_key;
    case PriceType::Money: return "BlackMall_MoneyBuy_Tip"_key;
    case PriceType::Prestige: return "BlackMall_ExploitBuy_Tip"_key;
    }
    return {};
}

Ptr<Node> mirroredPair(std::string_view picture, Size half) {
    auto pair = make<Node>();
    pair->setContentSize({half.width * 2, half.height});
    // The two halves meet at x = half.width, one anchored by its right foot and the other by its
    // left, so the flipped copy carries on where the first ends.
    pair->place(ui::anchored(ui::sprite(picture), anchor::kBottomRight), {half.width, 0});
    const auto mirror = pair->place(ui::anchored(ui::sprite(picture), anchor::kBottomLeft), {half.width, 0});
    mirror->setFlippedX(true);
    return pair;
}

// Null for a slot without a node, for another kind of node and for a node whose data is not
// available, so a caller needs one test.
PropsDataNode* itemOf(const SlotNode& slot) {
    auto* item = dynamic_cast<PropsDataNode*>(slot.GetBindedDataNode());
    return item && item->IsDataObjectAvailable() ? item : nullptr;
}

} // namespace

BlackMarket::BlackMarket(Shop shop, int touchPriority, TextKey caption)
    : Panel(touchPriority, TouchPriority::kBlackMarketClose), m_shop(shop) {
    buildShelves(caption);
    initShelf();
}

BlackMarket::BlackMarket() : BlackMarket(Shop::BlackMarket, TouchPriority::kBlackMarket, "BlackMall_NextRefresh"_key) {
    // The shelves already stand when this body runs, so the background needs the negative order to
    // be drawn behind them.
    addChild(ImageResource::createDefaultBGNode(), kBehind);
    addCloseButton(kDesignSize.at(anchor::kTopRight))->setAnchorPoint(anchor::kTopRight);
    place(ui::caption(text("BlackMall_Name"_key), kTitleFontSize, ui::kCream),
          {kDesignSize.width / 2, kDesignSize.height - 30});
    const auto restock = m_bottom->addChild(make<Menu>(TouchPriority::kBlackMarketMenus));
    restock->place(ui::standardButton(
                       text("BlackMall_GoldRefurbish"_key), [this] { menu_GoldRefurbish(); }, kFontSize),
                   countDown().position() + Vec2(kRestockGap, 0));
}

// The flag concerns the black market alone, so a panel for another shop leaves it as it is.
BlackMarket::~BlackMarket() {
    // Also when the screen goes with its scene, as a lost connection takes it.
    if (m_shop == Shop::BlackMarket)
        market().marketOpen = false;
}

void BlackMarket::buildShelves(TextKey caption) {
    const Size panelSize{kDesignSize.width - kPanelMargin.width, kDesignSize.height - kPanelMargin.height};
    const Vec2 centre = kDesignSize.centre() - Vec2(0, kPanelDrop);
    place(ui::background(11, panelSize), centre);
    const float left = centre.x - kTopHalf.width;
    // The bottom row is 24 taller than the top one, so their joint is 12 above the centre: 12 +
    // 182 reaches 194 up and 206 - 12 reaches 194 down.
    const float middle = centre.y + (kBottomHalf.height - kTopHalf.height) / 2;

    m_top = place(make<Node>(), {left, middle});
    m_top->place(ui::anchored(ui::sprite("texture/blackMarket/blackmarket_shelf_back.png"), anchor::kBottom),
                 {kTopHalf.width, 0});
    m_top->addChild(mirroredPair("texture/blackMarket/blackmarket_item_bak.png", kTopHalf));

    m_bottom = place(make<Node>(), {left, middle - kBottomHalf.height});
    m_bottom->addChild(mirroredPair("texture/blackMarket/blackmarket_item_bak_bottom.png", kBottomHalf));
    // Words on the dark wood beneath the bottom shelf.
    const auto words = m_bottom->place(ui::anchored(ui::caption(text(caption), kFontSize, ui::kCream), anchor::kRight),
                                       {kBottomHalf.width - 90, kFooter / 2});
    // Zeros stand here until onEnter calls updateCountDown, and the tag is how countDown finds the
    // label.
    m_bottom->place(ui::anchored(ui::caption(format("%02d:%02d:%02d", 0, 0, 0), kFontSize, ui::kCream), anchor::kLeft),
                    words->position() + Vec2(kPriceGap * 2, 0), {}, kCountDownTag);
}

void BlackMarket::initShelf() {
    for (int i = 0; i < 2 * kPerRow; ++i) {
        Node& row = rowOf(i);
        const float foot = i < kPerRow ? kTopShelfFoot : kBottomShelfFoot;
        // The columns repeat in the second row: the first stands at 76, the second at 228 and so
        // on.
        const float x = kColumn / 2 + kColumn * static_cast<float>(i % kPerRow);

        const auto slot = row.place(ImageResource::createNormalSlot(kSlotSide), {x, foot + kSlotY}, {}, kSlotTag + i);
        slot->SetTouchPrioritySwallow(TouchPriority::kBlackMarketSlots, true);
        slot->SetSlotNodeListener(this);
        slot->SetSlotIndex(i);
        slot->place(ui::anchored(ui::sprite("texture/blackMarket/blackmarket_item_new.png"), anchor::kTopLeft),
                    {-kSlotSide / 2, kSlotSide / 2}, 10, kNewBadgeTag);

        // Name and price start empty and the icon is gold for every slot; updateCommodities sets
        // them from the goods.
        row.place(ui::label("", kFontSize), {x, foot + kNameY}, {}, kNameTag + i);
        row.place(ui::anchored(ui::sprite("main_gold_icon.png"), anchor::kRight), {x - kPriceGap, foot + kPriceY}, {},
                  kPriceIconTag + i);
        row.place(ui::anchored(ui::caption("", kFontSize, ui::kGold), anchor::kLeft), {x, foot + kPriceY}, {},
                  kPriceTag + i);

        const auto buy = ui::button("main_button_1_normal.png", [this, i] { menuBuy(i); });
        buy->setDisabledPicture(ui::sprite("main_button_1_disable.png"));
        ui::addCaption(*buy, text("Cmn_Buy"_key), kFontSize);
        // The button and its menu carry the same tag. They don't clash, as the menu is looked up
        // in the row and the button in the menu.
        buy->setTag(kBuyTag + i);
        const auto menu = row.place(make<Menu>(TouchPriority::kBlackMarketMenus), {x, foot + kBuyY}, {}, kBuyTag + i);
        menu->addChild(buy);
    }
    // Shows what the controller already holds, before the answer to the request in onEnter.
    updateCommodities();
}

void BlackMarket::onEnter() {
    Panel::onEnter();
    post(notify::kFindWayLow);
    // Listening starts before the request below goes out, so that its answer finds a listener.
    listenOnStage(notify::kUpdateBlackMarketCommoditiesInfo, [this] { updateCommodities(); });
    updateCountDown();
    schedule("countDown", 1.0f, [this](float) { updateCountDown(); });
    market().watchRestocks();
    NetHub::BlackMarketBasicInfo_Request(protocol::BlackMarketOp::Show);
}

void BlackMarket::onExit() {
    post(notify::kFindWayHigh);
    Panel::onExit();
}

void BlackMarket::close() {
    noteInput();
    if (Director::instance().SafePopScene() == 0)
        market().marketOpen = false;
}

void BlackMarket::updateCommodities() {
    for (int i = 0; i < 2 * kPerRow; ++i) {
        const Commodity commodity = market().getCommoditiesByIndex(m_shop, i);
        Node& row = rowOf(i);
        auto& slot = *row.childByTag<SlotNode>(kSlotTag + i);
        auto& name = *row.childByTag<TextViewFT>(kNameTag + i);
        // An empty slot hides all its parts: picture and name here, price and icon through a price
        // of 0, and the buy button through its menu.
        const bool empty = commodity.itemId == protocol::kNoItem;
        slot.setVisible(!empty);
        name.setVisible(!empty);
        if (!empty) {
            auto adapter = PropsAdapterFactory::createPropsAdapterById(commodity.itemId);
            adapter->setDataID(commodity.itemId);
            if (!adapter->getBaseData())
                continue;
            const auto item = PropsDataNodeFactory::createPropsDataNode(adapter);
            slot.BindDataNode(item);
            item->SetDataObject(adapter);
            constexpr uint32_t kIcon = DataNodeUpdateDefine::kIcon;
            // Just the icon is asked for; 64 / 78 shrinks it to about 0.82 to fit the slot.
            item->Update_UI({.showFlags = kIcon, .updateFlags = kIcon, .iconScale = kSlotSide / kIconSide});
            slot.childByTag(kNewBadgeTag)->setVisible(commodity.isNew);
            name.ChangeText(m_shop == Shop::BlackMarket ? spaced({adapter->getName(), format("x%d", commodity.count)})
                                                        : adapter->getName());
            name.ChangeTextColor(adapter->getQualityLevelColor());
            // A long name keeps clear of its neighbours'.
            const float width = name.contentSize().width;
            // A name 180 wide is scaled by 144 / 180 = 0.8. The label outlives the goods, so a
            // short name must set the scale back to 1.
            name.setScale(width > kNameWidth ? kNameWidth / width : 1);
        }
        updateCommoditiesPrice(commodity.priceType, empty ? 0 : commodity.price, i);
        updateBuyButton(commodity, i);
    }
}

void BlackMarket::updateCommoditiesPrice(PriceType type, uint32_t price, int index) {
    Node& row = rowOf(index);
    Node& oldIcon = *row.childByTag(kPriceIconTag + index);
    auto& label = *row.childByTag<TextViewFT>(kPriceTag + index);
    label.setVisible(price > 0);
    oldIcon.setVisible(price > 0);
    if (price == 0)
        return;
    // The position is read before the old icon goes, since the reference may not outlive its
    // removal. The new icon takes over place and tag, so the next redraw finds it.
    const Vec2 at = oldIcon.position();
    oldIcon.removeFromParent();
    row.place(ui::anchored(ui::sprite(priceIcon(type)), anchor::kRight), at, {}, kPriceIconTag + index);
    label.ChangeText(priceText(price));
}

void BlackMarket::updateBuyButton(const Commodity& commodity, int index) {
    Node& menu = *rowOf(index).childByTag(kBuyTag + index);
    menu.setVisible(commodity.itemId != protocol::kNoItem);
    auto& buy = *menu.childByTag<MenuItem>(kBuyTag + index);
    // Bought goods stay on the shelf with a dead button. State and caption are set both ways, so
    // that new goods in the slot can be bought again.
    buy.setEnabled(!commodity.bought);
    ui::addCaption(buy, text(commodity.bought ? "BlackMall_Button_HasBought"_key : "Cmn_Buy"_key), kFontSize);
}

TextViewFT& BlackMarket::countDown() const {
    return *m_bottom->childByTag<TextViewFT>(kCountDownTag);
}

void BlackMarket::updateCountDown() {
    countDown().ChangeText(BlackMarketController::untilNextRestock());
    market().sendRefreshRequest();
}

void BlackMarket::menuBuy(int index) {
    noteInput();
    const Commodity commodity = market().getCommoditiesByIndex(m_shop, index);
    auto& toasts = MutiToastDisplayController::shareMutiToastDisplayController();
    // The bag comes before the funds, so a player lacking both is told of the bag.
    if (PropsBag::sharedPropsBag().isBagFull())
        return toasts.addToastByConfig("BlackMall_BagFull_Tip"_key, ToastKind::Failure, *this);
    if (const auto reason = shortfall(commodity))
        return toasts.addToastByConfig(*reason, ToastKind::Failure, *this);
    const std::string question = formatText(buyQuestion(commodity.priceType), commodity.price, commodity.count,
                                            GamePlayNetController::getItemNameByID(commodity.itemId));
    // The purchase waits for OK and names the goods by shop and index; the copy of the commodity
    // serves the checks and the question.
    DialogUtil::ShowDialogOKCancel(kBuyDialog, question, *this, onOk([this, index] { market().buy(m_shop, index); }),
                                   kDialogSize);
}

void BlackMarket::menu_GoldRefurbish() {
    noteInput();
    const uint64_t cost = market().getGoldRefreshCost();
    if (playerState().getGold() < cost)
        return MutiToastDisplayController::shareMutiToastDisplayController().addToastByConfig(
            "Cmn_NotEnough_Gold_Charge"_key, ToastKind::Failure, *this);
    // The request goes out on OK alone; the shelves change when the notification of new goods
    // arrives.
    DialogUtil::ShowDialogOKCancel(
        kRestockDialog, formatText("BlackMall_GoldRefurbish_Tip"_key, cost), *this,
        onOk([] { NetHub::BlackMarketBasicInfo_Request(protocol::BlackMarketOp::RestockForGold); }), kDialogSize);
}

// A touched commodity shows what it is for as long as the finger rests.

void BlackMarket::SlotNode_TouchBegin(SlotNode& slot, const Touch&) {
    noteInput();
    // An empty slot is neither highlighted nor explained.
    PropsDataNode* item = itemOf(slot);
    if (!item)
        return;
    slot.SwitchHighLight(true);
    item->SetDataDetailDefine(PropsDataNodeFactory::createPropsDefaultDetailDefine(this));
    item->ShowDetailInfor();
}

// Any move of the finger reported here closes the details, not just a move off the slot. The end
// and the cancelling of the touch close them too, so they don't outlast it.
void BlackMarket::SlotNode_TouchMoved(SlotNode& slot, const Touch&) {
    slot.CloseItemDetails();
}

void BlackMarket::SlotNode_TouchEnded(SlotNode& slot, const Touch&) {
    slot.CloseItemDetails();
}

void BlackMarket::SlotNode_TouchCancelled(SlotNode& slot, const Touch&) {
    slot.CloseItemDetails();
}

} // namespace game
