/*
 * Shows one piece of equipment with its gem lines and holes, and turns touches into requests to
 * open a hole, set a gem or take one out. The panel changes nothing in the piece itself:
 * SetMosaicEquip binds the piece's adapter to the equipment slot, UpdateCurrentMosaicEquip draws
 * from it, and a reply notice leads through refreshAfterReply to the same drawing. Slots are made
 * once and reused, while effect lines, hole captions and hole buttons are rebuilt on each draw.
 * Another piece needs a clean first, because drawing unlocks holes but does not lock them.
 */
#include "screens/items/workshop/EquipGemStoneMosaicNode.h"

#include "app/Notify.h"
#include "data/adapters/PropsKinds.h"
#include "data/items/ItemBags.h"
#include "data/player/GamePlayNetController.h"
#include "data/rules/GemRules.h"
#include "data/rules/WorkshopTables.h"
#include "engine/base/Log.h"
#include "engine/widgets/Menu.h"
#include "features/city/guide/GuideFunctionConfig.h"
#include "features/hub/NetHub.h"
#include "features/hub/NotifyObjects.h"
#include "protocol/community/WorkshopMessages.h"
#include "screens/items/nodes/PropsDataNode.h"
#include "screens/items/workshop/WorkshopParts.h"
#include "ui/Builders.h"
#include "ui/GlobalUIController.h"
#include "ui/dialogs/DialogUtil.h"
#include "ui/widgets/UIUtil.h"

