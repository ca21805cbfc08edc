/*
 * Lays out ten offers on two shelves, eight packs of gold and two day cards, and hands the price
 * of a pressed one to the channel's payment. The constructor builds the frame and an empty table;
 * entering the stage reloads that table, which calls initGoldGoods for the slots and buy buttons.
 * A press locks the whole button menu through m_paying until the money notification arrives or the
 * wait runs out. Another notification swaps the card buttons for disabled ones. The table's own
 * touch handling is off, so the touch methods here drag it and settle it on m_page.
 */
#include "screens/shop/topup/GoldCharge.h"

#include "app/Notify.h"
#include "data/player/GamePlayNetController.h"
#include "data/rules/VipTables.h"
#include "features/login/GameNetCommController.h"
#include "ui/ReplyWait.h"
#include "ui/TouchPriorities.h"
#include "ui/images/ImageResource.h"

namespace game {
namespace {

using VipTables::kTopUpOffers;

constexpr Size kWindow{610, 400};
/// The table shows a part of the page.
constexpr Size kTable{550, 350}, kPage = kWindow;
constexpr Size kCaptionBox{90, 26};
constexpr int kCaptionFont = 16;
constexpr float kCaptionAbove = 48;
constexpr Vec2 kCentre = kDesignSize.centre();
constexpr Vec2 kTableAt{127, 54};
constexpr int kPerRow = 5, kButtonZ = 100, kSlotZ = 50, kButtonsTag = 1;
/// The two shelves' middles, in the screen's points.
constexpr float kShelfY[] = {kCentre.y + 70, kCentre.y - 110};
/// The rows of offers start at their first slot's left middle, in the page's points.
constexpr float kRowX = 45, kRowY[] = {kCentre.y + 35, kCentre.y - 150}, kSlotGap = 20;
// A drag must go beyond this distance to turn the page; exactly 10 points still springs back.
constexpr float kDragToTurn = 10, kTurnSeconds = 0.2f;

// One count of days covers both cards: while it isn't zero, neither can be bought.
bool hasCardDays() {
    return playerState().baseInfo.cardDays != 0;
}

Ptr<Node> offerPicture(int offer) {
    if (offer < GoldCharge::kFirstCard) {
        auto gold = ui::sprite("main_gold_icon.png");
        gold->setScale(1.5f);
        return gold;
    }
    return ui::sprite(offer == GoldCharge::kFirstCard ? "texture/package/yk.jpg" : "texture/package/bnk.jpg");
}

} // namespace

GoldCharge::GoldCharge() : Panel(TouchPriority::kTopUp, TouchPriority::kTopUpClose) {
    addChild(ImageResource::createDefaultBGWithSize(kWindow));
    addButton(ui::greyingCloseButton([this] { removeFromParent(); }),
              kCentre + Vec2(kWindow.width / 2 + 65, kWindow.height / 2 + 20));
    place(TextViewFT::create(text("Cmn_BuyGold"_key), {.fontSize = 22, .color = ui::kCream, .stroke = {1, kBlack}}),
          {kCentre.x, kDesignSize.height - 60});
    place(ui::background(13, {590, 340}), kCentre - Vec2(0, 22));
    for (const float y : kShelfY) {
        const auto shelf = place(ui::background(21, {575, 150}), {kCentre.x, y});
        shelf->place(ui::sprite("texture/goldCharge/ui_yuanbaochong_huojia.png"),
                     shelf->contentSize().centre() - Vec2(0, 10));
    }

    TableView::Source source{
        .cellSize = kPage,
        .count = [] { return 1; },
        .cellAt = [this](TableView& table, int page) { return initGoldGoods(table, page); },
    };
    m_table = place(make<TableView>(kTable, ScrollView::Flow::LeftToRight, std::move(source)), kTableAt, kButtonZ);
    // The panel moves the table itself, in the touch methods below, and uses m_touchArea to tell
    // which touches start on it.
    m_table->setTouchEnabled(false);
    m_touchArea = {kTableAt, kTable};
}

void GoldCharge::onEnter() {
    m_table->reload();
    listenOnStage(notify::kUpdateChargeBuyCard, [this] { UpdateButton(); });
    listenOnStage(notify::kUpdateMoneyReply, [this] { releaseButtons(); });
}

// Only a price strictly between 0 and 1 takes the first text: 0.5 does, while 0, 1 and 6 take the
// second.
std::string GoldCharge::priceText(double price) {
    return price > 0 && price < 1 ? formatText("Cmn_BuyGold_Cost"_key, price)
                                  : formatText("Cmn_BuyGold_Cost2"_key, price);
}

std::string GoldCharge::captionText(int offer) {
    if (offer >= kFirstCard)
        return text("CarDaysDescShop"_key);
    // %g drops trailing zeros, so a whole amount shows without decimals. It keeps six significant
    // digits, so an amount of a million or more would turn to exponent form.
    return format("%g%s", kTopUpOffers[offer].price * VipTables::TopUpOffer::kGoldPerUnit, text("Cmn_Gold"_key));
}

std::string GoldCharge::bonusText(int offer) {
    const uint32_t bonus = kTopUpOffers[offer].bonusGold;
    return bonus == 0 ? "" : format("%s%d", text("CarDaysDescShop1"_key), bonus);
}

Ptr<TableCell> GoldCharge::initGoldGoods(TableView& table, int page) {
    auto cell = table.emptyCell();
    auto buttons = cell->addChild(make<Menu>(TouchPriority::kTopUpBuy), kButtonZ, kButtonsTag);
    // A page built while a payment is pending starts locked, like the menu it replaces.
    buttons->setEnabled(!m_paying);
    // Offers 0 to 4 fill the upper shelf and 5 to 9 the lower, so the cards, 8 and 9, end up in
    // its last two places. The offer table needs an entry for each index reached here.
    for (int i = 0; i < kOffers; ++i) {
        const int offer = page * kOffers + i;
        auto slot = ImageResource::createNormalSlot(*this, TouchPriority::kTopUpSlots);
        slot->SetSlotIndex(offer);
        slot->UnLock(true);
        // Were a slot 70 wide, column 3 would have its middle at 45 + 3 * (70 + 20) + 35 = 350.
        const float side = slot->contentSize().width;
        // The slot is drawn around its position.
        const float x = kRowX + static_cast<float>(i % kPerRow) * (side + kSlotGap) + side / 2;
        const float y = kRowY[i / kPerRow];
        cell->place(slot, {x, y}, kSlotZ);
        slot->place(offerPicture(offer), {}, 1);
        if (const std::string bonus = bonusText(offer); !bonus.empty())
            slot->place(ui::caption(bonus, 15), {0, 9 - slot->contentSize().height / 2}, 2)->setScale(2.f / 3);

        // Resting on the slot's upper edge, clear of the picture.
        const auto box = cell->place(ui::nineSlice("texture/background/background_26.png", {8, 8}, kCaptionBox),
                                     {x, y + kCaptionAbove}, kSlotZ);
        ui::addCaption(*box, captionText(offer), kCaptionFont, kWhite, {});
        // Gold packs can be bought at any time, a card only with no card days left: offer 8 is
        // enabled at 0 days and disabled at 3.
        const bool enabled = offer < kFirstCard || !hasCardDays();
        // On the shelf's plank: any lower, the bottom row's would be cut off under the table.
        const float shelf = kShelfY[i / kPerRow] - kTableAt.y;
        // Shelf heights are in the screen's points, so the table's y of 54 came off above. The
        // upper buttons lie at kCentre.y + 70 - 54 - 46, or kCentre.y - 30, and the lower ones at
        // kCentre.y - 210.
        const auto button = buttons->place(makeBuyButton(offer, enabled), {x, shelf - 46});
        if (offer >= kFirstCard)
            m_cardButtons[offer - kFirstCard] = button;
    }
    return cell;
}

Ptr<MenuItem> GoldCharge::makeBuyButton(int offer, bool enabled) {
    auto button = ui::button(enabled ? "ui_yuanbaochong_anniu.png" : "main_button_1_disable.png",
                             [this, offer] { buyGold(offer); });
    // buyButton() finds the button by this tag, so the two must keep the same shift of 2: offer 0
    // has tag 2, offer 9 has tag 11.
    button->setTag(offer + 2);
    ui::addCaption(*button, priceText(kTopUpOffers[offer].price), 18, kWhite, {});
    button->setEnabled(enabled);
    return button;
}

// Null while the table has no cell for page 0, so callers check before use.
Menu* GoldCharge::buyButtons() const {
    TableCell* cell = m_table->cellAt(0);
    return cell ? cell->childByTag<Menu>(kButtonsTag) : nullptr;
}

MenuItem* GoldCharge::buyButton(int offer) const {
    const Menu* buttons = buyButtons();
    return buttons ? buttons->childByTag<MenuItem>(offer + 2) : nullptr;
}

SlotNode* GoldCharge::offerSlot(int offer) const {
    const TableCell* cell = m_table->cellAt(0);
    if (!cell)
        return nullptr;
    // The cell also holds the button menu and the caption boxes; the cast passes over them, and
    // the slot index set in initGoldGoods picks the offer.
    for (const auto& child : cell->children())
        if (auto* slot = dynamic_cast<SlotNode*>(child.get()); slot && slot->GetSlotIndex() == offer)
            return slot;
    return nullptr;
}

void GoldCharge::buyGold(int offer) {
    // The lock comes first, so the buttons are already dead when control passes to the payment
    // call.
    holdForPayment();
    ChannelSdk::pay(accountFlow().sdkPlayer(playerState().getMainPlayerLevel()),
                    format("%g", kTopUpOffers[offer].price));
}

void GoldCharge::holdForPayment() {
    // The flag outlives the menu: if no cell exists now, the lock still reaches the one built
    // next.
    m_paying = true;
    if (Menu* buttons = buyButtons())
        buttons->setEnabled(false);
    ui::awaitReply(
        *this, [this] { releaseButtons(); }, ui::kNoWord);
}

// A disabled day card stays so: the menu keeps each button's own state.
void GoldCharge::releaseButtons() {
    // Runs both for the money notification and as the wait's own callback, so it ends the wait and
    // clears the flag in either case.
    ui::replyCame(*this);
    m_paying = false;
    if (Menu* buttons = buyButtons())
        buttons->setEnabled(true);
}

// The reply that brought the first card days: both cards are now out of reach.
void GoldCharge::UpdateButton() {
    for (int card = 0; card < 2; ++card) {
        // The weak pointer is empty if the card's button was never built or is gone with its cell.
        // The locked one keeps the old button alive until this turn of the loop ends, even after
        // it leaves the menu.
        const Ptr<MenuItem> old = m_cardButtons[card].lock();
        if (!old)
            continue;
        // The menu and the position are taken while the old button is still attached; the
        // replacement needs both.
        Node& buttons = *old->parent();
        const Vec2 at = old->position();
        old->removeFromParent();
        const int offer = kFirstCard + card;
        const auto button = buttons.place(makeBuyButton(offer, false), at);
        if (!hasCardDays())
            button->setNormalPicture(ui::sprite("ui_yuanbaochong_anniu.png"));
        // Without this the next notification would find an empty pointer and skip the card.
        m_cardButtons[card] = button;
    }
}

void GoldCharge::SlotNode_TouchBegin(SlotNode& slot, const Touch&) {
    playerState().idle.noteInput();
    slot.SwitchHighLight(true);
}

bool GoldCharge::onTouchBegan(const Touch& touch) {
    playerState().idle.noteInput();
    // Decided once per touch: one that starts outside the table never moves it, even if it slides
    // over it later.
    m_dragging = m_touchArea.contains(touch.location);
    if (m_dragging) {
        m_startOffset = m_table->contentOffset();
        m_startTouch = touch.location;
    }
    return isShown();
}

void GoldCharge::onTouchMoved(const Touch& touch) {
    // The offset is counted from where the touch began, not from the last move, so skipped moves
    // outside the table add no error. The height stays 0.
    if (m_dragging && m_touchArea.contains(touch.location))
        m_table->setContentOffset({m_startOffset.x + touch.location.x - m_startTouch.x, 0});
}

void GoldCharge::onTouchEnded(const Touch& touch) {
    if (!m_dragging)
        return;
    const float distance = touch.location.x - m_startTouch.x;
    // A drag to the left goes forward, one to the right goes back, and m_page stays within 0 and
    // count() - 1. With the single page given in the constructor, a drag of -30 passes the
    // distance test, but 0 + 1 < 1 fails, so the page stays 0.
    if (distance < -kDragToTurn && m_page + 1 < m_table->count())
        ++m_page;
    else if (distance > kDragToTurn && m_page > 0)
        --m_page;
    // Runs whether or not the page changed, so a short drag glides back into place. Page n rests
    // at -610 * n.
    m_table->setContentOffset({-m_page * kPage.width, 0}, kTurnSeconds);
}

} // namespace game
