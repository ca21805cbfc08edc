/*
 * Builds the workshop panel that raises the level of one piece of equipment, with its balances,
 * slot, table of current and next property values, cost, and two buttons. The bound data node of
 * the slot holds the piece, and the other methods read it back from there instead of keeping a
 * second copy. Putting a piece in refreshes the texts and then decides whether the buttons may be
 * pressed. A press only sends a request; level, cost and balances are drawn again when the forge
 * reply arrives. Touches on the slot go to the listener first and then get the panel's own answer.
 */
#include "screens/items/workshop/EquipStrengthenNode.h"

#include "app/Notify.h"
#include "app/text/Text.h"
#include "data/adapters/PropsEquipAdapter.h"
#include "data/player/GamePlayNetController.h"
#include "data/rules/WorkshopTables.h"
#include "features/hub/NetHub.h"
#include "features/hub/NotifyObjects.h"
#include "features/hub/ReplyObjects.h"
#include "features/shop/VIPController.h"
#include "features/shop/VIPTips.h"
#include "features/workshop/StrengthenUpgradeRules.h"
#include "screens/items/nodes/PropsDataNode.h"
#include "screens/items/workshop/WorkshopParts.h"
#include "ui/Builders.h"
#include "ui/widgets/UIUtil.h"

namespace game {
namespace {

using namespace WorkshopParts;

/// The one step that the strengthen tutorial mission takes when a piece is put in.
constexpr int kMissionPieceSet = 2;
constexpr int kStrengthenEffect = 1;

// The two differ only in the first field: the icon is set for a piece on show and zero once the
// slot is emptied, while the second field names the icon in both.
const DataNodeUpdateDefine kIconOnly{DataNodeUpdateDefine::kIcon, DataNodeUpdateDefine::kIcon};
const DataNodeUpdateDefine kHidden{0, DataNodeUpdateDefine::kIcon};

// Gives no value while there is no character, so that the strengthen rules can tell this from a
// real level such as 0.
std::optional<uint32_t> playerLevel() {
    const auto* player = playerState().getCharacterPlayer();
    return player ? std::optional(static_cast<uint32_t>(player->level())) : std::nullopt;
}

} // namespace

// The build steps come before the listener is registered because the reply handler writes to the
// labels, slot and menus they create.
EquipStrengthenNode::EquipStrengthenNode(int touchPriority, Size size) : m_touchPriority(touchPriority) {
    setContentSize(size);
    addFrame(*this, size);
    buildBalances();
    buildEquipment();
    buildProperties();
    buildCostAndButtons();
    listenOnStage(notify::kItemForge, [this](const Payload* reply) { notify_svr_rsp_msg_item_forge(reply); });
}

// Positions are measured from the centre of the panel, so the left edge is minus half the width:
// at a width of 390 it is -195 and the money icon stands at -155. Both amounts start empty and are
// filled in onEnter.
void EquipStrengthenNode::buildBalances() {
    const float left = -contentSize().width / 2, top = contentSize().height / 2;
    place(ui::sprite("main_money_icon.png"), {left + 40, top - 30}, 3, 3);
    place(ui::anchored(ui::caption({}, kFontSize, ui::kGold), anchor::kLeft), {left + 65, top - 30}, kMoneyLabel,
          kMoneyLabel);
    place(ui::sprite("main_gold_icon.png"), {0, top - 30}, 5, 5);
    place(ui::anchored(ui::caption({}, kFontSize, ui::kGold), anchor::kLeft), {20, top - 30}, kGoldLabel, kGoldLabel);
}

// Everything hangs from the totem's position. With a height of 400 the top is 200, which puts the
// totem at 100, the slot at 110, the plate at 35, the name at 46 and the level at 23.
void EquipStrengthenNode::buildEquipment() {
    const float top = contentSize().height / 2;
    const Vec2 totemAt{0, top - 100};
    addTotem(*this, totemAt);
    const Vec2 slotAt = totemAt + Vec2(0, 10);
    const auto slot = place(makeSlot(*this, m_touchPriority, 0, 0), slotAt, kEquipSlot, kEquipSlot);
    // Bound once and kept for the life of the slot; only its data object changes later. The rest
    // of the class dereferences this node without a check, so it must be bound before any piece is
    // set or read.
    slot->BindDataNode(make<PropsEquipDataNode>());

    const Vec2 plateAt = totemAt - Vec2(0, 65);
    place(ui::nineSlice("equip_name_level_bg.png", {8, 8}, {160, 50}), plateAt, 7, 7);
    place(ui::caption(" ", 20), plateAt + Vec2(0, 11), kNameLabel, kNameLabel);
    place(ui::caption(" ", kFontSize, ui::kGold), plateAt - Vec2(0, 12), kLevelLabel, kLevelLabel);
}

void EquipStrengthenNode::buildProperties() {
    const float width = contentSize().width;
    constexpr float kTop = 5;
    place(ui::nineSlice("equip_property_bg.png", {8, 8}, {width - 30, 100}), {0, kTop - 50}, 10, 10);
    // The property rows get a container of their own, so that clearing them leaves the background
    // and the column titles in place.
    addChild(make<Node>(), kRows, kRows);
    place(ui::anchored(ui::sprite("texture/other/ui_qianghua_wenli.png"), anchor::kTop), {0, kTop - 22}, 12, 12);
    // The same offset as in UpdateStrengthenEquip_Infor, which keeps the titles above their
    // columns; change both together.
    const float column = kPropertyRowSize.width / 2 + 10;
    place(ui::caption(text("Cmn_CurrentProperty"_key, "CurrentProperty"), 20, ui::kOrange), {-column, kTop - 12}, 13,
          13);
    place(ui::caption(text("Cmn_UpgradeProperty"_key, "UpgradeProperty"), 20, ui::kOrange), {column, kTop - 12}, 14,
          14);
}

void EquipStrengthenNode::buildCostAndButtons() {
    const float bottom = -contentSize().height / 2;
    // The caption, the money icon and the cost in a row, from a little left of the centre.
    const float y = bottom + 90;
    const auto caption = place(
        ui::anchored(ui::caption(text("Cmn_StrengthenCost"_key, "StrengthenCost"), kFontSize, ui::kInk), anchor::kLeft),
        {-90, y}, 15, 15);
    // Each part starts 4 units after the right edge of the one before, so a longer translation
    // pushes the rest along. A caption 80 wide puts the icon at -90 + 80 + 4 = -6, and an icon 24
    // wide puts the cost at 22.
    const auto icon = place(ui::anchored(ui::sprite("main_money_icon.png"), anchor::kLeft),
                            {caption->position().x + caption->boundingBox().width + 4, y}, 16, 16);
    place(ui::anchored(ui::caption("0", kFontSize, ui::kGold), anchor::kLeft),
          {icon->position().x + icon->boundingBox().width + 4, y}, kCostLabel, kCostLabel);
    const auto hint = place(ui::caption({}, kFontSize, kRed), {0, bottom + 68}, kHintLabel, kHintLabel);
    hint->setVisible(false);

    const float buttonY = bottom + 35;
    const auto strengthen = panelButton(text("Cmn_Strengthen"_key, "Strengthen"), [this] { menu_strengthen(false); });
    strengthen->setPosition({-80, buttonY});
    strengthen->setTag(kStrengthenButton);
    place(ui::menuOf(strengthen, m_touchPriority), {}, kMenu, kMenu);
    const auto full =
        panelButton(text("VIP_OneStepStrengthFull"_key, "Auto Strengthen"), [this] { menuFullStrengthen(); });
    full->setPosition({80, buttonY});
    full->setTag(kFullButton);
    place(ui::menuOf(full, m_touchPriority), {}, kFullMenu, kFullMenu);
    // Needs both menus to exist already, since it looks up a button in each. The panel starts
    // without a piece, so neither may be pressed.
    SetStrengthenMenuEnable(false);
}

// Reads the balances afresh each time the panel enters the stage, without the blink that marks a
// change after a reply.
void EquipStrengthenNode::onEnter() {
    Node::onEnter();
    SetMoney(playerState().getMoney(), false);
    SetGold(playerState().getGold(), false);
}

// The result is dereferenced unchecked: the tag must belong to a text label that one of the build
// methods has placed.
TextViewFT& EquipStrengthenNode::labelAt(int tag) const {
    return *childByTag<TextViewFT>(tag);
}

SlotNode& EquipStrengthenNode::slot() const {
    return *childByTag<SlotNode>(kEquipSlot);
}

// A null piece or one without data changes nothing. A piece already on show is not drawn again,
// but the tutorial step is still posted for it.
void EquipStrengthenNode::SetStrengthenEquip(PropsEquipAdapter* equipment) {
    if (!equipment || !equipment->isDataInforAvailable())
        return;
    slot().SwitchHighLight(false);
    if (equipment != GetStrengthenEquip()) {
        CleanCurrentStrengthenEquip();
        slot().GetBindedDataNode()->SetDataObject(Ptr<Object>(equipment));
        // The data object has to be set first, because this call reads the piece back from the
        // slot.
        UpdateStrengthenEquip();
    }
    post(notify::kUpdateSpecialMissionState, NotifyGuideOperateObject(kMissionPieceSet));
}

void EquipStrengthenNode::CleanCurrentStrengthenEquip() {
    slot().SwitchHighLight(false);
    DataNode& item = *slot().GetBindedDataNode();
    item.SetDataObject(nullptr);
    item.Update_UI(kHidden);
    // The name took the quality colour of the last piece, so it is set back to white here.
    labelAt(kNameLabel).ChangeTextColor(kWhite);
    labelAt(kNameLabel).ChangeText(" ");
    labelAt(kLevelLabel).ChangeText(" ");
    labelAt(kCostLabel).ChangeText("0");
    childByTag(kRows)->removeAllChildren();
    SetStrengthenMenuEnable(false);
    SetHintContent({});
}

// Returns null for an empty slot, an object of another type, or a piece without data. It also
// turns the slot's highlight off, so any caller, even a refresh after a reply, ends a highlight in
// progress.
PropsEquipAdapter* EquipStrengthenNode::GetStrengthenEquip() {
    slot().SwitchHighLight(false);
    auto* equipment = dynamic_cast<PropsEquipAdapter*>(slot().GetBindedDataNode()->GetDataObject().get());
    return equipment && equipment->isDataInforAvailable() ? equipment : nullptr;
}

void EquipStrengthenNode::UpdateStrengthenEquip() {
    const PropsEquipAdapter* equipment = GetStrengthenEquip();
    if (!equipment) {
        SetStrengthenMenuEnable(false);
        return;
    }
    UpdateStrengthenEquip_Infor(*equipment);
    UpdateStrengthenEquip_State(*equipment);
}

void EquipStrengthenNode::UpdateStrengthenEquip_Infor(const PropsEquipAdapter& equipment) {
    slot().GetBindedDataNode()->Update_UI(kIconOnly);
    labelAt(kNameLabel).ChangeTextColor(equipment.getQualityLevelColor());
    labelAt(kNameLabel).ChangeText(equipment.getName().empty() ? " " : equipment.getName());
    const std::string level = equipment.getStrengthenLevelTxt(0, true);
    labelAt(kLevelLabel).ChangeText(level.empty() ? " " : level);
    // A negative cost is shown as 0. Cast directly to unsigned, -1 would read as 4294967295.
    const int cost = equipment.getStrengthenNeedMoney();
    labelAt(kCostLabel).ChangeText(cost < 0 ? "0" : moneyText(static_cast<uint32_t>(cost)));

    Node& rows = *childByTag(kRows);
    rows.removeAllChildren();
    const float column = kPropertyRowSize.width / 2 + 10;
    float y = -45;
    for (int group = 0; group < 3; ++group)
        for (int index = 0; index < 10; ++index) {
            // Skipped entries do not move y, so the rows close up without gaps whichever of the 30
            // places are filled.
            if (!equipment.isPropertyItemAvailable(group, index))
                continue;
            const std::string name = equipment.getPropertyItemName(group, index);
            const int now = equipment.getPropertyItemValueComputeByStrengthenLv(group, index, 0, 0);
            // The last argument is the number of levels ahead: 0 gives the value now, 1 the value
            // after one more level.
            const int next = equipment.getPropertyItemValueComputeByStrengthenLv(group, index, 0, 1);
            addPropertyRow(rows, {-column, y}, {name, ui::kInk}, {format("+%d", now), kWhite});
            addPropertyRow(rows, {column, y}, {name, ui::kInk}, {format("+%d", next), kGreen});
            y -= kPropertyRowPitch;
        }
}

void EquipStrengthenNode::UpdateStrengthenEquip_State(const PropsEquipAdapter& equipment) {
    using StrengthenRules::Answer;
    // Each case sets both the buttons and the hint, so nothing is left over from the previous
    // piece or level. The cost goes in as the piece gives it, not as the label shows it.
    switch (StrengthenRules::answerStrengthen(equipment.getStrengthenLevel(), playerLevel(), playerState().getMoney(),
                                              equipment.getStrengthenNeedMoney())) {
    case Answer::Strengthen:
        SetStrengthenMenuEnable(true);
        SetHintContent({});
        break;
    case Answer::LevelLimit:
        SetStrengthenMenuEnable(false);
        SetHintContent(text("Cmn_LevelLimit"_key, "LevelLimit"));
        break;
    case Answer::NotEnoughMoney:
        SetStrengthenMenuEnable(false);
        SetHintContent(text("Cmn_NotEnough_Money"_key, "NotEnough_Money"));
        break;
    }
}

// Both buttons switch together. The VIP conditions of the full one are tested on the press, so it
// can be enabled for a player who may not use it.
void EquipStrengthenNode::SetStrengthenMenuEnable(bool enabled) {
    childByTag(kMenu)->childByTag<MenuItem>(kStrengthenButton)->setEnabled(enabled);
    childByTag(kFullMenu)->childByTag<MenuItem>(kFullButton)->setEnabled(enabled);
}

// Empty words hide the label and leave its old text in it; other words are shown in brackets, as
// in "(LevelLimit)".
void EquipStrengthenNode::SetHintContent(std::string_view words) {
    TextViewFT& hint = labelAt(kHintLabel);
    hint.setVisible(!words.empty());
    if (!words.empty())
        hint.ChangeText(format("(%s)", words));
}

void EquipStrengthenNode::SetMoney(uint32_t money, bool blink) {
    writeText(labelAt(kMoneyLabel), moneyText(money), blink);
}

void EquipStrengthenNode::SetGold(uint32_t gold, bool blink) {
    writeText(labelAt(kGoldLabel), goldText(gold), blink);
}

bool EquipStrengthenNode::IsCollidedWithMe(const Node& node) const {
    return UIUtil::isNodeInNode(node, *this);
}

void EquipStrengthenNode::SwitchEquipSlotHighlight(bool on) {
    slot().SwitchHighLight(on);
}

// The buttons are enabled only while a level can be bought, so they check nothing more.
void EquipStrengthenNode::menu_strengthen(bool full) {
    playerState().idle.noteInput();
    // Only the location of the piece and the choice of one step or full are sent. Without a piece
    // no request goes out, and no money is deducted here.
    if (const PropsEquipAdapter* equipment = GetStrengthenEquip())
        NetHub::ItemForge_OnRequest(equipment->location(), full);
}

void EquipStrengthenNode::menuFullStrengthen() {
    playerState().idle.noteInput();
    // The level is tested before the expiry, so a player below the needed level sees the level tip
    // even if the VIP time has also run out. Exactly the needed level passes.
    if (playerState().vip.level < WorkshopTables::kFullStrengthenVipLevel) {
        VIPTips::showVIPSpecifiedTip(WorkshopTables::kFullStrengthenVipLevel, "VIP_NoPowerTip"_key);
        return;
    }
    if (VIPController::isVIPOutOfTime()) {
        VIPTips::showVIPTimeOverTipWithoutJudge();
        return;
    }
    menu_strengthen(true);
}

// Refreshes for every reply, failed ones included, since the new level or balance may change what
// the buttons allow. A null reply or one of another type casts to null and so plays no effect.
void EquipStrengthenNode::notify_svr_rsp_msg_item_forge(const Payload* reply) {
    UpdateStrengthenEquip();
    SetMoney(playerState().getMoney(), true);
    SetGold(playerState().getGold(), true);
    if (const auto* result = dynamic_cast<const MsgRspObject_ITEM_FORGE_RESULT*>(reply); result && result->succeeded())
        post(notify::kRunEffectAnimation, NotifyEffectAnimationObject(kStrengthenEffect));
}

// The listener may be null. It hears of the touch before the details are shown.
void EquipStrengthenNode::SlotNode_TouchBegin(SlotNode& touched, const Touch& touch) {
    if (m_listener)
        m_listener->EquipStrengthenNode_SlotNode_TouchBegin(*this, touched, touch);
    showDetails(touched);
}

void EquipStrengthenNode::SlotNode_TouchDouble(SlotNode& touched, const Touch& touch) {
    if (m_listener)
        m_listener->EquipStrengthenNode_SlotNode_TouchDouble(*this, touched, touch);
    putBack(touched, false);
}

void EquipStrengthenNode::SlotNode_TouchMoved(SlotNode& touched, const Touch& touch) {
    if (m_listener)
        m_listener->EquipStrengthenNode_SlotNode_TouchMoved(*this, touched, touch);
}

// The slot goes back only after the listener has been told, so during that call it is still where
// the touch left it.
void EquipStrengthenNode::SlotNode_TouchEnded(SlotNode& touched, const Touch& touch) {
    if (m_listener)
        m_listener->EquipStrengthenNode_SlotNode_TouchEnded(*this, touched, touch);
    putBack(touched, false);
}

void EquipStrengthenNode::SlotNode_TouchCancelled(SlotNode& touched, const Touch& touch) {
    if (m_listener)
        m_listener->EquipStrengthenNode_SlotNode_TouchCancelled(*this, touched, touch);
    // Nothing raises the slot, and under the panel's own frame it would be hidden.
    putBack(touched, false);
}

} // namespace game