namespace game {
namespace {

using protocol::MosaicOp;

// Tags in two different parents. In the hole container the slots have 0 to 3 and the captions 17
// to 20; in the menu the pictures have 0 to 3 and the lower buttons 100 to 103, which
// makeHoleCallBack turns back into holes.
constexpr int kHoleTextTag = 17, kHoleButtonTag = 100, kHoleTextZ = 10;
constexpr int kEffectFontSize = 18, kHoleFontSize = 14;
constexpr Size kRowSize = WorkshopParts::kPropertyRowSize;
constexpr float kRowGap = 5;
constexpr Vec2 kEquipPlace{-95, 105}, kFirstRow{92, 140};
constexpr float kHolesBelowCentre = 65, kHoleButtonDrop = 55, kHoleMargin = 60;
/// Where the gem to set lies, as the request says.
constexpr int32_t kGemInBag = 0, kGemElsewhere = 1, kUnused = -1;

enum Dialog { kOpenHoleDialog = 0, kRemoveGemDialog = 1 };

bool isGuideDone() {
    return GuideFunctionConfig::isGuidedFunctionOperateByID(GuidedOperation::GemMosaic);
}

// Stays silent once the tutorial for setting gems is done, so callers can post their step without
// asking first.
void postGuide(NotifyGuideOperateObject step) {
    if (!isGuideDone())
        post(notify::kGuideGemStoneMosaic, step);
}

// The step that a notice names. kDone goes out with 1 as the second argument, when a gem is about
// to be set.
enum GuideStep { kDone = -1, kDragEquipment = 12, kTouchHole = 13 };

// For hole slots only: buildHoles gives each of them an adapter that stays for good, and emptying
// a hole just sets its id to kNoId. The equipment slot's data object can be null, which this would
// dereference.
PropsGemStoneMosaicAdapter& gemOf(const SlotNode& hole) {
    return *hole.GetBindedDataNode()->GetDataObjectAs<PropsGemStoneMosaicAdapter>();
}

void showRefusal(TextKey key, std::string_view fallback = {}) {
    globalUi().showSimpleTextToastByConfigTxt(key, kRed, fallback);
}

// The callback holds copies of the operation, the location and the parameters, so the request is
// about the piece that was shown when the question was asked, even if the panel shows another by
// then. It does not touch the panel either.
void askFor(Dialog id, const DialogContent& content, MosaicOp op, const EquipLocation& piece,
            std::array<int32_t, 4> parameters) {
    DialogUtil::ShowDialogOKCancel(id, content, globalUi().getGlobalDialogNode(),
                                   onOk([op, piece, parameters] { NetHub::ItemSpOp_OnRequest(op, piece, parameters); }),
                                   {400, 200});
}

DataNodeUpdateDefine iconOnly() {
    return {.showFlags = DataNodeUpdateDefine::kIcon, .updateFlags = DataNodeUpdateDefine::kIcon};
}

} // namespace

// The touch priority must be stored before initUI runs, because the slots and the menu are built
// with it.
EquipGemStoneMosaicNode::EquipGemStoneMosaicNode(int touchPriority, Size size) : m_touchPriority(touchPriority) {
    setContentSize(size);
    initUI();
    // Both notices lead to the same full redraw; what they carry is not looked at.
    const auto redraw = [this] { refreshAfterReply(); };
    listenOnStage(notify::kSetEquipByIndex, redraw);
    listenOnStage(notify::kItemSpOpResult, redraw);
}

// Tagged children of the panel are placed with their tag as z order too, so a changed Tag value
// also changes what is drawn over what: the hole menu, 16, lies above the holes, 13.
void EquipGemStoneMosaicNode::initUI() {
    const Size size = contentSize();
    WorkshopParts::addFrame(*this, size);
    buildBalances();
    buildEquipment();
    buildHoles();
    place(ui::caption(text("Cmn_GemStoneMosaicTip"_key), 18, ui::kInk), {0, -size.height / 2 + 28}, kTip, kTip);
}

void EquipGemStoneMosaicNode::buildBalances() {
    const float top = contentSize().height / 2 - 22;
    place(ui::sprite("main_money_icon.png"), {-150, top}, kMoneyIcon, kMoneyIcon);
    place(ui::anchored(ui::caption("", 18, ui::kGold), anchor::kLeft), {-132, top}, kMoney, kMoney);
    place(ui::sprite("main_gold_icon.png"), {30, top}, kGoldIcon, kGoldIcon);
    place(ui::anchored(ui::caption("", 18, ui::kGold), anchor::kLeft), {48, top}, kGold, kGold);
}

void EquipGemStoneMosaicNode::buildEquipment() {
    const float width = contentSize().width;
    place(ui::nineSlice("equip_property_bg.png", {8, 8}, {width - 30, 150}), {0, 87}, kPropertyBackground,
          kPropertyBackground);
    WorkshopParts::addTotem(*this, kEquipPlace);
    place(ui::nineSlice("equip_name_level_bg.png", {8, 8}, {160, 50}), {kEquipPlace.x, 36}, kNameBackground,
          kNameBackground);
    place(ui::caption(" ", 20), {kEquipPlace.x, 47}, kName, kName);
    place(ui::caption(" ", 16, ui::kGold), {kEquipPlace.x, 24}, kLevel, kLevel);

    // The data node has to be bound here, since GetCurrentMosaicEquipAdapter and the cleaning code
    // use it without a null check.
    m_equipSlot = WorkshopParts::makeSlot(*this, m_touchPriority, kEquipSlotType, 0);
    m_equipSlot->BindDataNode(make<PropsEquipDataNode>());
    place(m_equipSlot, kEquipPlace, kEquipSlot, kEquipSlot);

    // The row backgrounds have a container of their own, one z below the effect lines. Emptying
    // kEffectLines on a redraw therefore leaves them standing.
    const auto rows = place(make<Node>(), {}, kEffectLines - 1);
    for (int row = 0; row < GemRules::kHoles; ++row)
        rows->place(ui::nineSlice("equip_property_item_bg.png", {5, 5}, kRowSize),
                    kFirstRow - Vec2(0, row * (kRowSize.height + kRowGap)));
    addChild(make<Node>(), kEffectLines, kEffectLines);
}

void EquipGemStoneMosaicNode::buildHoles() {
    // kHoles is the container's Tag here; GemRules::kHoles in the loop is the number of holes.
    // That number must fit the four places of m_holes and m_holePlaces, which are indexed without
    // a check.
    const auto holes = addChild(make<Node>(), kHoles, kHoles);
    const float spread = contentSize().width - kHoleMargin;
    for (int hole = 0; hole < GemRules::kHoles; ++hole) {
        auto slot = WorkshopParts::makeSlot(*this, m_touchPriority, kHoleSlotType, hole);
        slot->Lock(ui::sprite("main_slot_0_lock.png"));
        auto gem = make<PropsGemStoneMosaicDataNode>();
        // Each hole needs an adapter of its own, as redrawHole later writes a different gem id
        // into each.
        gem->SetDataObject(PropsGemStoneMosaicAdapter::create());
        slot->BindDataNode(gem);
        gem->Update_UI(iconOnly());
        // Centres of equal shares of the spread; the 8 is twice the four holes. With a width of
        // 460 the spread is 400, which gives x = -150, -50, 50 and 150.
        m_holePlaces[hole] = {-spread / 2 + spread * static_cast<float>(2 * hole + 1) / 8, -kHolesBelowCentre};
        m_holes[hole] = holes->place(std::move(slot), m_holePlaces[hole], 0, hole);
    }
    // UpdateCurrentMosaicEquip replaces this menu by a new one; both must use the same priority,
    // one below that of the slots.
    addChild(make<Menu>(m_touchPriority - 1), kHoleMenu, kHoleMenu);
}

void EquipGemStoneMosaicNode::onEnter() {
    SetMoney(playerState().baseInfo.money, false);
    SetGold(playerState().baseInfo.gold, false);
    postGuide(NotifyGuideOperateObject(kDragEquipment));
}

bool EquipGemStoneMosaicNode::IsCollidedWithMe(const Node& node) const {
    return UIUtil::isNodeInNode(node, *this);
}

void EquipGemStoneMosaicNode::SwitchEquipSlotHighlight(bool on) {
    m_equipSlot->SwitchHighLight(on);
}

void EquipGemStoneMosaicNode::SwitchEquipHoleSlotHighlight(bool on, int hole) {
    if (SlotNode* slot = GetHoleSlotNode(hole))
        slot->SwitchHighLight(on);
}

// The range check that the other methods rely on: they pass on whatever index they have, -1
// included, and test for null.
SlotNode* EquipGemStoneMosaicNode::GetHoleSlotNode(int hole) const {
    return hole >= 0 && hole < GemRules::kHoles ? m_holes[hole].get() : nullptr;
}

// An adapter without data counts as no piece, so callers need only one null test before they read
// the piece.
PropsEquipAdapter* EquipGemStoneMosaicNode::GetCurrentMosaicEquipAdapter() const {
    auto* equipment = m_equipSlot->GetBindedDataNode()->GetDataObjectAs<PropsEquipAdapter>();
    return equipment && equipment->isAnyDataAvailable() ? equipment : nullptr;
}

int EquipGemStoneMosaicNode::GetIndexOfFirstEmptyAndUnlockSlotOfCurrentEquip() const {
    const PropsEquipAdapter* equipment = GetCurrentMosaicEquipAdapter();
    return equipment ? equipment->getFirstIndexOfEmptyAndUnlockHole() : -1;
}

// Without a piece or an empty open hole the index is -1, which GetHoleSlotNode turns into null.
SlotNode* EquipGemStoneMosaicNode::GetFirstEmptyAndUnlockSlotOfCurrentEquip() const {
    return GetHoleSlotNode(GetIndexOfFirstEmptyAndUnlockSlotOfCurrentEquip());
}

// Clears the light of every hole first, so that at most one is lit while the gem moves. An open
// hole under the gem is returned even if it is already filled; the fallback to the first empty
// hole lights nothing.
int EquipGemStoneMosaicNode::CheckCollidWithHoleSlotFromBag(const Node& node) {
    for (const auto& hole : m_holes)
        hole->SwitchHighLight(false);
    for (const auto& hole : m_holes)
        if (!hole->IsLocked() && hole->IsCollidedWithMe(node)) {
            hole->SwitchHighLight(true);
            return hole->GetSlotIndex();
        }
    return IsCollidedWithMe(node) ? GetIndexOfFirstEmptyAndUnlockSlotOfCurrentEquip() : -1;
}

void EquipGemStoneMosaicNode::SetMosaicEquip(const Ptr<PropsEquipAdapter>& equipment) {
    if (!equipment || !equipment->isAnyDataAvailable())
        return;
    SwitchEquipSlotHighlight(false);
    // Compares adapters, not their data: a new adapter for the same piece is cleaned and drawn
    // like a different one. For the same adapter only the light goes out and the tutorial hears of
    // it.
    if (equipment.get() != GetCurrentMosaicEquipAdapter()) {
        // The order matters: cleaning locks the holes and drops the old adapter, then the new one
        // is bound, and only then is there something to draw.
        CleanCurrentMosaicEquip();
        m_equipSlot->GetBindedDataNode()->SetDataObject(equipment);
        UpdateCurrentMosaicEquip();
    }
    postGuide(NotifyGuideOperateObject(kTouchHole));
}

void EquipGemStoneMosaicNode::CleanCurrentMosaicEquip() {
    SwitchEquipSlotHighlight(false);
    DataNode& item = *m_equipSlot->GetBindedDataNode();
    item.SetDataObject(nullptr);
    item.setVisible(false);
    // A space, because SetName and SetLevel ignore empty text and would leave the old words
    // standing.
    SetName(" ", kWhite);
    SetLevel(" ");
    childByTag(kEffectLines)->removeAllChildren();
    for (const auto& hole : m_holes) {
        hole->SwitchHighLight(false);
        // The only place after buildHoles that locks a hole again. Without it, holes opened for
        // the previous piece would stay open for the next.
        hole->Lock();
        gemOf(*hole).setDataID(kNoId);
        hole->GetBindedDataNode()->setVisible(false);
        childByTag(kHoles)->removeChildByTag(kHoleTextTag + hole->GetSlotIndex());
    }
    childByTag(kHoleMenu)->removeAllChildren();
}

// Can be called at any time: without a piece it returns before it touches anything, and what it
// adds replaces what an earlier call added.
void EquipGemStoneMosaicNode::UpdateCurrentMosaicEquip() {
    const PropsEquipAdapter* equipment = GetCurrentMosaicEquipAdapter();
    if (!equipment)
        return;
    m_equipSlot->GetBindedDataNode()->Update_UI(iconOnly());
    SetName(equipment->getName(), equipment->getQualityLevelColor());
    SetLevel(equipment->getStrengthenLevelTxt(0, true));

    Node& lines = *childByTag(kEffectLines);
    lines.removeAllChildren();
    int row = 0;
    // Uses the same step as the row backgrounds, row height plus kRowGap, so that each line falls
    // on its own background, starting 6 inside its left edge.
    for (const std::string& line : equipment->getBufferEffectTxt())
        lines.place(ui::anchored(ui::caption(line, kEffectFontSize, WorkshopParts::kPropertyGreen), anchor::kLeft),
                    kFirstRow + Vec2(-kRowSize.width / 2 + 6, -(row++) * (kRowSize.height + kRowGap)));

    // A fresh menu drops the buttons of the last draw; otherwise each reply would stack another
    // set on top. Look the menu up by tag when it is needed, as a kept pointer would go stale
    // here.
    removeChildByTag(kHoleMenu);
    addChild(make<Menu>(m_touchPriority - 1), kHoleMenu, kHoleMenu);
    for (int hole = 0; hole < GemRules::kHoles; ++hole)
        redrawHole(hole, *equipment);
}

// Draws one hole in one of three states. With one hole open and three openable for the piece's
// level, hole 0 is unlocked, holes 1 and 2 get buttons, and hole 3 gets a caption with the rank,
// if GemRules has one for it.
void EquipGemStoneMosaicNode::redrawHole(int hole, const PropsEquipAdapter& equipment) {
    SlotNode& slot = *m_holes[hole];
    Node& holes = *childByTag(kHoles);
    slot.SwitchHighLight(false);
    holes.removeChildByTag(kHoleTextTag + hole);
    const Vec2 at = m_holePlaces[hole];
    if (hole < equipment.getHoleCount()) {
        slot.UnLock(false);
    } else if (hole < WorkshopTables::openableHoles(equipment.getLevelNeed())) {
        addHoleButtons(hole, at);
    } else if (const auto rank = GemRules::holeRank(hole)) {
        // Where an openable hole has its button, so that the lock stays readable.
        holes.place(ui::caption(formatText("Cmn_GemStoneHoleOpenDesc"_key, *rank), kHoleFontSize, ui::kGold),
                    at - Vec2(0, kHoleButtonDrop), kHoleTextZ, kHoleTextTag + hole);
    }
    // Written for locked holes too, so that no gem id of an earlier draw stays behind in the
    // adapter.
    gemOf(slot).setDataID(equipment.getHoleItemID(hole));
    slot.GetBindedDataNode()->Update_UI(iconOnly());
}

// Two items do the same thing: the picture on the slot and the button below it. They share a
// callback, and their tags differ by kHoleButtonTag so that each can still be told apart in the
// menu.
void EquipGemStoneMosaicNode::addHoleButtons(int hole, Vec2 at) {
    Menu& menu = *childByTag<Menu>(kHoleMenu);
    const auto open = [this](MenuItem& item) { makeHoleCallBack(item.tag()); };
    menu.place(ui::button("equip_hole_close.jpg", open), at + Vec2(-1, 1), {}, hole);
    const auto button =
        menu.place(ui::button("equip_hole_button.png", open), at - Vec2(0, kHoleButtonDrop), {}, kHoleButtonTag + hole);
    ui::addCaption(*button, text("Cmn_GemStoneMakeHole"_key), kHoleFontSize, ui::kCream);
}

void EquipGemStoneMosaicNode::makeHoleCallBack(int tag) {
    playerState().idle.noteInput();
    // Tag 2 is the picture of hole 2 and tag 102 its button; both give 2.
    const int hole = tag < kHoleButtonTag ? tag : tag - kHoleButtonTag;
    logLine("tag:%d", tag);
    const PropsEquipAdapter* equipment = GetCurrentMosaicEquipAdapter();
    if (!equipment)
        return;
    // The price depends on how many holes are open already, not on which one was touched. The
    // touched hole goes into the request.
    const int price = WorkshopTables::holePrice(equipment->getHoleCount());
    askFor(kOpenHoleDialog, DialogContent(formatText("Cmn_GemStoneMakeHoleDesc"_key, price)), MosaicOp::OpenHole,
           equipment->location(), {hole, kUnused, kUnused, kUnused});
}

// Checks what can be checked here before asking the server. The hole must exist but is not sent;
// the request carries only the piece's location and where the gem lies.
void EquipGemStoneMosaicNode::MosaicOnStoneOnHole_OnRequest(SlotNode& gemSlot, int hole) {
    const PropsEquipAdapter* equipment = GetCurrentMosaicEquipAdapter();
    // The cast gives null for a slot with another kind of data node or with none, so a wrong slot
    // ends at the test below.
    const auto* node = dynamic_cast<const PropsGemStoneMosaicDataNode*>(gemSlot.GetBindedDataNode());
    if (!GetHoleSlotNode(hole) || !equipment || !node || !node->IsDataObjectAvailable())
        return;
    const auto& gem = *node->GetDataObjectAs<const PropsGemStoneMosaicAdapter>();
    if (!isGuideDone())
        post(notify::kGuideGemStoneMosaic, NotifyGuideOperateObject(kDone, 1));
    switch (equipment->checkMosaicOnMyHole(gem.getID())) {
    case PropsAdapter::MosaicCheck::Fits: break;
    case PropsAdapter::MosaicCheck::SameKindAlreadySet: return showRefusal("EquipMosaic_Fail_AlreadyHaveSameType"_key);
    default: return showRefusal("Cmn_ErrorUnknown"_key);
    }
    // The gem is named by two numbers: 0 or 1 for whether it lies in the bag, then its server
    // index. The unused parameters are filled with -1.
    const int32_t from = gem.getPropsBelong() == PropsBelong::Bag ? kGemInBag : kGemElsewhere;
    NetHub::ItemSpOp_OnRequest(MosaicOp::SetGem, equipment->location(), {from, gem.getServerIndex(), kUnused, kUnused});
}

void EquipGemStoneMosaicNode::MosaicOffStoneFromHole_OnRequest(int hole) {
    const PropsEquipAdapter* equipment = GetCurrentMosaicEquipAdapter();
    if (!GetHoleSlotNode(hole) || !equipment)
        return;
    const PropsBag& bag = PropsBag::sharedPropsBag();
    // A full bag alone is no reason to refuse: the count of this kind of gem must be full as well,
    // since otherwise the gem needs no new place.
    if (bag.isBagFull() && bag.isSuperimposeNumFull(equipment->getHoleItemID(hole)))
        return showRefusal("Cmn_BagFull"_key, "BagFull");
    askFor(kRemoveGemDialog, DialogContent("Cmn_GemStoneMosaicOff"_key), MosaicOp::RemoveGem, equipment->location(),
           {hole, kUnused, kUnused, kUnused});
}

void EquipGemStoneMosaicNode::refreshAfterReply() {
    // Needed apart from the redraw, which returns early without a piece and would then leave the
    // old lines on the panel.
    childByTag(kEffectLines)->removeAllChildren();
    UpdateCurrentMosaicEquip();
    SetMoney(playerState().baseInfo.money, false);
    SetGold(playerState().baseInfo.gold, false);
}

void EquipGemStoneMosaicNode::SetMoney(uint32_t money, bool blink) {
    WorkshopParts::writeText(*childByTag<TextViewFT>(kMoney), WorkshopParts::moneyText(money), blink);
}

void EquipGemStoneMosaicNode::SetGold(uint32_t gold, bool blink) {
    WorkshopParts::writeText(*childByTag<TextViewFT>(kGold), WorkshopParts::goldText(gold), blink);
}

void EquipGemStoneMosaicNode::SetName(std::string_view name, Color color) {
    // Blank the label with a space; empty text is taken as nothing to show and changes neither
    // words nor colour.
    if (name.empty())
        return;
    auto& label = *childByTag<TextViewFT>(kName);
    label.Prepare_TextColor(color);
    label.ChangeText(name, true);
}

void EquipGemStoneMosaicNode::SetLevel(std::string_view level) {
    if (!level.empty())
        childByTag<TextViewFT>(kLevel)->ChangeText(level);
}

// Slot touches: the workshop hears each first.

void EquipGemStoneMosaicNode::SlotNode_TouchBegin(SlotNode& slot, const Touch& touch) {
    if (m_listener)
        m_listener->EquipGemStoneMosaicNode_SlotNode_TouchBegin(*this, slot, touch);
    // Asked after the listener has run, so it sees the slot as the listener left it.
    if (!WorkshopParts::itemIn(slot))
        return;
    // Brings the hole to the front of its container, so that a gem dragged out of it is drawn over
    // the neighbouring holes.
    if (slot.GetSlotType() == kHoleSlotType)
        slot.ResetZorderToTopInParent();
    WorkshopParts::showDetails(slot);
}

void EquipGemStoneMosaicNode::SlotNode_TouchMoved(SlotNode& slot, const Touch& touch) {
    if (m_listener && m_listener->EquipGemStoneMosaicNode_SlotNode_TouchMoved(*this, slot, touch))
        return;
    // Only gems in open holes follow the finger; the equipment slot ends here, and dragging it is
    // left to the listener.
    if (slot.GetSlotType() != kHoleSlotType || slot.IsLocked())
        return;
    slot.SwitchHighLight(false);
    // The details opened by the first touch would otherwise stay open while the gem is dragged
    // away.
    slot.GetBindedDataNode()->CloseDetailInfor();
    if (WorkshopParts::itemIn(slot))
        slot.MoveDataNodeByTouch(touch);
}

void EquipGemStoneMosaicNode::SlotNode_TouchEnded(SlotNode& slot, const Touch& touch) {
    if (m_listener)
        m_listener->EquipGemStoneMosaicNode_SlotNode_TouchEnded(*this, slot, touch);
    WorkshopParts::putBack(slot, slot.GetSlotType() == kHoleSlotType);
}

void EquipGemStoneMosaicNode::SlotNode_TouchDouble(SlotNode& slot, const Touch& touch) {
    if (m_listener)
        m_listener->EquipGemStoneMosaicNode_SlotNode_TouchDouble(*this, slot, touch);
    WorkshopParts::putBack(slot, false);
}

void EquipGemStoneMosaicNode::SlotNode_TouchCancelled(SlotNode& slot, const Touch& touch) {
    if (m_listener)
        m_listener->EquipGemStoneMosaicNode_SlotNode_TouchCancelled(*this, slot, touch);
    WorkshopParts::putBack(slot, false);
}

} // namespace game
