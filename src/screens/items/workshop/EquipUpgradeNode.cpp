/*
 * Builds the panel around one worn piece and redraws it from two adapters: m_equipment, the piece
 * itself, and m_preview, a copy altered to look as the upgrade will leave it. Setting a piece, a
 * reply to an upgrade request and a change in the worn grid all lead to UpdateCurrentUpgradeEquip,
 * which looks up the recipe and then redraws preview, properties, materials, hint and buttons. A
 * button press checks the piece and its recipe again, then goes through confirmOrSend, which
 * either sends the request or leaves that to a dialog's OK. The children are found again by tag,
 * so the builders have to run before anything is drawn or enabled.
 */
#include "screens/items/workshop/EquipUpgradeNode.h"

#include "app/Notify.h"
#include "app/text/Text.h"
#include "data/DataTools.h"
#include "data/adapters/PropsEquipAdapter.h"
#include "data/adapters/PropsKinds.h"
#include "data/player/GamePlayNetController.h"
#include "data/rules/WorkshopTables.h"
#include "features/city/guide/GuideFunctionConfig.h"
#include "features/hub/NetHub.h"
#include "features/hub/NotifyObjects.h"
#include "features/hub/ReplyObjects.h"
#include "features/shop/VIPController.h"
#include "features/shop/VIPTips.h"
#include "features/workshop/StrengthenUpgradeRules.h"
#include "protocol/community/WorkshopMessages.h"
#include "screens/items/nodes/PropsDataNode.h"
#include "screens/items/workshop/WorkshopParts.h"
#include "ui/Builders.h"
#include "ui/dialogs/CustomDialog.h"
#include "ui/text/Markup.h"
#include "ui/widgets/UIUtil.h"

