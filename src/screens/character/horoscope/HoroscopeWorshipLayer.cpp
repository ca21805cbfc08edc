/*
 * Runs worship from request to reply. A button checks money, gold or room against the local state
 * and sends a request through NetHub; the reply handlers then redraw the totals, the bubble and
 * the grids from playerState and HoroscopeBag. The constructor builds the nodes before it fills
 * them, because the later steps look them up. Horoscopes are picked up by drag, by double tap or
 * all at once, and in the last case copies of them fly to the icon. A tutorial of three steps runs
 * alongside, on notices that the panel both posts and hears.
 */
#include "screens/character/horoscope/HoroscopeWorshipLayer.h"

#include "app/Notify.h"
#include "app/settings/GlobalSettings.h"
#include "app/util/MathUtil.h"
#include "data/adapters/HoroscopeAdapter.h"
#include "data/items/HoroscopeBag.h"
#include "data/player/GamePlayNetController.h"
#include "features/character/GrowthReplyObjects.h"
#include "features/city/guide/GuideFunctionConfig.h"
#include "features/hub/NetHub.h"
#include "features/hub/NotifyObjects.h"
#include "features/hub/ReplyObjects.h"
#include "features/shop/VIPController.h"
#include "features/shop/VIPTips.h"
#include "screens/character/horoscope/HoroscopeSlots.h"
#include "screens/items/nodes/HoroscopeDataNode.h"
#include "ui/GlobalUIController.h"
#include "ui/TouchPriorities.h"
#include "ui/dialogs/DialogUtil.h"
#include "ui/images/ImageResource.h"
#include "ui/widgets/GuideMaker.h"
#include "ui/widgets/UIUtil.h"

