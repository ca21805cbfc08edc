/*
 * Lets the player roll new extra properties for a piece, lock the lines to keep, and save or
 * discard the roll. SetPurificationEquip binds a piece and draws it; a purify button leads through
 * menu_purification, and a question if locks cost gold, to DoPurificationEquip, which sends the
 * request. The reply puts the roll into m_pending, and the table is rebuilt with it beside the
 * current values until it is saved, discarded or the piece changes. m_lock is held from a sent
 * request to its answer, and m_rolledPiece remembers which piece a roll was asked for.
 */
#include "screens/items/workshop/EquipPurificationNode.h"

#include "app/Notify.h"
#include "app/text/Text.h"
#include "data/items/ItemBags.h"
#include "data/player/GamePlayNetController.h"
#include "engine/widgets/Menu.h"
#include "features/character/GrowthReplyObjects.h"
#include "features/city/guide/GuideFunctionConfig.h"
#include "features/hub/NetHub.h"
#include "features/hub/NotifyObjects.h"
#include "features/shop/VIPController.h"
#include "features/shop/VIPTips.h"
#include "screens/items/nodes/PropsDataNode.h"
#include "screens/items/workshop/WorkshopParts.h"
#include "ui/Builders.h"
#include "ui/GlobalUIController.h"
#include "ui/dialogs/DialogUtil.h"
#include "ui/widgets/UIUtil.h"