namespace game {
namespace {

using namespace WorkshopParts;
using Define = DataNodeUpdateDefine;

constexpr int kUpgradeEffect = 2;
/// The tutorial steps that this panel posts: on entering, once a piece is set, and done.
constexpr int kUpgradeOnEnter = 6, kUpgradeOnSet = 7, kMaterialOnEnter = 8, kMaterialOnSet = 9;
constexpr int kNoStep = -1, kDone = 1;

// Both are for the piece's slot, whose data node stays bound to m_preview for good: clearing the
// panel hides the icon with kHidden instead of unbinding the node.
const Define kIconOnly{Define::kIcon, Define::kIcon};
const Define kHidden{0, Define::kIcon};

bool isOperated(GuidedOperation operation) {
    return GuideFunctionConfig::isGuidedFunctionOperateByID(operation);
}

// Null when no recipe leads on from the piece. Each caller has to test for it, because the
// destination id alone does not tell that the chain has ended.
const SComposeItemData* recipeOf(const PropsEquipAdapter& equipment) {
    return PropsAdapter::get_compose_data_by_dest_id(equipment.getComposeDestID());
}

/// The gold icon and, beside it, what keeping the level costs: the line by the confirmation's check box.
Ptr<Node> keepLevelLine(int keepGold) {
    auto line = make<Node>();
    const auto icon = line->place(ui::sprite("main_gold_icon.png"), {});
    const std::vector<ColoredText> words = CommonMethods::formatMarkup(text("Cmn_KeepLevel"_key), {keepGold});
    // Without a label the line is just the icon. The words start 10 past the icon's right edge: an
    // icon 40 wide centred on 0 puts them at x = 30.
    if (auto label = CommonMethods::createDiffColorWordAtOneWord(words, kFontSize))
        line->place(ui::anchored(label, anchor::kLeft), {icon->contentSize().width / 2 + 10, 0});
    return line;
}

} // namespace

// The preview adapter is made in the initialiser list because buildEquipment binds it to the slot.
// The balances stay blank until onEnter fills them in.
EquipUpgradeNode::EquipUpgradeNode(int touchPriority, Size size)
    : m_touchPriority(touchPriority), m_preview(make<PropsEquipAdapter>()) {
    setContentSize(size);
    addFrame(*this, size);
    buildBalances();
    buildEquipment();
    buildMaterials();
    buildButtons();
    // Any result redraws the panel, a refusal too; the handler itself decides whether the effect
    // runs.
    listenOnStage(notify::kItemMakeResult, [this](const Payload* reply) { notify_svr_rsp_msg_item_make(reply); });
    // The upgraded piece comes after the result, in the worn grid that the panel's adapter follows.
    listenOnStage(notify::kSetEquipByIndex, [this] { UpdateCurrentUpgradeEquip(); });
}

void EquipUpgradeNode::buildBalances() {
    // The origin is the panel's centre, so the edges lie half a size away from it on either side.
    const float left = -contentSize().width / 2, top = contentSize().height / 2;
    place(ui::sprite("main_money_icon.png"), {left + 40, top - 30}, 4, 4);
    place(ui::anchored(ui::caption({}, kFontSize, ui::kGold), anchor::kLeft), {left + 65, top - 30}, kMoneyLabel,
          kMoneyLabel);
    place(ui::sprite("main_gold_icon.png"), {0, top - 30}, 6, 6);
    place(ui::anchored(ui::caption({}, kFontSize, ui::kGold), anchor::kLeft), {20, top - 30}, kGoldLabel, kGoldLabel);
}

void EquipUpgradeNode::buildEquipment() {
    const float left = -contentSize().width / 2, top = contentSize().height / 2;
    place(ui::nineSlice("equip_property_bg.png", {8, 8}, {contentSize().width - 30, 150}), {0, 47}, 2, 2);
    place(ui::anchored(ui::caption(text("Cmn_EquipUpgradeTitle"_key, "Upgrade"), 20, ui::kInk), anchor::kLeft),
          {left + 20, top - 60}, 8, 8);
    addTotem(*this, {-90, 50});
    place(ui::nineSlice("equip_name_level_bg.png", {8, 8}, {160, 50}), {-90, 5}, 9, 9);
    place(ui::caption(" ", 20), {-90, 15}, kNameLabel, kNameLabel);
    place(ui::caption(" ", kFontSize, ui::kGold), {-90, -7}, kLevelLabel, kLevelLabel);
    // An empty container for the property rows, so that a redraw can drop them all without
    // touching the panel's other children.
    addChild(make<Node>(), kRows, kRows);
    const auto slot = place(makeSlot(*this, m_touchPriority, kEquipSlotType, 0), {-90, 70}, kEquipSlot, kEquipSlot);
    const auto item = make<PropsEquipDataNode>();
    // Bound once and never replaced: later redraws change what m_preview holds and then tell this
    // node to update.
    item->SetDataObject(m_preview);
    slot->BindDataNode(item);
}

void EquipUpgradeNode::buildMaterials() {
    // The bare kMaterials is this panel's tag for the container; SComposeItemData::kMaterials is
    // the number of materials in a recipe.
    const auto materials = addChild(make<Node>(), kMaterials, kMaterials);
    // Each slot sits in the middle of its quarter of the span. A panel 460 wide has a span of 400,
    // which puts the slots at x = -150, -50, 50 and 150. The slot's index is also its tag, and
    // materialSlot finds it by that.
    const float span = contentSize().width - 60;
    for (int i = 0; i < SComposeItemData::kMaterials; ++i)
        materials->place(makeSlot(*this, m_touchPriority, kMaterialSlotType, i),
                         {-span / 2 + span * static_cast<float>(2 * i + 1) / 8, -65}, {}, i);
}

void EquipUpgradeNode::buildButtons() {
    const float bottom = -contentSize().height / 2;
    const auto hint = place(ui::caption({}, 20, kRed), {0, bottom + 75}, kHintLabel, kHintLabel);
    hint->setVisible(false);
    const auto upgrade = panelButton(text("Cmn_Upgrade"_key, "Upgrade"), [this] { menu_upgrade(); });
    upgrade->setPosition({-80, bottom + 35});
    // The item carries the same number as the menu around it (16 here, 22 for gold). button()
    // relies on this, as it uses one value for both lookups.
    upgrade->setTag(kUpgradeButton);
    place(ui::menuOf(upgrade, m_touchPriority), {}, kMenu, kMenu);
    const auto gold =
        panelButton(text("VIP_EquipUpgrades_GoldReplace"_key, "Gold Upgrade"), [this] { menuGoldReplace(); });
    gold->setPosition({80, bottom + 35});
    gold->setTag(kGoldButton);
    place(ui::menuOf(gold, m_touchPriority), {}, kGoldMenu, kGoldMenu);
    // Comes last, since it looks up both menus. With no piece set yet it turns both buttons off.
    SetUpgradeMenuEnable(false);
}

void EquipUpgradeNode::onEnter() {
    Node::onEnter();
    SetMoney(playerState().getMoney(), false);
    SetGold(playerState().getGold(), false);
    // At most one tutorial is told: finding materials goes first, and the upgrade's own turn comes
    // only once that one has been operated. stepGuideOnSet keeps the same order.
    if (!isOperated(GuidedOperation::FindUpgradeMaterial))
        post(notify::kGuideEquipUpgradeGoToMission, NotifyGuideOperateObject(kMaterialOnEnter));
    else if (!isOperated(GuidedOperation::EquipUpgrade))
        post(notify::kGuideEquipUpgrade, NotifyGuideOperateObject(kUpgradeOnEnter));
}

// Looks among the panel's direct children and dereferences the result unchecked, so the tag must
// belong to a label that one of the builders placed. The same holds for the three lookups below.
TextViewFT& EquipUpgradeNode::labelAt(int tag) const {
    return *childByTag<TextViewFT>(tag);
}

SlotNode& EquipUpgradeNode::slot() const {
    return *childByTag<SlotNode>(kEquipSlot);
}

SlotNode& EquipUpgradeNode::materialSlot(int material) const {
    return *childByTag(kMaterials)->childByTag<SlotNode>(material);
}

MenuItem& EquipUpgradeNode::button(int menu) const {
    return *childByTag(menu)->childByTag<MenuItem>(menu);
}

PropsEquipAdapter* EquipUpgradeNode::GetCurrentUpgradeEquipAdapter() const {
    return m_equipment.get();
}

SlotNode* EquipUpgradeNode::GetFirstMaterialSlotOfCurrentEquip() const {
    if (!m_equipment)
        return nullptr;
    const int lack = m_equipment->checkUpgrade();
    // Null also for a piece that cannot be upgraded at all: that value is compared whole, before
    // the result is read as a set of bits with one for each missing material.
    if (lack == UpgradeLack::kCannotUpgrade || !(lack & UpgradeLack::kSomeMaterial))
        return nullptr;
    for (int material = 0; material < SComposeItemData::kMaterials; ++material)
        if (lack & UpgradeLack::material(material))
            return &materialSlot(material);
    return nullptr;
}

void EquipUpgradeNode::SetUpgradeEquip(PropsEquipAdapter* equipment) {
    if (!equipment || !equipment->isDataInforAvailable())
        return;
    // Done before the test for the same piece, so that setting the shown piece again still takes
    // the highlight off.
    slot().SwitchHighLight(false);
    if (equipment == m_equipment.get())
        return;
    CleanCurrentUpgradeEquip();
    m_equipment = equipment;
    // Has to stand between the cleaning, which turns the gold button off, and the update, which
    // turns it off again for a piece at the end of its chain. Enabled after the update, it would
    // stay on for such a piece.
    button(kGoldMenu).setEnabled(true);
    UpdateCurrentUpgradeEquip();
    stepGuideOnSet();
}

void EquipUpgradeNode::stepGuideOnSet() {
    if (!isOperated(GuidedOperation::FindUpgradeMaterial))
        post(notify::kGuideEquipUpgradeGoToMission, NotifyGuideOperateObject(kMaterialOnSet));
    else if (!isOperated(GuidedOperation::EquipUpgrade))
        post(notify::kGuideEquipUpgrade, NotifyGuideOperateObject(kUpgradeOnSet));
}

void EquipUpgradeNode::CleanCurrentUpgradeEquip() {
    // Must be cleared before SetUpgradeMenuEnable(false) below, which turns the gold button off
    // only when no piece is set.
    m_equipment = nullptr;
    slot().SwitchHighLight(false);
    clearPreview();
    SetUpgradeMenuEnable(false);
}

// Empties what is drawn but leaves m_equipment alone, so showEndOfChain can use it while the piece
// stays set and goes on following the worn grid.
void EquipUpgradeNode::clearPreview() {
    m_preview->resetAll();
    slot().GetBindedDataNode()->Update_UI(kHidden);
    labelAt(kNameLabel).ChangeText(" ");
    labelAt(kLevelLabel).ChangeText(" ");
    childByTag(kRows)->removeAllChildren();
    for (int material = 0; material < SComposeItemData::kMaterials; ++material)
        materialSlot(material).UnBindDataNode();
    SetHintContent({});
}

void EquipUpgradeNode::UpdateCurrentUpgradeEquip() {
    // Notices can arrive with no piece set, or with one whose record is not available; the panel
    // is then left as it is.
    if (!m_equipment || !m_equipment->isDataInforAvailable())
        return;
    const SComposeItemData* recipe = recipeOf(*m_equipment);
    if (!recipe) {
        showEndOfChain();
        return;
    }
    redrawPreview(*m_equipment, *recipe);
    redrawProperties();
    redrawMaterials(*recipe);

    // Asked afresh on each redraw, as the materials or the piece may have changed since the last
    // one. Missing materials turn off only the plain button; the gold button stays on to make up
    // for them.
    const int lack = m_equipment->checkUpgrade();
    SetUpgradeMenuEnable(lack == UpgradeLack::kNothing);
    if (lack == UpgradeLack::kNothing)
        SetHintContent({});
    else if (const auto hint = UpgradeRules::hintFor(lack))
        SetHintContent(text(hint->key, hint->fallback));
}

// Nothing follows the last item of a chain, so neither button may send a destination without a recipe.
void EquipUpgradeNode::showEndOfChain() {
    clearPreview();
    // Set one by one because SetUpgradeMenuEnable(false) would leave the gold button on while a
    // piece is set.
    button(kMenu).setEnabled(false);
    button(kGoldMenu).setEnabled(false);
    // Has to follow clearPreview, which empties the hint.
    SetHintContent(text("EquipUpgrade_EndOfChain"_key, "No further upgrade"));
}

void EquipUpgradeNode::redrawPreview(const PropsEquipAdapter& equipment, const SComposeItemData& recipe) {
    // A copy, so that the worn piece's own record keeps its item, quality and level until the
    // server changes them.
    SCommunityEquipGridInfo upgraded = *equipment.getDataInfor();
    upgraded.itemId = recipe.destItemId;
    ++upgraded.equip.quality;
    const int level = equipment.getStrengthenLevelAfterUpgrade();
    // The level is held at 0 or above before it is narrowed: -1 put straight into 16 unsigned bits
    // would read as 65535.
    upgraded.equip.strengthenLevel = static_cast<uint16_t>(level < 0 ? 0 : level);
    m_preview->setSnapshot(upgraded);

    // Only after the snapshot is set, so that the node draws the upgraded item and not the one
    // before it. The name, colour and level below are read from the same snapshot.
    slot().GetBindedDataNode()->Update_UI(kIconOnly);
    labelAt(kNameLabel).ChangeTextColor(m_preview->getQualityLevelColor());
    labelAt(kNameLabel).ChangeText(m_preview->getName().empty() ? " " : m_preview->getName());
    const std::string levelText = m_preview->getStrengthenLevelTxt(0, true);
    labelAt(kLevelLabel).ChangeText(levelText.empty() ? " " : levelText);
}

void EquipUpgradeNode::redrawProperties() {
    Node& rows = *childByTag(kRows);
    rows.removeAllChildren();
    // Rows are placed by their centre, so this puts their left edge at x = 10, to the right of the
    // slot and the name.
    const float x = 10 + kPropertyRowSize.width / 2;
    float y = 70;
    for (int group = 0; group < 3; ++group)
        for (int index = 0; index < 10; ++index) {
            // An absent property is skipped before y moves, so the rows close up. If only indexes
            // 0 and 4 of the first group exist, they stand at 70 and at 70 less one pitch.
            if (!m_preview->isPropertyItemAvailable(group, index))
                continue;
            const int value = m_preview->getPropertyItemValueComputeByStrengthenLv(group, index, 0, 0);
            addPropertyRow(rows, {x, y}, {m_preview->getPropertyItemName(group, index), kPropertyGreen},
                           {format("+%d", value), ui::kInk});
            y -= kPropertyRowPitch;
        }
}

void EquipUpgradeNode::redrawMaterials(const SComposeItemData& recipe) {
    for (int material = 0; material < SComposeItemData::kMaterials; ++material) {
        SlotNode& slot = materialSlot(material);
        // Unbound before the tests below, so that a slot the new recipe does not use loses the
        // material of the previous one.
        slot.UnBindDataNode();
        const int itemId = recipe.materialIds[material];
        const SItemData* item = DataTools::getInstance().getItemDataById(itemId);
        if (!recipe.usesMaterial(material) || !item)
            continue;
        Ptr<PropsDataNode> node;
        // The piece's own adapter is bound here, not one made from the material's id, so this slot
        // shows the worn piece as it is now.
        if (item->IsEquip()) {
            node = make<PropsEquipDataNode>();
            node->SetDataObject(m_equipment);
        } else {
            node = make<PropsStuffDataNode>();
            auto stuff = make<PropsStuffAdapter>();
            stuff->setDataID(itemId);
            node->SetDataObject(stuff);
        }
        slot.BindDataNode(node);
        constexpr uint32_t kShown = Define::kIcon | Define::kOwnedNeeded;
        // Only after binding, as the update goes to the bound node. The last value is the amount
        // that the recipe needs.
        node->Update_UI({kShown, kShown, 1, static_cast<uint32_t>(recipe.materialCounts[material])});
    }
}

// Sets the plain button as told, but touches the gold button only to turn it off when there is no
// piece. A piece short of materials thus keeps its gold button.
void EquipUpgradeNode::SetUpgradeMenuEnable(bool enabled) {
    button(kMenu).setEnabled(enabled);
    if (!m_equipment)
        button(kGoldMenu).setEnabled(false);
}

void EquipUpgradeNode::SetHintContent(std::string_view words) {
    TextViewFT& hint = labelAt(kHintLabel);
    // Empty words hide the label and leave its old text in place; others are shown in brackets.
    hint.setVisible(!words.empty());
    if (!words.empty())
        hint.ChangeText(format("(%s)", words));
}

void EquipUpgradeNode::SetMoney(uint32_t money, bool blink) {
    writeText(labelAt(kMoneyLabel), moneyText(money), blink);
}

void EquipUpgradeNode::SetGold(uint32_t gold, bool blink) {
    writeText(labelAt(kGoldLabel), goldText(gold), blink);
}

bool EquipUpgradeNode::IsCollidedWithMe(const Node& node) const {
    return UIUtil::isNodeInNode(node, *this);
}

void EquipUpgradeNode::SwitchEquipSlotHighlight(bool on) {
    slot().SwitchHighLight(on);
}

// The button is enabled only while the upgrade check passes.
void EquipUpgradeNode::menu_upgrade() {
    playerState().idle.noteInput();
    // Checked again at the press, because what follows dereferences the piece and sends its
    // destination.
    if (!m_equipment || !m_equipment->isDataInforAvailable() || !recipeOf(*m_equipment))
        return;
    // Travels with the request in Pending, so the price shown in the dialog is the one that goes
    // into the flags.
    const int keep = m_equipment->getUpgradeKeepOriginalLevelCostGold();
    confirmOrSend({m_equipment->getComposeDestID(), false, keep}, formatText("Cmn_CostGoldKeepLevel_tip"_key, keep),
                  false);
    if (!isOperated(GuidedOperation::EquipUpgrade) && m_equipment->checkUpgrade() == UpgradeLack::kNothing)
        post(notify::kGuideEquipUpgrade, NotifyGuideOperateObject(kNoStep, kDone));
}

void EquipUpgradeNode::menuGoldReplace() {
    playerState().idle.noteInput();
    // The level alone is not enough: a VIP whose time has run out gets the tip too.
    if (playerState().vip.level < WorkshopTables::kGoldUpgradeVipLevel || VIPController::isVIPOutOfTime()) {
        VIPTips::showVIPSpecifiedTip(WorkshopTables::kGoldUpgradeVipLevel, "VIP_NoPowerTip"_key);
        return;
    }
    if (!m_equipment || !m_equipment->isDataInforAvailable())
        return;
    const SComposeItemData* recipe = recipeOf(*m_equipment);
    if (!recipe)
        return;
    // Comes to 0 when no material has to be paid for. The question is then about keeping the
    // level, and a piece without strengthening is sent with no dialog.
    const int gold =
        WorkshopTables::goldForMissingMaterials(UpgradeRules::shortfallsOf(*recipe, m_equipment->isWorn()));
    if (playerState().getGold() < static_cast<uint32_t>(gold)) {
        VIPTips::showVIPSpecifiedTip(0, "Cmn_NotEnough_Gold_Charge"_key);
        return;
    }
    const int keep = m_equipment->getUpgradeKeepOriginalLevelCostGold();
    const std::string question =
        gold != 0 ? formatText("Cmn_GoldReplace"_key, gold) : formatText("Cmn_CostGoldKeepLevel_tip"_key, keep);
    confirmOrSend({m_equipment->getComposeDestID(), true, keep}, question, gold != 0);
}

// Three outcomes: a strengthened piece gets the dialog with the check box, even if no gold is
// asked for materials; an unstrengthened one that costs gold gets the plain dialog; any other is
// sent at once without keeping a level. Needs a piece to be set.
void EquipUpgradeNode::confirmOrSend(Pending pending, std::string_view question, bool askForGold) {
    const bool strengthened = m_equipment->getStrengthenLevel() != 0;
    if (!strengthened && !askForGold) {
        send(pending, false);
        return;
    }
    // Taken now and copied into the callback with pending, so that OK asks for the piece the
    // question was about, even if the panel has been given another or been cleaned meanwhile.
    const EquipLocation location = m_equipment->location();
    auto onOk = [pending, location](bool checked) {
        playerState().idle.noteInput();
        NetHub::ItemMake_OnRequest(location, pending.destination, 1,
                                   UpgradeRules::upgradeFlags(pending.goldForMaterials, checked, pending.keepGold));
        CustomDialog::close();
    };
    if (strengthened)
        CustomDialog::showDialogWidthOneCheckBox(question, "Cmn_EquipeUpgrages_ButtonTip"_key,
                                                 keepLevelLine(pending.keepGold), std::move(onOk), *this);
    else
        CustomDialog::showDialogWithNoneCheckBox(question, "Cmn_EquipeUpgrages_ButtonTip"_key, std::move(onOk), *this);
}

// The way without a dialog: reads the location from the piece at once, so a piece must be set.
void EquipUpgradeNode::send(const Pending& pending, bool keepLevel) {
    NetHub::ItemMake_OnRequest(m_equipment->location(), pending.destination, 1,
                               UpgradeRules::upgradeFlags(pending.goldForMaterials, keepLevel, pending.keepGold));
}

void EquipUpgradeNode::notify_svr_rsp_msg_item_make(const Payload* reply) {
    // Runs before the reply is looked at, so pieces, materials and balances are brought up to date
    // after a failure as well.
    UpdateCurrentUpgradeEquip();
    SetMoney(playerState().getMoney(), true);
    SetGold(playerState().getGold(), true);
    const auto* result = dynamic_cast<const MsgRspObject*>(reply);
    // The effect runs only for a successful reply to an item-make request; a payload of another
    // type fails the cast and is passed over.
    if (result && result->messageId == protocol::ItemMakeReply::kId && result->succeeded())
        post(notify::kRunEffectAnimation, NotifyEffectAnimationObject(kUpgradeEffect));
}

// Serves the piece's slot and the material slots alike; the listener can tell them apart by slot
// type and index.
void EquipUpgradeNode::SlotNode_TouchBegin(SlotNode& touched, const Touch& touch) {
    if (m_listener)
        m_listener->EquipUpgradeNode_SlotNode_TouchBegin(*this, touched, touch);
    showDetails(touched);
}

void EquipUpgradeNode::SlotNode_TouchDouble(SlotNode& touched, const Touch& touch) {
    if (m_listener)
        m_listener->EquipUpgradeNode_SlotNode_TouchDouble(*this, touched, touch);
    putBack(touched, false);
}

// Only passed on: a moving touch changes neither the highlight nor the popup, which stay until the
// touch ends.
void EquipUpgradeNode::SlotNode_TouchMoved(SlotNode& touched, const Touch& touch) {
    if (m_listener)
        m_listener->EquipUpgradeNode_SlotNode_TouchMoved(*this, touched, touch);
}

void EquipUpgradeNode::SlotNode_TouchEnded(SlotNode& touched, const Touch& touch) {
    if (m_listener)
        m_listener->EquipUpgradeNode_SlotNode_TouchEnded(*this, touched, touch);
    putBack(touched, false);
}

void EquipUpgradeNode::SlotNode_TouchCancelled(SlotNode& touched, const Touch& touch) {
    if (m_listener)
        m_listener->EquipUpgradeNode_SlotNode_TouchCancelled(*this, touched, touch);
    // Nothing raises the slot, and under the panel's own frame it would be hidden.
    putBack(touched, false);
}

} // namespace game