namespace game {

namespace {

using namespace HoroscopeSlots;
using protocol::HoroscopeOp;

// m_pickedIds has a fixed size of 16 and is indexed by grid, so this count must not exceed that.
constexpr int kGrids = HoroscopeBag::kGridCount;
// Immortals are numbered from 0, so 4 is the last of the five. It is the one that the gold
// shortcut worships.
constexpr int kTopImmortal = 4, kGoldShortcutVipLevel = 5;
constexpr Size kScreen = kDesignSize;
constexpr float kTop = kDesignSize.height;
constexpr Vec2 kIconPlace{kDesignSize.width - 90, 70};
constexpr Color kDimmed{50, 50, 50};
constexpr int kPriority = TouchPriority::kHoroscopeWorship;
constexpr float kBlinkSeconds = 0.6f, kFlightSeconds = 0.6f;

using enum GuidedOperation;

struct Guide {
    GuidedOperation operation;
    notify::Name name;
};
// Indexed by GuideStep, so the rows must stay in the order of that enum.
constexpr Guide kGuides[] = {{HoroscopeImmortals, notify::kGuideHoroscopeLundao},
                             {HoroscopeDragPickUp, notify::kGuideHoroscopeDragPickUp},
                             {HoroscopeAutoPickUp, notify::kGuideHoroscopeAutoPickUp}};
enum GuideStep { kWorshipStep, kDragStep, kPickAllStep };

// Reads the saved setting that the listener in listenToGuides writes when a step is posted as
// done.
bool isDone(int step) {
    return GuideFunctionConfig::isGuidedFunctionOperateByID(kGuides[step].operation);
}

HoroscopeBag& horoscopes() {
    return HoroscopeBag::sharedHoroscopeBag();
}

Ptr<TextViewFT> amount(std::string_view words, int fontSize) {
    return ui::caption(words, fontSize, ui::kGold);
}

} // namespace

HoroscopeWorshipLayer::HoroscopeWorshipLayer() : Panel(kPriority, kPriority - 1) {
    // The array has no initial values of its own. With kNoId everywhere, a pick-all reply that
    // comes before the button was pressed here sends nothing flying.
    m_pickedIds.fill(kNoId);
    // These two stay empty for now. Fliers and tutorial marks are added to them later, found by
    // tag, and the marks can be cleared together without touching anything else.
    addChild(make<Node>(), kAnimations, kAnimations);
    addChild(make<Node>(), kGuide, kGuide);
    place(ui::sprite("texture/background/background_horoscope_worship.jpg"), kScreen.centre(), kBackground,
          kBackground);
    buildTotals();
    buildButtons();
    buildImmortals();
    buildObtained();
    SetMoney(playerState().getMoney(), false);
    SetGold(playerState().getGold(), false);
    SetBubbleOnImmortal(horoscopes().getImmortalID());
    listenToReplies();
    listenToGuides();
}

void HoroscopeWorshipLayer::buildTotals() {
    // The icons use the tags 1 and 3, which the Child enum leaves free around kGold and kMoney.
    place(ui::sprite("main_gold_icon.png"), {30, kTop - 20}, 1, 1);
    m_gold = place(ui::anchored(amount("Gold", 22), anchor::kLeft), {50, kTop - 20}, kGold, kGold);
    place(ui::sprite("main_money_icon.png"), {215, kTop - 20}, 3, 3);
    m_money = place(ui::anchored(amount("Money", 22), anchor::kLeft), {235, kTop - 20}, kMoney, kMoney);
}

void HoroscopeWorshipLayer::buildButtons() {
    addButton(ui::button("main_back_0.png", [this] { close(); }), kDesignSize.at(anchor::kTopRight))
        ->setAnchorPoint(anchor::kTopRight);
    // This icon has two uses: a tap closes the panel, and a horoscope dropped on it is picked up.
    m_icon = addButton(ui::button("horoscope_icon.png", [this] { close(); }), kIconPlace);
    const float middle = kScreen.width / 2;
    addButton(ui::button("horoscope_yi_jian_mian_sheng.png", [this] { menu_gold_shortcut(); }), {middle - 165, 182});
    addButton(ui::button("horoscope_yi_jian_lun_dao.png", [this] { menu_auto_worship(); }), {middle, 182});
    m_pickUpAll =
        addButton(ui::button("horoscope_yi_jian_shi_qu.png", [this] { menu_pick_up_all(); }), {middle + 165, 188});
}

void HoroscopeWorshipLayer::buildImmortals() {
    m_immortals = place(make<Menu>(kPriority - 1), {320, 100}, kImmortals, kImmortals);
    const auto names = addChild(make<Node>(), kNames, kNames);
    const auto costs = addChild(make<Node>(), kCosts, kCosts);
    for (int index = 0; index < kImmortalCount; ++index) {
        auto item = ui::button(format("horoscope_immortal_%d.jpg", index), [this, index] { menu_immortal(index); });
        item->place(ui::nineSlice("horoscope_immortal_bg.png", {15, 15}, {111, 106}), item->contentSize().centre(),
                    -100);
        m_immortals->addChild(item, 0, index);
    }
    // The row must be laid out before the next loop, which takes each item's x in the world to put
    // its name and cost under it.
    m_immortals->alignItemsHorizontally(30);
    for (int index = 0; index < kImmortalCount; ++index) {
        const float x = UIUtil::getNodePositionInWorld(immortal(index)).x;
        names->place(ui::caption(text(TextKey(format("ImmortalName_%d", index))), 18), {x, 40}, 0, index);
        auto cost = make<Node>();
        const auto money = ui::sprite("main_money_icon.png");
        const auto label =
            amount(format("%lu", static_cast<unsigned long>(HoroscopeAdapter::get_lun_dao_cost_money(index))), 18);
        // Starting at minus half the width centres the pair on x: a 20 point icon with a 40 point
        // label runs from -30 to 30.
        const float width = money->contentSize().width + label->contentSize().width;
        ui::placeInRow(*cost, {-width / 2, 0}, 0, {money, label});
        costs->place(cost, {x, 17}, 0, index);
    }
    m_bubble = place(ui::sprite("horoscope_bubble.png"), {}, kBubble, kBubble);
}

void HoroscopeWorshipLayer::buildObtained() {
    m_obtained = addChild(make<Node>(), kObtained, kObtained);
    // Two rows of eight, 93 points apart. Grid 9 is column 1 of row 1, so it lies at x = 70 + 93 =
    // 163 and 193 below the top.
    for (int grid = 0; grid < kGrids; ++grid)
        m_obtained->place(HoroscopeSlots::create(grid, *this, kPriority - 2),
                          {70 + 93.f * (grid % 8), kTop - 100 - 93.f * (grid / 8)}, 0, grid);
}

SlotNode* HoroscopeWorshipLayer::obtainedSlot(int grid) const {
    return grid >= 0 && grid < kGrids ? m_obtained->childByTag<SlotNode>(grid) : nullptr;
}

// There is no range check, so the index must be 0 to 4; obtainedSlot, in contrast, gives null for
// a bad one.
MenuItem& HoroscopeWorshipLayer::immortal(int index) const {
    return *m_immortals->childByTag<MenuItem>(index);
}

void HoroscopeWorshipLayer::listenToReplies() {
    using Kind = protocol::HoroscopeListNotice::Kind;
    listenOnStage(notify::kHoroscopeResult, [this](const MsgRspObject_HOROSCOPE_RESULT& reply) {
        if (reply.kind == Kind::Obtained || reply.kind == Kind::ObtainedRefresh || reply.kind == Kind::AutoWorshipped)
            UpdateObainAll();
    });
    listenOnStage(notify::kHoroscopeAdd, [this](const MsgRspObject_HOROSCOPE_ADD& reply) {
        // The end of an automatic worship is not a success by its code, yet it refreshes the
        // totals and the current immortal as well. Only a success goes on to draw the grid that
        // the reply names.
        if (reply.succeeded() || reply.result == protocol::HoroscopeAddReply::kAutoWorshipEnded) {
            SetMoney(playerState().getMoney(), true);
            SetGold(playerState().getGold(), true);
            SetBubbleOnImmortal(horoscopes().getImmortalID());
        }
        if (reply.succeeded())
            UpdateObainItem(reply.index);
        // A refused worship still leads on, to what is already obtained.
        postPickUpGuide();
    });
    listenOnStage(notify::kHoroscopePickUp, [this](const MsgRspObject_HOROSCOPE_PICKUP& reply) {
        // A success changes one grid. After a refusal all sixteen are drawn again from the bag, so
        // the panel shows what is really held.
        if (reply.succeeded())
            UpdateObainItem(reply.obtainedIndex);
        else
            UpdateObainAll();
    });
    listenOnStage(notify::kHoroscopePickAll, [this](const MsgRspObject_HOROSCOPE_PICKALL& reply) {
        // The fliers are copies made from m_pickedIds, so the grids can be redrawn as empty before
        // the flight starts.
        if (reply.succeeded() && reply.kind == protocol::HoroscopePickAllReply::Kind::Obtained) {
            UpdateObainAll();
            PickUpAllAnimation();
        }
        // The pointer goes whatever the reply says, a refusal included.
        childByTag(kGuide)->removeAllChildren();
    });
}

// One listener for each step. A notice with value 1 saves the step as done; another value draws
// its pointer. In both cases the old marks go first, so two steps are not pointed at together.
void HoroscopeWorshipLayer::listenToGuides() {
    for (int step = kWorshipStep; step <= kPickAllStep; ++step)
        listenOnStage(kGuides[step].name, [this, step](const NotifyGuideOperateObject& guide) {
            Node& guides = *childByTag(kGuide);
            guides.removeAllChildren();
            if (guide.value == 1)
                return GuideFunctionConfig::saveGuideFunctionOperateConfigByID(kGuides[step].operation, true);
            if (step == kWorshipStep)
                return GuideMaker::MakeGuideByTargetNode(guides, immortal(horoscopes().getImmortalID()), 0,
                                                         {.pointer = GuidePointer::TouchLeft});
            // The drag and the pick-all both need something to pick up. With no horoscope obtained
            // the step stays undone and can be posted again after a later worship.
            if (horoscopes().isObainEmpty())
                return;
            if (step == kPickAllStep)
                return GuideMaker::MakeGuideByTargetNode(guides, *m_pickUpAll, 0, {.pointer = GuidePointer::TouchLeft});
            // Points at the first filled grid, with a hand that moves from it to the icon. It
            // reads the slots and not the bag, so the grids must be drawn before this notice is
            // posted.
            for (int grid = 0; grid < kGrids; ++grid)
                if (const SlotNode& slot = *obtainedSlot(grid); holdsHoroscope(slot)) {
                    const GuideMaker::Marks::Drag hand{UIUtil::getNodePositionInWorld(slot),
                                                       UIUtil::getNodePositionInWorld(*m_icon)};
                    return GuideMaker::MakeGuideByTargetNode(guides, slot, 0,
                                                             {.pointer = GuidePointer::TouchLeft, .hand = hand});
                }
        });
}

// Sends 1 for done and 0 for a step still to be shown, which is how the listener tells them apart.
void HoroscopeWorshipLayer::postGuide(int step, bool done) {
    post(kGuides[step].name, NotifyGuideOperateObject(static_cast<int>(kGuides[step].operation), done ? 1 : 0));
}

/// After each worship: to dragging one item until that is done, and then to picking up all.
void HoroscopeWorshipLayer::postPickUpGuide() {
    if (!isDone(kDragStep))
        postGuide(kDragStep, false);
    else if (!isDone(kPickAllStep))
        postGuide(kPickAllStep, false);
}

void HoroscopeWorshipLayer::onEnterTransitionFinished() {
    Panel::onEnterTransitionFinished();
    // Drawn before the tutorial is posted, as the drag step looks for a filled slot. Only the
    // first undone step is posted: with worship done and the drag not, that is the drag.
    UpdateObainAll();
    for (int step = kWorshipStep; step <= kPickAllStep; ++step)
        if (!isDone(step))
            return postGuide(step, false);
}

// Totals and the current immortal.

void HoroscopeWorshipLayer::SetMoney(uint32_t money, bool animate) {
    // With no words to show, the label keeps its last text.
    const std::string words = MathUtil::getNumWithSymbolWanLimit(money);
    if (words.empty())
        return;
    if (animate)
        m_money->ChangeTextWithBlinkIfDiff(words, kBlinkSeconds, 2);
    else
        m_money->ChangeText(words);
}

void HoroscopeWorshipLayer::SetGold(uint32_t gold, bool animate) {
    const std::string words = format("%lu", static_cast<unsigned long>(gold));
    if (animate)
        m_gold->ChangeTextWithBlinkIfDiff(words, kBlinkSeconds, 2);
    else
        m_gold->ChangeText(words);
}

// Only the current immortal can be tapped; the others are dimmed. An id outside 0 to 4 disables
// all five and hides the bubble.
void HoroscopeWorshipLayer::SetBubbleOnImmortal(int id) {
    for (int index = 0; index < kImmortalCount; ++index) {
        MenuItem& item = immortal(index);
        item.setEnabled(index == id);
        item.normalPicture()->setColor(index == id ? kWhite : kDimmed);
    }
    if (id < 0 || id >= kImmortalCount)
        return m_bubble->setVisible(false);
    const MenuItem& current = immortal(id);
    const Vec2 at = UIUtil::getNodePositionInWorld(current);
    const Size size = current.contentSize();
    m_bubble->setVisible(true);
    // Puts the bubble at the item's right edge, near the top. For an item 100 by 100 and a bubble
    // 40 high the offset is 50 across and 50 - 20 + 15 = 45 up.
    m_bubble->setPosition(at + Vec2{size.width / 2, size.height / 2 - m_bubble->contentSize().height / 2 + 15});
}

// The obtained grids.

void HoroscopeWorshipLayer::UpdateObainItem(int grid) {
    // A grid number outside the range finds no slot and is ignored, which covers an index taken
    // from a reply.
    if (SlotNode* slot = obtainedSlot(grid))
        HoroscopeSlots::draw(*slot, horoscopes().getObtainDataItemByIndex(grid), m_define);
}

void HoroscopeWorshipLayer::UpdateObainAll() {
    for (int grid = 0; grid < kGrids; ++grid)
        UpdateObainItem(grid);
}

// The buttons.

void HoroscopeWorshipLayer::menu_immortal(int index) {
    playerState().idle.noteInput();
    const int current = horoscopes().getImmortalID();
    // The current immortal is read again at the tap, since the bag may have moved on after the
    // buttons were last enabled.
    if (index != current)
        return;
    // Posted before the checks below, so a tap that is then refused for money or room also
    // completes the step.
    if (!isDone(kWorshipStep))
        postGuide(kWorshipStep, true);
    // Having exactly the price is enough: at a cost of 100, 100 passes and 99 is refused.
    if (playerState().getMoney() < static_cast<uint32_t>(HoroscopeAdapter::get_lun_dao_cost_money(current)))
        return refuse("XianJue_LunDaoStartFail1"_key);
    if (horoscopes().isObainFull())
        return refuse("XianJue_LunDaoStartFail2"_key);
    NetHub::Horoscope_OnRequest(HoroscopeOp::Worship, current, 0, 0);
}

void HoroscopeWorshipLayer::menu_gold_shortcut() {
    playerState().idle.noteInput();
    if (!VIPController::hasEnoughVIPLevel(kGoldShortcutVipLevel))
        return VIPTips::showVIPSpecifiedTip(kGoldShortcutVipLevel, "VIP_NoPowerTip"_key);
    // The setting decides between asking first and spending at once. Both ways end in
    // DoYiJianMianSheng, where gold and room are checked.
    if (GlobalSettings::isShowDialog_ConfirmYiJianMianSheng())
        return ShowDialog_YiJianMianSheng(HoroscopeAdapter::get_zhi_mian_sheng_xian_cost_gold());
    DoYiJianMianSheng();
}

void HoroscopeWorshipLayer::menu_auto_worship() {
    playerState().idle.noteInput();
    // Only the price of one worship of the current immortal is checked here; the request itself
    // names no immortal and no cost.
    const auto cost = static_cast<uint32_t>(HoroscopeAdapter::get_lun_dao_cost_money(horoscopes().getImmortalID()));
    if (playerState().getMoney() < cost)
        return refuse("XianJue_LunDaoStartFail3"_key);
    if (horoscopes().isObainFull())
        return refuse("XianJue_LunDaoStartFail4"_key);
    NetHub::Horoscope_OnRequest(HoroscopeOp::AutoWorship, 0, 0, 0);
}

void HoroscopeWorshipLayer::menu_pick_up_all() {
    playerState().idle.noteInput();
    if (horoscopes().isObainEmpty())
        return refuse("XianJueObainEmpty"_key);
    if (horoscopes().isBagFull())
        return refuse("Cmn_BagFull"_key);
    // Remembers what each grid holds before the request goes out. By the time of the reply the bag
    // no longer has these ids, and PickUpAllAnimation needs them for its pictures.
    for (int grid = 0; grid < kGrids; ++grid) {
        const HoroscopeGridRef record = horoscopes().getObtainDataItemByIndex(grid);
        m_pickedIds[static_cast<size_t>(grid)] = record ? record->itemId : kNoId;
    }
    NetHub::Horoscope_OnRequest(HoroscopeOp::PickAll, 0, 0, 0);
    if (!isDone(kPickAllStep) && !horoscopes().isObainEmpty())
        postGuide(kPickAllStep, true);
}

// The cost, the gold and the room are read here and not before the dialog, as they may change
// while it is open.
void HoroscopeWorshipLayer::DoYiJianMianSheng() {
    const auto cost = static_cast<uint32_t>(HoroscopeAdapter::get_zhi_mian_sheng_xian_cost_gold());
    if (playerState().getGold() < cost)
        return refuse("Cmn_NotEnough_Gold"_key);
    if (horoscopes().isObainFull())
        return refuse("Cmn_SlotFull"_key);
    // The same operation as a tap on an immortal, but for the last one whichever is current, and
    // with the cost in the final argument, where the tap sends 0.
    NetHub::Horoscope_OnRequest(HoroscopeOp::Worship, kTopImmortal, 0, static_cast<int>(cost));
}

// A ticked box stops the question until the setting changes; the check box keeps the dialog open.
void HoroscopeWorshipLayer::ShowDialog_YiJianMianSheng(int cost) {
    const std::string words = text("Cmn_WillCost"_key, "Will Cost ") + format("%lu", static_cast<unsigned long>(cost)) +
                              text("XianJueYiJianMianShengEnd"_key, "Gold, Are you sure?");
    DialogUtil::ShowDialogOKCancelCB(kShortcutDialog, DialogContent(words, ui::kInk), *this,
                                     [this](DialogLayer& dialog, DialogButton button) {
                                         if (button == DialogButton::CheckBox) {
                                             // Saved as soon as the box is touched, so the choice
                                             // holds even if the player then cancels. A ticked box
                                             // stores false.
                                             GlobalSettings::setShowDialog_ConfirmYiJianMianSheng(!dialog.isChecked());
                                             return DialogReply::KeepOpen;
                                         }
                                         if (button == DialogButton::Ok)
                                             DoYiJianMianSheng();
                                         return DialogReply::Close;
                                     },
                                     text("Cmn_NotifyNoMore"_key), ui::kInk, {430, 220});
}

// Shared by the drag and the double tap. The caller must have checked that the slot is unlocked
// and filled; only the room in the bag is checked here.
void HoroscopeWorshipLayer::pickUp(const SlotNode& slot) {
    if (horoscopes().isBagFull())
        refuse("Cmn_BagFull"_key);
    else
        NetHub::Horoscope_OnRequest(HoroscopeOp::PickUp, slot.GetSlotIndex(), 0, 0);
    // The step counts as done by the gesture, also when a full bag kept the request from being
    // sent.
    if (!isDone(kDragStep))
        postGuide(kDragStep, true);
}

void HoroscopeWorshipLayer::PickUpAllAnimation() {
    const Vec2 target = UIUtil::getNodePositionInWorld(*m_icon);
    Node& animations = *childByTag(kAnimations);
    for (int grid = 0; grid < kGrids; ++grid) {
        const int id = m_pickedIds[static_cast<size_t>(grid)];
        const HoroscopeGridRef now = horoscopes().getObtainDataItemByIndex(grid);
        // A grid flies only if it held something at the press and its record is empty now. If grid
        // 3 held id 12 and now has kNoId, it flies; if grid 5 held 7 and still does, it stays. A
        // missing record is skipped too.
        if (id == kNoId || !now || now->itemId != kNoId)
            continue;
        const auto horoscope = HoroscopeAdapterFactory::createHoroscopeAdapterById(id);
        horoscope->setDataID(id);
        // Both pictures are needed to build the flier, so an id without one of them is passed
        // over.
        if (horoscope->getQualityLevelIcon().empty() || horoscope->getIcon().empty())
            continue;
        auto flier = make<Node>();
        flier->addChild(ui::sprite(horoscope->getQualityLevelIcon()));
        flier->addChild(ui::sprite(horoscope->getIcon()));
        const SlotNode& slot = *obtainedSlot(grid);
        // The slot was scaled down in create, and the flier is not its child, so it has to copy
        // the scale to match the item's size.
        flier->setScale(slot.scale().x);
        animations.place(flier, UIUtil::getNodePositionInWorld(slot));
        using namespace action;
        // Blinks in place for 0.6 seconds, flies for 0.6 and then removes itself, so fliers do not
        // pile up under the animations node.
        flier->runAction(sequence({blink(kBlinkSeconds, 2), moveTo(kFlightSeconds, target), removeSelf()}));
    }
}

// Picking one up, by a drag onto the horoscope icon or a double tap.

void HoroscopeWorshipLayer::SlotNode_TouchBegin(SlotNode& slot, const Touch&) {
    playerState().idle.noteInput();
    showDetails(slot);
}

void HoroscopeWorshipLayer::SlotNode_TouchDouble(SlotNode& slot, const Touch&) {
    // Settling keeps the data bound, so the slot can still be tested and picked up after it.
    settle(slot);
    if (!slot.IsLocked() && holdsHoroscope(slot))
        pickUp(slot);
}

void HoroscopeWorshipLayer::SlotNode_TouchMoved(SlotNode& slot, const Touch& touch) {
    DataNode* item = slot.DragDataNodeByTouch(touch);
    if (!item)
        return;
    // The icon grows while the item is over it, to show that letting go here picks the item up.
    // Both ways of ending the touch set it back to 1.
    m_icon->setScale(UIUtil::isNodeInNode(*item, *m_icon) ? 1.2f : 1.f);
}

void HoroscopeWorshipLayer::SlotNode_TouchEnded(SlotNode& slot, const Touch&) {
    // Does the work of settle in pieces, because the item must stay where it was dropped until the
    // overlap with the icon is tested. Put back first, it would be measured at its own slot and
    // the drop would be missed.
    slot.SwitchHighLight(false);
    slot.ResetZorderToBottomInParent();
    DataNode* item = slot.GetBindedDataNode();
    if (item)
        item->CloseDetailInfor();
    if (!slot.IsLocked() && item && holdsHoroscope(slot) && UIUtil::isNodeInNode(*item, *m_icon))
        pickUp(slot);
    slot.ResetDataNodeToOriginPosition();
    m_icon->setScale(1);
}

void HoroscopeWorshipLayer::SlotNode_TouchCancelled(SlotNode& slot, const Touch&) {
    // A cancelled touch picks nothing up, even with the item over the icon.
    settle(slot);
    m_icon->setScale(1);
}

} // namespace game
