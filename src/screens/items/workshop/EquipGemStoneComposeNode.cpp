/*
 * Lets the player pick a gem stone, see what it makes, choose an amount with a slider and send the
 * compose request. SetComposeStone binds a node to each of the two slots, and the three update
 * steps then redraw the stone, the preview and the button from what the stone slot holds. The
 * slider turns its position into m_amount within m_maxAmount, and the price follows from that
 * amount. Composing changes nothing here by itself: the listeners set up in the constructor redraw
 * or empty the panel when notifications arrive.
 */
#include "screens/items/workshop/EquipGemStoneComposeNode.h"

#include "app/Notify.h"
#include "data/adapters/PropsKinds.h"
#include "data/items/ItemBags.h"
#include "data/player/GamePlayNetController.h"
#include "data/rules/GemRules.h"
#include "data/rules/WorkshopTables.h"
#include "engine/widgets/Menu.h"
#include "features/city/guide/GuideFunctionConfig.h"
#include "features/hub/NetHub.h"
#include "features/hub/NotifyObjects.h"
#include "screens/items/nodes/PropsDataNode.h"
#include "screens/items/workshop/WorkshopParts.h"
#include "ui/Builders.h"
#include "ui/GlobalUIController.h"
#include "ui/widgets/UIUtil.h"