namespace game {
namespace {

using namespace PurificationRules;
using protocol::PurifyOp;

/// The tutorial's steps: drag a piece in, then purify it.
constexpr int kGuideDragPiece = 4, kGuidePurify = 5, kGuideNoStep = -1;

constexpr int kFontSize = 14, kRangeFontSize = 12, kTitleFontSize = 16, kButtonFontSize = 18;
constexpr Color kTitle{247, 149, 0};
constexpr Color kBlack{0, 0, 0};

// The table: a column of current properties on the left, the roll on the right, with the lock marks left of it and
// the check boxes right of it, so that both columns have their whole width for the words.
constexpr Size kRowSize{168, 26}, kTitleSize{70, 25};
// With rows 168 wide, the centres at -86 and 86 make columns from -170 to -2 and from 2 to 170, so
// that a gap of 4 stays between them.
constexpr float kColumnX = 86, kRowGap = 5, kTextMargin = 6, kCheckBoxScale = 0.55f;

float columnX(bool roll) {
    return roll ? kColumnX : -kColumnX;
}

/// The top of the panel lies at height / 2.
float rowY(float top, int row) {
    // Each row lies 31 below the last, its height of 26 plus the gap of 5. In a panel 500 high,
    // top is 250 and the first rows lie at 38, 7 and -24.
    return top - 212 - row * (kRowSize.height + kRowGap);
}

// Shared by buildLine and purification_lock_selected, so that a box looks the same whether it was
// built ticked or ticked later.
const char* checkBoxFrame(bool on) {
    return on ? "main_check_box_0_on.png" : "main_check_box_0_off.png";
}

void toast(TextKey key) {
    globalUi().showSimpleTextToastByConfigTxt(key, kRed);
}

/// "Attack +120 (97-214)" in the colour of how good the value is, cut down to `width` if need be.
Ptr<Node> propertyLine(const PropsEquipAdapter& item, int line, float width) {
    // A value without a known range is drawn in white and without limits.
    const auto range = item.getPurificationAddPropertyRangeValue(line);
    const Color color = range ? range->color : kWhite;
    auto row = make<Node>();
    const auto name = ui::caption(item.getAddPropertyItemName(line), kFontSize, color);
    const auto value = ui::caption(format("+%lu", item.getAddPropertyItemValue(line)), kFontSize, color);
    const auto limits =
        range ? ui::caption(format("(%lu-%lu)", range->low, range->high), kRangeFontSize, color) : Ptr<TextViewFT>();
    ui::placeInRow(*row, {0, 0}, 0, {name});
    ui::placeInRow(*row, {name->boundingBox().width + 3, 0}, 5, {value, limits});
    // Repeats the gaps of the two rows above, 3 after the name and 5 before the limits; change
    // them together or the fit is wrong.
    const float used =
        name->boundingBox().width + 3 + value->boundingBox().width + (limits ? 5 + limits->boundingBox().width : 0);
    // Only ever shrinks. Parts of 50, 40 and 70 need 168 with the gaps; for a width of 156 the row
    // is scaled to about 0.93, while a shorter line keeps its size.
    if (used > width)
        row->setScale(width / used);
    return row;
}

} // namespace

EquipPurificationNode::EquipPurificationNode(int touchPriority, Size size) : m_touchPriority(touchPriority) {
    setContentSize(size);
    WorkshopParts::addFrame(*this, size);
    buildBalances();
    buildSlots();
    buildTable();
    buildButtons();
    // The lines have a container of their own, which is emptied and refilled on each draw while
    // the backgrounds and titles from buildTable stay.
    addChild(make<Node>(), kLineContainer, kLineContainer);
    // Needs the menu from buildButtons. The purify buttons stay off until a piece with data is
    // shown.
    SetPurificationMenuEnable(false);
    // Gives the request lock the passing time at its own tick length; the reply handler tells it
    // when an answer has come.
    schedule("request", RequestLock::kTickSeconds, [this](float dt) { m_lock.tick(dt); });
    listenOnStage(notify::kEquipBaptizeResult, [this](const MsgRspObject_EQUIP_BIPTIZE_RESULT& reply) {
        notify_svr_rsp_msg_equip_biptize_result(reply);
    });
}

void EquipPurificationNode::buildBalances() {
    const float left = -contentSize().width / 2, top = contentSize().height / 2;
    place(ui::sprite("main_money_icon.png"), {left + 30, top - 25}, 2, 2);
    place(ui::anchored(ui::caption({}, kButtonFontSize, ui::kGold), anchor::kLeft), {left + 52, top - 25}, kMoneyLabel,
          kMoneyLabel);
    place(ui::sprite("main_gold_icon.png"), {20, top - 25}, 4, 4);
    place(ui::anchored(ui::caption({}, kButtonFontSize, ui::kGold), anchor::kLeft), {42, top - 25}, kGoldLabel,
          kGoldLabel);
}

void EquipPurificationNode::buildSlots() {
    const float top = contentSize().height / 2;
    // Both slots have type 0 and index 0, so a listener has to tell them apart by tag or by the
    // node itself.
    const auto slotAt = [this](float x, float y, int tag) {
        return place(WorkshopParts::makeSlot(*this, m_touchPriority, 0, 0), {x, y}, tag, tag);
    };
    slotAt(-kColumnX, top - 98, kEquipSlot)->BindDataNode(make<PropsEquipDataNode>());
    const auto stone = make<PropsGemStoneMeltingDataNode>();
    // The stone's adapter is made once and only its id changes, whereas the equipment's adapter is
    // replaced with each piece. CleanCurrentPurificationEquip relies on it being there.
    stone->SetDataObject(PropsGemStoneMeltingAdapter::create());
    slotAt(kColumnX, top - 98, kStoneSlot)->BindDataNode(stone);
    place(ui::caption(" ", kFontSize, kBlack), {-kColumnX, top - 152}, kNameLabel, kNameLabel);
    place(ui::caption(" ", WorkshopParts::kFontSize), {kColumnX, top - 152}, kStoneName, kStoneName);
}

void EquipPurificationNode::buildTable() {
    const float top = contentSize().height / 2;
    const std::array<std::pair<TextKey, const char*>, 2> kTitles{
        {{"Cmn_OriginProperty"_key, "OriginProperty"}, {"Cmn_NewProperty"_key, "NewProperty"}}};
    for (const bool roll : {false, true}) {
        const Vec2 at{columnX(roll), top - 182};
        // The bool counts as 0 or 1: the backgrounds get tags 9 and 10, the titles 11 and 12, left
        // column first.
        place(ui::nineSlice("equip_property_title_bg.png", {6, 6}, kTitleSize), at, 9 + roll, 9 + roll);
        const auto& [key, fallback] = kTitles[roll];
        place(ui::caption(text(key, fallback), kTitleFontSize, kTitle), at, 11 + roll, 11 + roll);
        // Backgrounds for all rows that can be shown, whether or not the piece fills them. They
        // share z 2 and have no tag, as nothing looks them up later.
        for (int row = 0; row < kShownLines; ++row)
            place(ui::nineSlice("equip_property_item_bg.png", {6, 6}, kRowSize), {columnX(roll), rowY(top, row)}, 2);
    }
}

void EquipPurificationNode::buildButtons() {
    const float bottom = -contentSize().height / 2;
    const auto menu = make<Menu>(m_touchPriority);
    menu->addChild(ui::standardButton(
                       text("Cmn_PurificationByMoney"_key, "PurificationByMoney"),
                       [this] { menu_purification(Payment::Money); }, kButtonFontSize),
                   kByMoney, kByMoney);
    menu->addChild(ui::standardButton(
                       text("Cmn_PurificationByGold"_key, "PurificationByGold"),
                       [this] { menu_purification(Payment::Gold); }, kButtonFontSize),
                   kByGold, kByGold);
    // Save is not switched by SetPurificationMenuEnable. It can be pressed at any time, and
    // DoSavePurification decides whether there is anything to save.
    const auto save =
        menu->addChild(ui::button("equip_menu_0_normal.png", [this] { menu_purification_save(); }), kSave, kSave);
    // Must come after all three buttons are added and before their positions are read for the
    // caption and the prices.
    menu->alignItemsHorizontally(12);
    // Puts the save button's lower edge 8 above the panel's. With a panel 500 high and a button 40
    // high, y is -250 + 8 + 20 = -222.
    const float y = bottom + 8 + save->contentSize().height / 2;
    place(menu, {0, y}, kMenu, kMenu);
    // The caption is a child of the panel, not of the menu, so the button's position needs the
    // menu's own offset of {0, y} added.
    place(ui::caption(text("Cmn_SaveNewProperty"_key, "SaveNewProperty"), kFontSize, ui::kGold),
          save->position() + Vec2{0, y}, 19, 19);

    // Each price stands over its button.
    const auto priceAt = [this](const MenuItem& button, float height, const char* icon, int tag) {
        // The icon takes the tag just below its label's, so the numbers before kMoneyCost and
        // kGoldCost must stay free among the panel's children.
        const auto sign = place(ui::sprite(icon), {button.position().x - 22, height}, tag - 1, tag - 1);
        place(ui::anchored(ui::caption("0", kButtonFontSize, ui::kGold), anchor::kLeft),
              {sign->position().x + sign->contentSize().width / 2 + 3, height}, tag, tag);
    };
    // Both prices use the save button's height and so stand on one line, 16 above its upper edge:
    // with the numbers used for y, at -222 + 20 + 16 = -186.
    const float priceY = y + save->contentSize().height / 2 + 16;
    priceAt(*menu->childByTag<MenuItem>(kByMoney), priceY, "main_money_icon.png", kMoneyCost);
    priceAt(*menu->childByTag<MenuItem>(kByGold), priceY, "main_gold_icon.png", kGoldCost);
}

void EquipPurificationNode::onEnter() {
    Node::onEnter();
    // The balances are read anew each time the panel comes on stage, without a blink, since here
    // the amounts are merely shown and not changed.
    SetMoney(playerState().getMoney(), false);
    SetGold(playerState().getGold(), false);
    postGuide(kGuideDragPiece);
}

bool EquipPurificationNode::IsCollidedWithMe(const Node& node) const {
    return UIUtil::isNodeInNode(node, *this);
}

void EquipPurificationNode::SwitchEquipSlotHighlight(bool on) {
    childByTag<SlotNode>(kEquipSlot)->SwitchHighLight(on);
}

// The adapter may be there without any data, so callers that read or send properties also ask
// isAnyDataAvailable.
PropsEquipAdapter* EquipPurificationNode::GetCurrentPurificationEquip() const {
    const DataNode* item = childByTag<SlotNode>(kEquipSlot)->GetBindedDataNode();
    return item ? item->GetDataObjectAs<PropsEquipAdapter>() : nullptr;
}

void EquipPurificationNode::SetPurificationEquip(const Ptr<PropsEquipAdapter>& equip) {
    if (!equip || !equip->isAnyDataAvailable())
        return;
    SwitchEquipSlotHighlight(false);
    // The character panel makes new adapters for the same grids whenever it redraws.
    if (const PropsEquipAdapter* shown = GetCurrentPurificationEquip();
        shown && shown->getDataInfor() == equip->getDataInfor())
        return;
    // A different piece starts with no locks. This has to happen before the update, which builds
    // the lock marks from m_locks; for the same piece the early return keeps both the locks and an
    // unsaved roll.
    m_locks.clear();
    CleanCurrentPurificationEquip();
    childByTag<SlotNode>(kEquipSlot)->GetBindedDataNode()->SetDataObject(equip);
    UpdateCurrentPurificationEquip();
    postGuide(kGuidePurify);
}

// Drops the unsaved roll with the piece it belongs to, but leaves m_locks alone, which the caller
// clears. m_rolledPiece also stays, so that a late reply can still be matched.
void EquipPurificationNode::CleanCurrentPurificationEquip() {
    m_pending.reset();
    const DataNodeUpdateDefine hidden{};
    DataNode& equip = *childByTag<SlotNode>(kEquipSlot)->GetBindedDataNode();
    equip.SetDataObject(nullptr);
    equip.Update_UI(hidden);
    DataNode& stone = *childByTag<SlotNode>(kStoneSlot)->GetBindedDataNode();
    stone.GetDataObjectAs<PropsGemStoneMeltingAdapter>()->setDataID(kNoId);
    stone.Update_UI(hidden);
    auto& name = *childByTag<TextViewFT>(kNameLabel);
    // Takes back the quality colour that the last piece gave the label.
    name.ChangeTextColor(kBlack);
    name.ChangeText(" ");
    childByTag<TextViewFT>(kStoneName)->ChangeText(" ");
    childByTag<TextViewFT>(kMoneyCost)->ChangeText("0");
    childByTag<TextViewFT>(kGoldCost)->ChangeText("0");
    SetPurificationMenuEnable(false);
    childByTag(kLineContainer)->removeAllChildren();
}

// Redraws everything that depends on the piece. Without data it only turns the purify buttons off;
// labels and lines stay as they are, so callers that want them gone must empty them first.
void EquipPurificationNode::UpdateCurrentPurificationEquip() {
    PropsEquipAdapter* equip = GetCurrentPurificationEquip();
    if (!equip || !equip->isAnyDataAvailable()) {
        SetPurificationMenuEnable(false);
        return;
    }
    SetPurificationMenuEnable(true);
    childByTag<TextViewFT>(kMoneyCost)->ChangeText(format("%lu", equip->getPurificationAddPropertyNeedMoney()));
    childByTag<TextViewFT>(kGoldCost)->ChangeText(format("%lu", equip->getPurificationAddPropertyNeedGold()));

    using Define = DataNodeUpdateDefine;
    childByTag<SlotNode>(kEquipSlot)->GetBindedDataNode()->Update_UI({Define::kIcon, Define::kIcon});
    if (const std::string name = equip->getName(); !name.empty()) {
        auto& label = *childByTag<TextViewFT>(kNameLabel);
        label.ChangeTextColor(equip->getQualityLevelColor());
        label.ChangeText(name);
    }

    DataNode& stoneNode = *childByTag<SlotNode>(kStoneSlot)->GetBindedDataNode();
    auto& stone = *stoneNode.GetDataObjectAs<PropsGemStoneMeltingAdapter>();
    // The id has to be set before Update_UI, which then draws the icon and the owned and needed
    // numbers for this stone.
    stone.setDataID(equip->getPurificationAddPropertyNeedStoneID());
    constexpr uint32_t kStoneParts = Define::kIcon | Define::kOwnedNeeded;
    stoneNode.Update_UI(
        {kStoneParts, kStoneParts, 1, static_cast<uint32_t>(equip->getPurificationAddPropertyNeedStoneCount())});
    if (const std::string name = stone.getName(); !name.empty())
        childByTag<TextViewFT>(kStoneName)->ChangeText(name);

    rebuildLines(*equip);
}

// Worked out anew from the piece at each call, so that the locks and their price are judged by the
// properties the piece has now. Lines start out false and are set only where the piece has a
// property.
Lines EquipPurificationNode::linesOf(const PropsEquipAdapter& equip) const {
    Lines has{};
    for (int line = 0; line < kLines; ++line)
        has[line] = equip.isAddPropertyItemAvailable(line);
    return has;
}

void EquipPurificationNode::rebuildLines(const PropsEquipAdapter& equip) {
    Node& lines = *childByTag(kLineContainer);
    lines.removeAllChildren();
    // One container per kind of part lets every part use its line number as tag, so a line's icon
    // and box can be found without extra bookkeeping.
    for (const int part : {kTouchAreas, kCurrentLabels, kNewLabels, kLockIcons, kCheckBoxes})
        lines.addChild(make<Node>(), part, part);
    // Must come before the lines are built, since buildLine reads from m_locks whether to show the
    // mark. It matches the locks to the properties the piece has now.
    m_locks.fit(linesOf(equip));
    int row = 0;
    for (int line = 0; line < kShownLines; ++line)
        if (equip.isAddPropertyItemAvailable(line))
            buildLine(lines, equip, line, rowY(contentSize().height / 2, row++));
}

void EquipPurificationNode::buildLine(Node& lines, const PropsEquipAdapter& equip, int line, float y) {
    const auto area = lines.childByTag(kTouchAreas)->place(make<TouchDelegateSingle>(), {0, y}, {}, line);
    // 30 high with rows 31 apart, so the areas of two neighbouring rows do not overlap. The width
    // takes in both columns and the box, so a touch anywhere on the row switches the lock.
    area->SetTouchSize({contentSize().width - 20, 30});
    area->SetTouchPrioritySwallow(m_touchPriority - 1, true);
    area->SetListener(this);

    const bool locked = m_locks.isLocked(line);
    const float left = columnX(false) - kRowSize.width / 2, inner = contentSize().width / 2 - 4;
    // Built for unlocked lines as well, only hidden, so that a later touch can show the icon
    // without rebuilding the table.
    lines.childByTag(kLockIcons)
        ->place(ui::anchored(ui::sprite("equip_purification_lock.png"), anchor::kRight), {left - 2, y}, {}, line)
        ->setVisible(locked);
    lines.childByTag(kCheckBoxes)
        ->place(ui::anchored(ui::sprite(checkBoxFrame(locked)), anchor::kRight), {inner, y}, {}, line)
        ->setScale(kCheckBoxScale);

    // 168 less 6 on each side leaves 156 for the words; longer lines are scaled down by
    // propertyLine.
    const float width = kRowSize.width - 2 * kTextMargin;
    lines.childByTag(kCurrentLabels)->place(propertyLine(equip, line, width), {left + kTextMargin, y}, {}, line);
    if (!m_pending)
        return;
    // Wraps the roll in an adapter of its own, so that propertyLine can draw it just like the
    // current values and the piece itself stays unchanged.
    const auto rolled = PropsEquipAdapter::create();
    rolled->setSnapshot(*m_pending);
    // The roll stands in the row of the same line of the piece, and is left out if it has no such
    // property.
    if (rolled->isAddPropertyItemAvailable(line))
        lines.childByTag(kNewLabels)
            ->place(propertyLine(*rolled, line, width), {columnX(true) - kRowSize.width / 2 + kTextMargin, y}, {},
                    line);
}

void EquipPurificationNode::TouchDelegateSingle_TouchEnded(TouchDelegateSingle& area, const Touch& touch) {
    // A finger that slid off the row before lifting changes nothing.
    if (area.IsTouchMe(touch))
        purification_lock_selected(area.tag());
}

void EquipPurificationNode::purification_lock_selected(int line) {
    const PropsEquipAdapter* equip = GetCurrentPurificationEquip();
    if (!equip)
        return;
    // Both refusals return before the marks are touched. NotShown also has to, because a line that
    // was not built has no icon or box to look up below. The last free line cannot be locked, or a
    // roll would have nothing to change.
    switch (m_locks.toggle(line, linesOf(*equip))) {
    case Locks::Toggle::NotShown: return;
    case Locks::Toggle::LastFreeLine: toast("EquipPurification_CannotLockAll"_key); return;
    case Locks::Toggle::Locked:
    case Locks::Toggle::Freed: break;
    }
    // The marks follow what m_locks says after the toggle, so they cannot drift from what the
    // request will send.
    const bool locked = m_locks.isLocked(line);
    Node& lines = *childByTag(kLineContainer);
    lines.childByTag(kLockIcons)->childByTag(line)->setVisible(locked);
    lines.childByTag(kCheckBoxes)->childByTag<Sprite>(line)->setFrame(ui::picture(checkBoxFrame(locked)));
}

void EquipPurificationNode::SetPurificationMenuEnable(bool on) {
    const auto& menu = *childByTag(kMenu);
    for (const int button : {kByMoney, kByGold})
        menu.childByTag<MenuItem>(button)->setEnabled(on);
}

// Checks the request lock first, then for gold the VIP level and its expiry, and only then the
// piece. The request goes out at once if the locks are free of charge, and after a question
// otherwise.
void EquipPurificationNode::menu_purification(Payment payment) {
    playerState().idle.noteInput();
    if (!m_lock.isFree())
        return;
    if (payment == Payment::Money) {
        postGuide(kGuideNoStep, true);
    } else if (playerState().vip.level == 0) {
        VIPTips::showVIPSpecifiedTip(1, "VIP_NoPowerTip"_key);
        return;
    } else if (VIPController::isVIPOutOfTime()) {
        VIPTips::showVIPTimeOverTipWithoutJudge();
        return;
    }
    const PropsEquipAdapter* equip = GetCurrentPurificationEquip();
    if (!equip || !equip->isAnyDataAvailable() || equip->isAddPropertyEmpty())
        return;
    // Locks are paid in gold even when the roll itself is paid with money, which is why the
    // question is asked for both payments.
    const int lockGold = m_locks.gold(linesOf(*equip));
    if (lockGold == 0)
        return DoPurificationEquip(payment);
    // Kept in a member until the dialog is answered, when the callback reads it back.
    m_lockDialogPayment = payment;
    const std::string words =
        formatTextOr("EquipPurificationLockConfirm"_key, "it will cost %lu gold for lock selected items, are you sure?",
                     static_cast<uint32_t>(lockGold));
    // The dialog hangs on the panel's parent and may outlast the panel, so the callback holds a
    // weak reference and does nothing if the panel is gone.
    DialogUtil::ShowDialogOKCancel(kLockConfirm, DialogContent(words), *parent(),
                                   onOk([self = Weak<EquipPurificationNode>(this)] {
                                       if (auto panel = self.lock())
                                           panel->DoPurificationEquip(panel->m_lockDialogPayment);
                                   }),
                                   {400, 200});
}

// Reads the piece, the prices, the locks and the balances again instead of taking them from the
// caller, because they may have changed while the question was open.
void EquipPurificationNode::DoPurificationEquip(Payment payment) {
    const PropsEquipAdapter* equip = GetCurrentPurificationEquip();
    if (!equip || !equip->isAnyDataAvailable() || equip->isAddPropertyEmpty())
        return;
    const int stoneId = equip->getPurificationAddPropertyNeedStoneID();
    const EquipRules::PurificationPrice price{.money = equip->getPurificationAddPropertyNeedMoney(),
                                              .gold = equip->getPurificationAddPropertyNeedGold(),
                                              .stoneId = stoneId,
                                              .stoneCount = equip->getPurificationAddPropertyNeedStoneCount()};
    const GamePlayNetController& state = playerState();
    // Stones in the warehouse count as well as those in the bag.
    const Purse purse{state.getMoney(), state.getGold(), heldInBagAndWarehouse(stoneId)};
    // The locks' gold goes in apart from the price of the roll, so a payment by money can also end
    // in NoGold. A missing gold price ends without a message.
    switch (answerPurify(payment, price, m_locks.gold(linesOf(*equip)), purse)) {
    case Answer::NoGoldPrice: return;
    case Answer::NoMoney: toast("Cmn_NotEnough_Money"_key); return;
    case Answer::NoStones: toast("Cmn_NotEnough_MeltingStone"_key); return;
    case Answer::NoGold: toast("Cmn_NotEnough_Gold"_key); return;
    case Answer::Send: break;
    }
    const PurifyOp op = payment == Payment::Money ? PurifyOp::ByMoney : PurifyOp::ByGold;
    // Anything but 0 means that no request is on its way: taking the lock then would make the
    // panel wait for an answer to nothing.
    if (NetHub::EquipBiptize_OnRequest(op, *equip, m_locks.words()) != 0)
        return;
    m_lock.sent();
    // The reply handler compares this with the piece then shown. If piece A was rolled and B is
    // shown by the time the answer comes, A's roll is not drawn beside B's properties.
    m_rolledPiece = equip->getDataInfor();
}

void EquipPurificationNode::menu_purification_save() {
    playerState().idle.noteInput();
    ShowDialogSaveConfirm();
}

// Uses a full callback, not onOk, because Cancel has an effect too: it throws the roll away. An
// answer other than these two leaves the roll pending, and the dialog closes in each case.
void EquipPurificationNode::ShowDialogSaveConfirm() {
    DialogUtil::ShowDialogOKCancel(kSaveConfirm, DialogContent("EquipPurificationSaveConfirm"_key), *parent(),
                                   [self = Weak<EquipPurificationNode>(this)](DialogLayer&, DialogButton button) {
                                       if (auto panel = self.lock()) {
                                           if (button == DialogButton::Ok)
                                               panel->DoSavePurification();
                                           else if (button == DialogButton::Cancel)
                                               panel->discardRoll();
                                       }
                                       return DialogReply::Close;
                                   },
                                   {400, 200});
}

// Does nothing without a pending roll or while a request is unanswered. The roll stays in
// m_pending until the reply arrives, so the right column does not empty too early.
void EquipPurificationNode::DoSavePurification() {
    const PropsEquipAdapter* equip = GetCurrentPurificationEquip();
    if (!m_pending || !equip || !equip->isAnyDataAvailable() || equip->isAddPropertyEmpty() || !m_lock.isFree())
        return;
    if (NetHub::EquipBiptize_OnRequest(PurifyOp::Save, *equip, m_locks.words()) == 0)
        m_lock.sent();
}

// Purely local, with no word to the server. The piece still holds its old values, so dropping
// m_pending and redrawing is enough; the locks stay.
void EquipPurificationNode::discardRoll() {
    m_pending.reset();
    childByTag(kLineContainer)->removeAllChildren();
    UpdateCurrentPurificationEquip();
}

// The hub has written a kept roll into the piece itself, and only when the server kept it: so a refused save leaves
// the old values, and the panel writes nothing.
void EquipPurificationNode::notify_svr_rsp_msg_equip_biptize_result(const MsgRspObject_EQUIP_BIPTIZE_RESULT& reply) {
    // Done first and for each reply, whatever it holds and whatever is shown now, so that the
    // buttons work again.
    m_lock.answered();
    // Emptied here because the update returns early without a piece and would leave the old lines
    // standing.
    childByTag(kLineContainer)->removeAllChildren();
    if (const PropsEquipAdapter* equip = GetCurrentPurificationEquip()) {
        // After a save the roll is no longer pending, whether it was kept or refused, and the left
        // column shows the result. Any other reply brings a new roll, which replaces the pending
        // one if its piece is still shown.
        if (reply.op == PurifyOp::Save)
            m_pending.reset();
        else if (equip->getDataInfor() == m_rolledPiece)
            m_pending = SCommunityEquipGridInfo{equip->getID(), 1, reply.roll};
    }
    UpdateCurrentPurificationEquip();
    // Blinks here, unlike in onEnter, to point out that the request may have changed the balance.
    SetMoney(playerState().getMoney(), true);
    SetGold(playerState().getGold(), true);
}

void EquipPurificationNode::SetMoney(uint32_t amount, bool blink) {
    WorkshopParts::writeText(*childByTag<TextViewFT>(kMoneyLabel), WorkshopParts::moneyText(amount), blink);
}

void EquipPurificationNode::SetGold(uint32_t amount, bool blink) {
    WorkshopParts::writeText(*childByTag<TextViewFT>(kGoldLabel), WorkshopParts::goldText(amount), blink);
}

// Silent once the tutorial for purification is done. The flag goes out as 1 when the step has been
// carried out, else as 0.
void EquipPurificationNode::postGuide(int operation, bool done) const {
    if (!GuideFunctionConfig::isGuidedFunctionOperateByID(GuidedOperation::Purification))
        post(notify::kGuideEquipPurification, NotifyGuideOperateObject(operation, done ? 1 : 0));
}

// The workshop hears of each touch first.

void EquipPurificationNode::SlotNode_TouchBegin(SlotNode& slot, const Touch& touch) {
    if (m_listener)
        m_listener->EquipPurificationNode_SlotNode_TouchBegin(*this, slot, touch);
    // Runs after the listener, so it works on whatever the listener has left in the slot.
    WorkshopParts::showDetails(slot);
}

void EquipPurificationNode::SlotNode_TouchDouble(SlotNode& slot, const Touch& touch) {
    if (m_listener)
        m_listener->EquipPurificationNode_SlotNode_TouchDouble(*this, slot, touch);
    WorkshopParts::putBack(slot, false);
}

// The panel moves nothing by itself; dragging a piece out of its slot is up to the listener.
void EquipPurificationNode::SlotNode_TouchMoved(SlotNode& slot, const Touch& touch) {
    if (m_listener)
        m_listener->EquipPurificationNode_SlotNode_TouchMoved(*this, slot, touch);
}

void EquipPurificationNode::SlotNode_TouchEnded(SlotNode& slot, const Touch& touch) {
    if (m_listener)
        m_listener->EquipPurificationNode_SlotNode_TouchEnded(*this, slot, touch);
    // Comes after the listener, which can thus still see where the dragged item was let go before
    // it returns to its slot.
    WorkshopParts::putBack(slot, false);
}

void EquipPurificationNode::SlotNode_TouchCancelled(SlotNode& slot, const Touch& touch) {
    if (m_listener)
        m_listener->EquipPurificationNode_SlotNode_TouchCancelled(*this, slot, touch);
    WorkshopParts::putBack(slot, false);
}

} // namespace game