namespace game {
namespace {

constexpr int kTitleFontSize = 22, kNameFontSize = 14;
using WorkshopParts::kPropertyGreen;
constexpr Color kAmountYellow{255, 255, 0};
constexpr float kSlotsAboveCentre = 90, kNamesAboveCentre = 40, kPropertiesAboveCentre = 12;
/// Below the property rows: higher up it would lie under the slots and over the names.
constexpr float kSuccessY = -18, kTrackBelowCentre = 50, kComposeAboveBottom = 35, kPriceAboveCompose = 40;
/// Between the slider and the price, clear of both.
constexpr float kFromBagBelowCentre = 88;
constexpr WorkshopParts::RowShape kPropertyRow{{135, 26}, 2};

enum GuideStep { kDone = -1, kDragStone = 10, kPressCompose = 11 };

// Posts nothing once the config reports this operation as already guided, so callers need no check
// of their own.
void postGuide(NotifyGuideOperateObject step) {
    if (!GuideFunctionConfig::isGuidedFunctionOperateByID(GuidedOperation::GemCompose))
        post(notify::kGuideGemStoneCompose, step);
}

// With 3 in the bag and 5 in the warehouse this gives 3 or 8; callers subtract the first from the
// second to get the warehouse's share.
uint32_t stonesOf(int id, bool withWarehouse) {
    const uint32_t inBag = PropsBag::sharedPropsBag().getPropsCountById(id);
    return withWarehouse ? inBag + Warehouse::sharedWarehouse().getDataCountById(id) : inBag;
}

} // namespace

// The size must be set before initUI, which computes its positions from it, and the listeners come
// last because their handlers use the children built there.
EquipGemStoneComposeNode::EquipGemStoneComposeNode(int touchPriority, Size size) {
    takeTouches(touchPriority, Claims::Every);
    setContentSize(size);
    initUI();
    listenOnStage(notify::kItemMakeResult, [this] { AfterComposeStone(); });
    listenOnStage(notify::kGardenItemInfoSingle, [this] { AfterComposeStone(); });
    listenOnStage(notify::kGardenItemInfo, [this] { emptyAll(); });
}

// Positions count from the panel's centre: at a width of 400 the stone's column stands at x = -100
// and the result's at x = 100. The update methods find the parts again by the tags given here, so
// a changed tag must change there too.
void EquipGemStoneComposeNode::initUI() {
    const Size size = contentSize();
    const float quarter = size.width / 4, slotsY = kSlotsAboveCentre;
    place(ui::background(11, size), {}, kBackground, kBackground);
    // The board is 300 high, so its centre lies 10 + 150 below the panel's top, which leaves a gap
    // of 10 above it.
    place(ui::background(12, {size.width - 20, 300}), {0, size.height / 2 - 10 - 150}, kStoneBoard, kStoneBoard);
    place(ui::sprite("texture/other/ui_baoshi_diwen.png"), {0, 30}, kPattern, kPattern);
    const float titleY = slotsY + 56;
    place(ui::caption(text("Cmn_GemStoneComposeTitle"_key, "Stone"), kTitleFontSize, ui::kInk), {-quarter, titleY},
          kStoneTitle, kStoneTitle);
    place(ui::caption(text("Cmn_GemStoneComposePreview"_key, "Preview"), kTitleFontSize, ui::kInk), {quarter, titleY},
          kPreviewTitle, kPreviewTitle);
    place(ui::sprite("equip_stone_compose_upgrade.png"), {0, slotsY}, kArrow, kArrow);
    buildSlots();
    place(ui::caption(" ", kNameFontSize, ui::kInk), {-quarter, kNamesAboveCentre}, kStoneName, kStoneName);
    place(ui::caption(" ", kNameFontSize, ui::kInk), {quarter, kNamesAboveCentre}, kResultName, kResultName);
    place(make<Node>(), {-quarter, kPropertiesAboveCentre}, kStoneProperty, kStoneProperty);
    place(make<Node>(), {quarter, kPropertiesAboveCentre}, kResultProperty, kResultProperty);
    place(ui::caption(" ", 16, ui::kGold), {0, kSuccessY}, kSuccess, kSuccess)->setVisible(false);
    place(ui::caption(" ", kNameFontSize, ui::kInk), {0, -kFromBagBelowCentre}, kFromBag, kFromBag)->setVisible(false);
    place(ui::caption(text("Cmn_MaxedLevel"_key, "Maxed Level"), kTitleFontSize, kRed), {quarter, slotsY}, kMaxedLevel,
          kMaxedLevel)
        ->setVisible(false);

    const auto track = place(ui::sprite("SystemSetting/ui_option_renshu.png"), {0, -kTrackBelowCentre}, kTrack, kTrack);
    // Kept in the panel's own coordinates, as both the area that takes the finger and the range of
    // the thumb.
    m_track = Rect::centredOn(track->position(), track->contentSize());
    m_thumb = place(ui::sprite("SystemSetting/ui_option_button_2.png"), track->position(), kThumb, kThumb);
    buildMenu();
    // Needs the thumb, the track and the stone slot in place. No stone is bound yet, so updateGold
    // returns early and the price and check box stay hidden.
    refreshPalyersAmount();
}

void EquipGemStoneComposeNode::buildSlots() {
    const float quarter = contentSize().width / 4;
    m_stoneSlot = place(WorkshopParts::makeSlot(*this, touchPriority() - 1, 0, 0), {-quarter, kSlotsAboveCentre},
                        kStoneSlot, kStoneSlot);
    m_resultSlot = place(WorkshopParts::makeSlot(*this, touchPriority() - 1, 1, 0), {quarter, kSlotsAboveCentre},
                         kResultSlot, kResultSlot);
}

void EquipGemStoneComposeNode::buildMenu() {
    const auto menu = place(make<Menu>(touchPriority()), {}, kMenu, kMenu);
    // In a panel 460 high the button goes to y = -230 + 35 = -195 and the price to -155.
    const float composeY = -contentSize().height / 2 + kComposeAboveBottom;
    m_composeItem = menu->place(ui::standardButton(
                                    text("Cmn_Compose"_key, "Compose"), [this] { compose(); }, 18),
                                {0, composeY}, {}, kCompose);
    m_composeItem->setEnabled(false);
    // Both states use the unticked picture; the tick is a separate sprite that placeCheckMark puts
    // over it and shows or hides.
    m_checkBox = menu->addChild(make<MenuItem>(ui::sprite("main_check_box_0_off.png"),
                                               ui::sprite("main_check_box_0_off.png"), [this] { toggleGoldOption(); }),
                                {}, kCheckBox);
    m_checkBox->setAnchorPoint(anchor::kRight);
    m_checkBox->setVisible(false);
    place(ui::caption(" ", kNameFontSize, ui::kGold), {10, composeY + kPriceAboveCompose}, kPrice, kPrice)
        ->setVisible(false);
    place(ui::anchored(ui::sprite("main_check_box_0_on.png"), anchor::kRight), {}, kCheckMark, kCheckMark)
        ->setVisible(false);
}

void EquipGemStoneComposeNode::onEnter() {
    postGuide(NotifyGuideOperateObject(kDragStone));
}

bool EquipGemStoneComposeNode::IsCollidedWithMe(const Node& node) const {
    return UIUtil::isNodeInNode(node, *this);
}

void EquipGemStoneComposeNode::SwitchStoneSlotHighlight(bool on) {
    m_stoneSlot->SwitchHighLight(on);
}

// The panel keeps no stone pointer of its own: the node bound to the stone slot decides, so
// unbinding it is what empties the panel. Callers must expect null.
PropsGemStoneAdapter* EquipGemStoneComposeNode::GetCurrentGemStoneAdapter() const {
    const DataNode* item = m_stoneSlot->GetBindedDataNode();
    return item ? item->GetDataObjectAs<PropsGemStoneAdapter>() : nullptr;
}

// Null, or an adapter without data, leaves the present stone in place. Otherwise the old stone
// goes first, and the new one gets a pair of nodes matching its family, mosaic or melting.
void EquipGemStoneComposeNode::SetComposeStone(const Ptr<PropsGemStoneAdapter>& stone) {
    if (!stone || !stone->isAnyDataAvailable())
        return;
    CleanComposeStoneInfor();
    // A stone of neither family has nothing to make: the panel stays empty.
    Ptr<PropsDataNode> stoneNode, resultNode;
    if (dynamic_cast<PropsGemStoneMosaicAdapter*>(stone.get())) {
        stoneNode = make<PropsGemStoneMosaicDataNode>();
        resultNode = make<PropsGemStoneMosaicDataNode>();
        // The result's adapter is given no item here; the preview step sets its ID from the stone.
        resultNode->SetDataObject(PropsGemStoneMosaicAdapter::create());
    } else if (dynamic_cast<PropsGemStoneMeltingAdapter*>(stone.get())) {
        stoneNode = make<PropsGemStoneMeltingDataNode>();
        resultNode = make<PropsGemStoneMeltingDataNode>();
        resultNode->SetDataObject(PropsGemStoneMeltingAdapter::create());
    }
    // Both slots are bound together or not at all. The preview step relies on this, as it uses the
    // result's node without a check whenever there is a stone.
    if (stoneNode) {
        stoneNode->SetDataObject(stone);
        m_stoneSlot->BindDataNode(stoneNode);
        m_resultSlot->BindDataNode(resultNode);
    }
    UpdateComposeStoneInfor();
    postGuide(NotifyGuideOperateObject(kPressCompose));
}

// The order matters. The first step resets the slider, which shows the price and the check box
// through updateGold; the preview then hides them and brings them back only if the stone makes
// something. The other way round, a stone with no result would still show a price.
void EquipGemStoneComposeNode::UpdateComposeStoneInfor() {
    UpdateComposeStoneInfor_Current();
    UpdateComposeStoneInfor_Preview();
    UpdateComposeStoneInfor_ComposeMenu();
}

void EquipGemStoneComposeNode::UpdateComposeStoneInfor_Current() {
    auto& name = *childByTag<TextViewFT>(kStoneName);
    name.setVisible(false);
    const PropsGemStoneAdapter* stone = GetCurrentGemStoneAdapter();
    if (!stone || !stone->isAnyDataAvailable())
        return;
    m_stoneSlot->GetBindedDataNode()->Update_UI(
        {.showFlags = DataNodeUpdateDefine::kIcon | DataNodeUpdateDefine::kOwnedNeeded,
         .updateFlags = DataNodeUpdateDefine::kIcon | DataNodeUpdateDefine::kOwnedNeeded,
         .needCount = PropsGemStoneAdapter::getComposeNeedCount()});
    // The limit takes the two stores separately: with 3 in the bag and 8 in all, the rule gets 3
    // and 5.
    const auto inBag = static_cast<int>(stonesOf(stone->getID(), false));
    m_maxAmount = GemRules::composeMaxAmount(inBag, static_cast<int>(stonesOf(stone->getID(), true)) - inBag);
    // The limit may have changed, so the slider returns to its left end; an amount chosen before
    // is not kept across a redraw.
    refreshPalyersAmount();
    name.ChangeText(stone->getName());
    name.setVisible(true);
    // Only mosaic stones have a property row. For the others the container stays as
    // CleanComposeStoneInfor left it, empty.
    if (dynamic_cast<const PropsGemStoneMosaicAdapter*>(stone))
        fillProperty(kStoneProperty, *stone, kPropertyGreen);
}

void EquipGemStoneComposeNode::fillProperty(Tag container, const PropsGemStoneAdapter& gem, Color valueColor) {
    Node& rows = *childByTag(container);
    // Each redraw comes through here again, so the old row must go or the rows would pile up.
    rows.removeAllChildren();
    WorkshopParts::addPropertyRow(rows, {}, {gem.getPropertyItemName(0, 0), kPropertyGreen},
                                  {format("+%lu", gem.getPropertyItemValue(0, 0, 0)), valueColor}, kPropertyRow);
}

// Hides what depends on the result first and shows each part again only once its data is found, so
// an early return leaves no stale text from the previous stone.
void EquipGemStoneComposeNode::UpdateComposeStoneInfor_Preview() {
    for (const Tag hidden : {kSuccess, kResultName, kPrice, kCheckMark})
        childByTag(hidden)->setVisible(false);
    m_checkBox->setVisible(false);
    const PropsGemStoneAdapter* stone = GetCurrentGemStoneAdapter();
    if (!stone || !stone->isAnyDataAvailable())
        return;
    DataNode& resultNode = *m_resultSlot->GetBindedDataNode();
    auto& result = *resultNode.GetDataObjectAs<PropsGemStoneAdapter>();
    // The same adapter is reused on each redraw and merely pointed at another item. An ID without
    // data ends the preview with those parts hidden.
    result.setDataID(stone->getMakeGemStoneID());
    if (!result.isAnyDataAvailable())
        return;
    resultNode.Update_UI({.showFlags = DataNodeUpdateDefine::kIcon, .updateFlags = DataNodeUpdateDefine::kIcon});
    auto& name = *childByTag<TextViewFT>(kResultName);
    name.ChangeText(result.getName());
    name.setVisible(true);
    // Without a recipe the chance stays hidden; a successPercent of 62.5 reads "62.5%" after the
    // text.
    if (const SComposeItemData* recipe = PropsAdapter::get_compose_data_by_dest_id(result.getID())) {
        auto& success = *childByTag<TextViewFT>(kSuccess);
        success.ChangeText(format("%s%.1f%%", text("Cmn_GemStoneComposeSucceedPercent"_key), recipe->successPercent));
        success.setVisible(true);
    }
    // Brings back the price, the check box and, if the option is on, the tick, all hidden at the
    // top.
    updateGold();
    if (dynamic_cast<const PropsGemStoneMosaicAdapter*>(&result))
        fillProperty(kResultProperty, result, ui::kGold);
}

// The button goes by the bag alone: it needs a stone that makes something and enough of it in the
// bag, whatever the warehouse holds.
void EquipGemStoneComposeNode::UpdateComposeStoneInfor_ComposeMenu() {
    const PropsGemStoneAdapter* stone = GetCurrentGemStoneAdapter();
    auto& maxed = *childByTag(kMaxedLevel);
    auto& fromBag = *childByTag<TextViewFT>(kFromBag);
    fromBag.setVisible(false);
    if (!stone || !stone->isAnyDataAvailable()) {
        m_composeItem->setEnabled(false);
        maxed.setVisible(false);
        return;
    }
    maxed.setVisible(stone->isQualityLevelMaxed());
    const uint32_t inBag = stonesOf(stone->getID(), false), needed = PropsGemStoneAdapter::getComposeNeedCount();
    const bool composable = stone->getMakeGemStoneID() != kNoId;
    m_composeItem->setEnabled(composable && inBag >= needed);
    // The stone's count takes in the warehouse, so a grey button needs a word on why.
    if (composable && inBag < needed && stonesOf(stone->getID(), true) >= needed) {
        // The subtraction is unsigned but cannot wrap, since this branch has fewer in the bag than
        // needed. If 5 are needed, with 2 in the bag and 4 in the warehouse, the text asks for 3.
        fromBag.ChangeText(formatText("Cmn_GemStoneComposeFromBag"_key, static_cast<int>(needed - inBag)));
        fromBag.setVisible(true);
    }
}

// Shows the price of the whole amount, whether or not the option is ticked: a unit price of 500 at
// amount 3 gives 1500. It must run again whenever the stone or m_amount changes.
void EquipGemStoneComposeNode::updateGold() {
    const PropsGemStoneAdapter* stone = GetCurrentGemStoneAdapter();
    if (!stone)
        return;
    const int unit = WorkshopTables::sureComposeGold(stone->getMakeGemStoneID(), stone->getQualityLevel());
    auto& price = *childByTag<TextViewFT>(kPrice);
    price.ChangeText(formatText("Cmn_GemStoneComposeCheckBoxText"_key, unit * m_amount));
    price.setVisible(true);
    // Measured after the text has changed, because the box keeps to the price's left edge. A price
    // 100 wide centred at x = 10 starts at -40, which puts the right edge of the box at -45.
    const Vec2 left = price.position() - Vec2(price.contentSize().width / 2, 0);
    m_checkBox->setPosition(left - Vec2(5, 0));
    m_checkBox->setVisible(true);
    placeCheckMark();
}

// Follows the check box in place and visibility, so it has to be called after either changes. The
// choice itself survives a change of stone, as cleaning the panel does not touch m_goldOption.
void EquipGemStoneComposeNode::placeCheckMark() {
    auto& mark = *childByTag(kCheckMark);
    mark.setPosition(m_checkBox->position() + Vec2(2, 2));
    mark.setVisible(m_goldOption && m_checkBox->isVisible());
}

// Leaves the names, the price, the chance and the amount as they were, so callers follow it with
// UpdateComposeStoneInfor, which hides or refills the texts.
void EquipGemStoneComposeNode::CleanComposeStoneInfor() {
    m_stoneSlot->UnBindDataNode();
    m_resultSlot->UnBindDataNode();
    childByTag(kStoneProperty)->removeAllChildren();
    childByTag(kResultProperty)->removeAllChildren();
    m_composeItem->setEnabled(false);
    childByTag(kMaxedLevel)->setVisible(false);
}

// A stone that still has data stays in the slot and is redrawn with fresh counts, ready to be
// composed again; one without data is cleared away.
void EquipGemStoneComposeNode::AfterComposeStone() {
    const PropsGemStoneAdapter* stone = GetCurrentGemStoneAdapter();
    if (stone && stone->isDataInforAvailable()) {
        UpdateComposeStoneInfor();
        return;
    }
    emptyAll();
}

void EquipGemStoneComposeNode::emptyAll() {
    CleanComposeStoneInfor();
    UpdateComposeStoneInfor();
    // With no stone the update above returns before it sets the limit, so the limit is cleared
    // here and the slider redrawn from it.
    m_maxAmount = 0;
    refreshPalyersAmount();
}

// The amount slider.

void EquipGemStoneComposeNode::refreshPalyersAmount() {
    // The thumb is placed by its centre, so half its width keeps it inside the track's left end.
    // That is offset 0 for the amount.
    const float halfThumb = m_thumb->contentSize().width / 2;
    m_thumb->setPosition({m_track.x + halfThumb, m_track.centre().y});
    caculateDisplayPlayer(m_thumb->position().x);
}

void EquipGemStoneComposeNode::movePalyerAmountSlider(Vec2 point) {
    const float halfThumb = m_thumb->contentSize().width / 2;
    const float left = m_track.x, right = m_track.x + m_track.width;
    // A point that would push the thumb past an end is ignored, not clamped. On a track from 0 to
    // 200 with a thumb 40 wide, x from 20 to 180 moves it, while 190 leaves it where it was.
    if (point.x - halfThumb < left || point.x + halfThumb > right)
        return;
    m_thumb->setPosition({point.x, m_track.centre().y});
    caculateDisplayPlayer(point.x);
}

void EquipGemStoneComposeNode::caculateDisplayPlayer(float x) {
    const float thumbWidth = m_thumb->contentSize().width;
    // The offset runs from 0 to the track's width less the thumb's. With that same track and
    // thumb, x = 100 gives 80 of 160, the middle of the range.
    m_amount = GemRules::sliderAmount(m_maxAmount, x - thumbWidth / 2 - m_track.x, m_track.width - thumbWidth);
    // The label is made anew for each amount, so the old one has to leave the thumb first or the
    // numbers would overlap.
    if (m_amountLabel)
        m_amountLabel->removeFromParent();
    m_amountLabel =
        m_thumb->place(ui::label(std::to_string(m_amount), 20, kAmountYellow), m_thumb->contentSize().centre());
    updateGold();
}

void EquipGemStoneComposeNode::followFinger(const Touch& touch) {
    const Vec2 point = toLocal(touch.location);
    // With a limit of 0 or 1 there is nothing to choose, so the thumb stays put. The point is
    // already in the panel's coordinates, as m_track is.
    if (m_maxAmount > 1 && m_track.contains(point))
        movePalyerAmountSlider(point);
}

// The menu.

void EquipGemStoneComposeNode::compose() {
    playerState().idle.noteInput();
    // Posted ahead of the checks, so the guide step ends with the press even when no request goes
    // out.
    postGuide(NotifyGuideOperateObject(kDone, 1));
    // A full bag stops the request here, with a message to the player.
    if (PropsBag::sharedPropsBag().isBagFull()) {
        globalUi().showSimpleTextToastByConfigTxt("Cmn_BagFull"_key, kRed, "Bag is full");
        return;
    }
    const PropsGemStoneAdapter* stone = GetCurrentGemStoneAdapter();
    if (!stone || stone->getMakeGemStoneID() == kNoId)
        return;
    // Only sends the request: the slots, counts and slider stay as they are until a notification
    // such as kItemMakeResult comes in.
    NetHub::GemStoneCompose_OnRequest(stone->getMakeGemStoneID(), static_cast<uint32_t>(m_amount), m_goldOption);
}

// The displayed price does not depend on the option; the flag only moves the tick and goes along
// with the next request.
void EquipGemStoneComposeNode::toggleGoldOption() {
    playerState().idle.noteInput();
    m_goldOption = !m_goldOption;
    placeCheckMark();
}

// Slot touches: the workshop hears each first.

void EquipGemStoneComposeNode::SlotNode_TouchBegin(SlotNode& slot, const Touch& touch) {
    if (m_listener)
        m_listener->EquipGemStoneComposeNode_SlotNode_TouchBegin(*this, slot, touch);
    WorkshopParts::showDetails(slot);
}

void EquipGemStoneComposeNode::SlotNode_TouchDouble(SlotNode& slot, const Touch& touch) {
    if (m_listener)
        m_listener->EquipGemStoneComposeNode_SlotNode_TouchDouble(*this, slot, touch);
    WorkshopParts::putBack(slot, false);
}

// Has no action of its own; without a listener a move does nothing here.
void EquipGemStoneComposeNode::SlotNode_TouchMoved(SlotNode& slot, const Touch& touch) {
    if (m_listener)
        m_listener->EquipGemStoneComposeNode_SlotNode_TouchMoved(*this, slot, touch);
}

void EquipGemStoneComposeNode::SlotNode_TouchEnded(SlotNode& slot, const Touch& touch) {
    if (m_listener)
        m_listener->EquipGemStoneComposeNode_SlotNode_TouchEnded(*this, slot, touch);
    WorkshopParts::putBack(slot, false);
}

// Finishes just as an ended touch does, so both ways of letting go leave the slot in the same
// state.
void EquipGemStoneComposeNode::SlotNode_TouchCancelled(SlotNode& slot, const Touch& touch) {
    if (m_listener)
        m_listener->EquipGemStoneComposeNode_SlotNode_TouchCancelled(*this, slot, touch);
    WorkshopParts::putBack(slot, false);
}

} // namespace game
