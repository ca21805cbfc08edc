/*
 * Shows one medicine of one character, by type and level, and sends the requests to refine it. The
 * constructor builds the static parts and tags the nodes that change later; onEnter fills those
 * in, and the notices about brewing redraw them. Both buttons put the rules' check through
 * answerRefine, which leads to a request or a refusal. Nothing on screen changes when a request
 * goes out, only when its result arrives. The guide runs alongside: first a material is looked
 * for, then the medicine is refined.
 */
#include "screens/character/growth/CharacterMedicNingLianNode.h"

#include "app/Notify.h"
#include "app/text/Text.h"
#include "data/DataTools.h"
#include "data/adapters/PropsKinds.h"
#include "data/player/GamePlayNetController.h"
#include "engine/scene/Director.h"
#include "features/character/CharacterMedicData.h"
#include "features/city/guide/GuideMissionController.h"
#include "features/hub/NetHub.h"
#include "features/hub/NotifyObjects.h"
#include "features/shop/VIPController.h"
#include "features/shop/VIPTips.h"
#include "screens/character/growth/GrowthGuide.h"
#include "screens/items/nodes/PropsDataNode.h"
#include "ui/GlobalUIController.h"
#include "ui/dialogs/CustomDialog.h"
#include "ui/images/ImageResource.h"
#include "ui/widgets/DataNode.h"

namespace game {
namespace {

using namespace MedicineRules;

constexpr int kFontSize = 18, kTitleFontSize = 22;
constexpr Color kBlack{0, 0, 0};

struct MedicineNames {
    TextKey medicine, value;
    const char* art;
};

// Indexed by the medicine type, so the order of the rows has to follow the type numbers.
const std::array<MedicineNames, CharacterMedicData::kTypes> kNames{{
    {"Cmn_WuLiMedic"_key, "Cmn_WuLiValue"_key, "ui_function_pills_tab_1.png"},
    {"Cmn_ShenTongMedic"_key, "Cmn_ShenTongValue"_key, "ui_function_pills_tab_2.png"},
    {"Cmn_MagicMedic"_key, "Cmn_MagicValue"_key, "ui_function_pills_tab_3.png"},
}};

/// Only 0 to 9 have a word.
std::string numeral(int number) {
    return number >= 0 && number <= 9 ? text(TextKey(format("ChineseNum_%d", number))) : std::string();
}

/// The parts that are there, one after another.
std::string joined(std::initializer_list<std::string> parts) {
    std::string words;
    for (const std::string& part : parts)
        words += part;
    return words;
}

Ptr<TextViewFT> blackLabel(std::string_view words, int fontSize = kFontSize) {
    return ui::label(words, fontSize, kBlack);
}

// Recipes are looked up by what they make, so the medicine's own id is worked out from its type
// and level first. The result may be null, which update_material_data checks.
const SComposeItemData* recipeOf(int type, int level) {
    return DataTools::getInstance().tables().recipes.GetComposeDataByDestItemID(
        CharacterMedicData::getMedicID(type, level));
}

void toast(TextKey key) {
    globalUi().showSimpleTextToastByConfigTxt(key, kRed);
}

// Gives null when the node holds data of another kind, or none.
PropsAdapter* materialOf(const DataNode& item) {
    return dynamic_cast<PropsAdapter*>(item.GetDataObject().get());
}

// Tells a slot with a real material from one that was only given an empty adapter.
bool holdsItem(const DataNode* item) {
    return item && materialOf(*item) && materialOf(*item)->isAnyDataAvailable();
}

bool isOperated(GuidedOperation operation) {
    return GuideFunctionConfig::isGuidedFunctionOperateByID(operation);
}

} // namespace

// The character is looked up once and kept. There may be none at that index; the screen is then
// still built, with level 0 and no pill ticked, and the updates and requests do nothing.
CharacterMedicNingLianNode::CharacterMedicNingLianNode(int touchPriority, int characterIndex, int medicineType,
                                                       int level)
    : Panel(touchPriority, touchPriority - 1), m_touchPriority(touchPriority), m_characterIndex(characterIndex),
      m_type(medicineType), m_level(level), m_subject(growthSubjectAt(characterIndex)) {
    // The guide listeners below draw into this node, so it stays in place for as long as the panel
    // does.
    addChild(make<Node>(), kGuides, kGuides);
    addChild(ImageResource::createDefaultBGNode(), 0, 0);
    menu().setZOrder(8);
    const auto close = addButton(ui::closeButton([this] {
                                     playerState().idle.noteInput();
                                     removeFromParent();
                                 }),
                                 {});
    close->setPosition(
        {kDesignSize.width - close->contentSize().width / 2, kDesignSize.height - close->contentSize().height / 2});
    const float buttonY = close->contentSize().height / 2 + 30;
    m_refineButton =
        addButton(text("Cmn_NingLian"_key, "Ning Lian"), {90, buttonY}, [this] { menu_medic_ning_lian(); });
    addButton(text("VIP_MedicMake_GoldReplace"_key, "Gold NingLian"), {230, buttonY}, [this] { menuGoldReplace(); });
    buildLeft();
    buildRight();
    // What a refine took from the warehouse changes no bag grid, so the counts are redrawn with the result.
    listenOnStage(notify::kItemBrewResult, [this] {
        update_material_data(true);
        update_ning_lian_count();
        update_total_added_value_count();
        update_record_state();
    });
    // The icons and names stay the same when the bag changes, so only the counts are drawn again.
    listenOnStage(notify::kItemBrewGridInfoChanged, [this] { update_material_data(true); });
    listenOnStage(notify::kGuideCharacterMedicNingLian, [this](const NotifyGuideOperateObject& step) {
        stepOperationGuide(*childByTag(kGuides), GuidedOperation::RefineMedicine, step.value != 0, *m_refineButton, 0,
                           GuidePointer::TouchLeft);
    });
    // Points at the slot tagged 0, the first material, and asks for a double touch, which
    // SlotNode_TouchDouble turns into the way to a mission.
    listenOnStage(notify::kGuideCharacterMedicGoToMission, [this](const NotifyGuideOperateObject& step) {
        stepOperationGuide(*childByTag(kGuides), GuidedOperation::FindMedicineMaterial, step.value != 0,
                           *childByTag(kMaterials)->childByTag(0), 1, GuidePointer::DoubleTouchLeft);
    });
}

void CharacterMedicNingLianNode::buildLeft() {
    const float height = kDesignSize.height;
    place(ui::background(7, {287, 394}), {160, 217}, 1, 1);
    const auto plate = ui::sprite("texture/background/background_5.png");
    place(plate, {160, plate->contentSize().height / 2 + 50}, 2, 2);

    place(blackLabel(m_subject ? m_subject->name : std::string(), kTitleFontSize), {160, height - 100}, kNameLabel,
          kNameLabel);
    const int level = m_subject ? m_subject->level : 0;
    const std::string levelName = text("Cmn_Level"_key);
    place(
        blackLabel(levelName.empty() ? format("Level: %d", level) : format("%s: %d", levelName, level), kTitleFontSize),
        {160, height - 125}, 4, 4);
    place(blackLabel(getCurrentMedicTitle()), {160, height - 150}, 5, 5);
    place(blackLabel(text("DanYao_NingLianTip1"_key)), {160, height - 175}, 6, 6);

    // The slots stand in two columns: index 0 at x 100, index 1 beside it at 220, and index 2 back
    // at 100, one row of 100 lower. Each is tagged with its index, by which update_material_data
    // finds it again.
    const auto materials = addChild(make<Node>(), kMaterials, kMaterials);
    for (int i = 0; i < SComposeItemData::kMaterials; ++i) {
        const auto slot = materials->place(ImageResource::createNormalSlot(*this, m_touchPriority - 1),
                                           {i % 2 ? 220.f : 100.f, height / 2 - (i / 2) * 100.f}, {}, i);
        slot->SetSlotType(0);
        slot->SetSlotIndex(i);
        slot->UnLock(true);
        // Every slot gets a data node and an adapter of its own from the start.
        // update_material_data uses both without a check and only changes the id.
        const auto item = make<PropsStuffDataNode>();
        item->SetDataObject(make<PropsStuffAdapter>());
        slot->BindDataNode(item);
    }
}

void CharacterMedicNingLianNode::buildRight() {
    const float width = kDesignSize.width, height = kDesignSize.height;
    place(ui::background(8, {468, 394}), {width - 254, 217}, 9, 9);
    place(ui::sprite(kNames[m_type].art), {350, height - 120}, 10, 10);
    place(ui::anchored(blackLabel(getCurrentMedicLevelName()), anchor::kLeft), {380, height - 105}, 11, 11);
    // Left blank here, like the total further down; onEnter fills both in, finding them by their
    // tags.
    place(ui::anchored(blackLabel({}), anchor::kLeft), {380, height - 135}, kTakenLabel, kTakenLabel);
    place(ui::sprite("character_medic_ning_lian_value_bg.png"), {650, height - 120}, 13, 13);
    place(blackLabel(getMedicTotalAddTitle()), {650, height - 105}, 14, 14);
    place(blackLabel({}), {650, height - 135}, kTotalLabel, kTotalLabel);
    place(blackLabel(text("DanYao_NingLianTip2"_key)), {550, 50}, 16, 16);
    place(ui::sprite("texture/background/background_6.png"), {550, 210}, 17, 17);
    buildPills();
}

// Lays out a row for each pill that may be taken at this level, counted from 1: the first at y
// 305, the third at 241. Boxes are tagged from 0 and the marks from kTakenMarks, so kTakenMarks
// must not be smaller than the number of pills, or the two ranges would overlap. With 2 pills
// taken, the boxes tagged 0 and 1 are ticked.
void CharacterMedicNingLianNode::buildPills() {
    const auto pills = addChild(make<Node>(), kPills, kPills);
    const int taken = m_subject ? m_subject->medicine().GetMedicItemCount(m_type, m_level) : 0;
    for (int nth = 1; nth <= CharacterMedicData::getMedicMaxCountAtLevel(m_type, m_level); ++nth) {
        const float y = 305.f - 32 * (nth - 1);
        pills->place(ui::anchored(blackLabel(getDiJiKeText(nth)), anchor::kLeft), {370, y});
        pills->place(ui::sprite(nth <= taken ? "character_check_box_on.png" : "character_check_box_off.png"), {460, y},
                     {}, nth - 1);
        const int gain = CharacterMedicData::getMedicEffectItemValueAtCountIndex(m_type, m_level, nth);
        pills->place(ui::anchored(blackLabel(format("+%d", gain)), anchor::kRight), {520, y});
        const auto mark = pills->place(ui::anchored(blackLabel(text("DanYao_NingLianYiFuYong"_key)), anchor::kLeft),
                                       {600, y}, {}, nth + kTakenMarks - 1);
        mark->setVisible(nth <= taken);
    }
}

void CharacterMedicNingLianNode::onEnter() {
    Panel::onEnter();
    // The first drawing needs icons and names as well as counts, hence the full update.
    update_material_data(false);
    update_ning_lian_count();
    update_total_added_value_count();
    // One guide step at a time: refining is not pointed out until the search for material has been
    // done, and then only if the medicine could be refined right now.
    if (!isOperated(GuidedOperation::FindMedicineMaterial))
        post(notify::kGuideCharacterMedicGoToMission, NotifyGuideOperateObject(1));
    else if (!isOperated(GuidedOperation::RefineMedicine) && checkCurrentMedicNingLian() == 0)
        post(notify::kGuideCharacterMedicNingLian, NotifyGuideOperateObject(0));
}

// The guide takes 0 as ready to refine. Without a character the answer is -1, so no guide step for
// refining starts.
int CharacterMedicNingLianNode::checkCurrentMedicNingLian() const {
    return m_subject ? m_subject->medicine().CheckMedicNingLian(m_type, m_level, m_subject->level) : -1;
}

void CharacterMedicNingLianNode::menu_medic_ning_lian() {
    playerState().idle.noteInput();
    // The guide step counts as done only when the press can succeed; a press that will be refused
    // leaves it open.
    if (!isOperated(GuidedOperation::RefineMedicine) && checkCurrentMedicNingLian() == 0)
        post(notify::kGuideCharacterMedicNingLian, NotifyGuideOperateObject(0, 1));
    const RefineAnswer answer = answerRefine(checkCurrentMedicNingLian());
    if (answer == RefineAnswer::Send)
        send(false);
    else
        refuse(answer);
}

// Gold stands in for materials and for nothing else. If the materials are there, the ordinary
// request goes out and no gold is asked for; if the medicine is at its limit or the level is too
// low, gold does not help and the refusal is shown.
void CharacterMedicNingLianNode::menuGoldReplace() {
    playerState().idle.noteInput();
    if (!VIPController::hasEnoughVIPLevel(kGoldRefineVipLevel)) {
        VIPTips::showVIPSpecifiedTip(kGoldRefineVipLevel, "VIP_NoPowerTip"_key);
        return;
    }
    const RefineAnswer answer = answerRefine(checkCurrentMedicNingLian());
    if (answer == RefineAnswer::Send) {
        send(false);
        return;
    }
    if (answer != RefineAnswer::MaterialShort) {
        refuse(answer);
        return;
    }
    const int cost = countCostGold(recipeOf(m_type, m_level));
    // A negative cost means there is no price to offer. It has to be caught before the cast below,
    // which would turn -1 into 4294967295 and report too little gold.
    if (cost < 0)
        return;
    if (playerState().getGold() < static_cast<uint32_t>(cost)) {
        VIPTips::showVIPSpecifiedTip(0, "Cmn_NotEnough_Gold_Charge"_key);
        return;
    }
    // Gold is spent only after a yes: the request that allows it is sent from the dialog's
    // callback.
    CustomDialog::showDialogWithNoneCheckBox(
        formatText("Cmn_GoldReplace"_key, cost), "Cmn_Confirm"_key,
        [this](bool) {
            playerState().idle.noteInput();
            send(true);
            // Closing comes after the request, since it may take down the dialog that holds this
            // callback.
            CustomDialog::close();
        },
        *this);
}

// Tells the player why nothing was sent. A medicine without a recipe is passed over in silence,
// and Send is listed only to complete the switch.
void CharacterMedicNingLianNode::refuse(RefineAnswer answer) {
    switch (answer) {
    case RefineAnswer::Maxed:
        if (m_subject) {
            const std::string maxed = text("DanYao_NingLianResultTipMaxed"_key);
            // The message is the name followed by the text, so it is left out altogether if either
            // half is empty.
            if (!m_subject->name.empty() && !maxed.empty())
                globalUi().showSimpleTextToast(m_subject->name + maxed, kRed);
        }
        break;
    case RefineAnswer::LevelTooLow: toast("Cmn_LevelLimit"_key); break;
    case RefineAnswer::MaterialShort: toast("Cmn_NotEnough_Material"_key); break;
    case RefineAnswer::NoRecipe:
    case RefineAnswer::Send: break;
    }
}

// Asks for one pill at a time, which update_record_state relies on. The screen is brought up to
// date by the result notice, not here.
void CharacterMedicNingLianNode::send(bool goldForMaterials) {
    if (m_subject)
        NetHub::ItemBrew_OnRequest(m_subject->dbId, m_type, m_level, 1, goldForMaterials);
}

// Sets every slot anew from the recipe. With countsOnly just the owned and needed numbers are
// redrawn, though the id is written either way.
void CharacterMedicNingLianNode::update_material_data(bool countsOnly) {
    const SComposeItemData* recipe = m_subject ? recipeOf(m_type, m_level) : nullptr;
    if (!recipe)
        return;
    Node& materials = *childByTag(kMaterials);
    for (int i = 0; i < SComposeItemData::kMaterials; ++i) {
        auto* item = materials.childByTag<SlotNode>(i)->GetBindedDataNode();
        PropsAdapter* adapter = materialOf(*item);
        const bool used = PropsAdapter::is_compose_data_item_available(*recipe, i);
        // A slot the recipe does not use gets no id and no needed count, so it shows as empty and
        // holdsItem turns its touches away.
        adapter->setDataID(used ? recipe->materialIds[i] : kNoId);
        using Define = DataNodeUpdateDefine;
        constexpr uint32_t shown = Define::kIcon | Define::kName | Define::kOwnedNeeded;
        item->Update_UI({.showFlags = shown,
                         .updateFlags = countsOnly ? Define::kOwnedNeeded : shown,
                         .needCount = used ? static_cast<uint32_t>(recipe->materialCounts[i])
                                           : DataNodeUpdateDefine::kNoNeedCount});
    }
}

void CharacterMedicNingLianNode::update_ning_lian_count() {
    if (!m_subject)
        return;
    const int taken = m_subject->medicine().GetMedicItemCount(m_type, m_level);
    const int most = CharacterMedicData::getMedicMaxCountAtLevel(m_type, m_level);
    const std::string begin = text("DanYao_NingLianFuYongCiSHuBegin"_key),
                      end = text("DanYao_NingLianFuYongCiSHuEnd"_key);
    // The words go around the numbers only as a pair; if either is empty, 2 pills of 5 read simply
    // as 2/5.
    childByTag<TextViewFT>(kTakenLabel)
        ->ChangeText(begin.empty() || end.empty() ? format("%d/%d", taken, most)
                                                  : format("%s%d/%d%s", begin, taken, most, end));
}

void CharacterMedicNingLianNode::update_total_added_value_count() {
    if (!m_subject)
        return;
    // Read afresh from the character's record rather than added up here, so it cannot drift from
    // what the pills gave.
    const int total = m_subject->medicine().GetMedicEffectTotalValueAtLevel(m_type, m_level);
    const std::string unit = text("DanYao_NingLianDian"_key);
    childByTag<TextViewFT>(kTotalLabel)->ChangeText(unit.empty() ? format("%lu", total) : format("%lu%s", total, unit));
}

// Ticks only the pill taken last, as the earlier ones were ticked before. With 3 taken that is the
// box tagged 2 and the mark tagged kTakenMarks + 2, the same sums as in buildPills.
void CharacterMedicNingLianNode::update_record_state() {
    if (!m_subject)
        return;
    const int taken = m_subject->medicine().GetMedicItemCount(m_type, m_level);
    Node& pills = *childByTag(kPills);
    if (auto* box = pills.childByTag<Sprite>(taken - 1))
        box->setFrame(ui::picture("character_check_box_on.png"));
    if (auto* mark = pills.childByTag(taken + kTakenMarks - 1))
        mark->setVisible(true);
}

std::string CharacterMedicNingLianNode::getCurrentMedicTitle() const {
    return joined({numeral(m_level), text("DanYao_NingLianJiDan"_key), text(kNames[m_type].medicine),
                   text("DanYao_NingLianXuQiuCaiLiao"_key)});
}

std::string CharacterMedicNingLianNode::getCurrentMedicLevelName() const {
    return joined({numeral(m_level), text("DanYao_NingLianJiDan"_key)});
}

std::string CharacterMedicNingLianNode::getMedicTotalAddTitle() const {
    return joined({text(kNames[m_type].value), text("Cmn_TotalAdd"_key)});
}

// The plain number steps in only when all three parts are empty, so the third pill then reads
// No.3.
std::string CharacterMedicNingLianNode::getDiJiKeText(int nth) const {
    const std::string words = joined({text("DanYao_NingLianDi"_key), numeral(nth), text("DanYao_NingLianKe"_key)});
    return words.empty() ? format("No.%d", nth) : words;
}

void CharacterMedicNingLianNode::SlotNode_TouchBegin(SlotNode& slot, const Touch&) {
    playerState().idle.noteInput();
    DataNode* item = slot.GetBindedDataNode();
    if (!holdsItem(item))
        return;
    // An empty slot has returned by now, so it neither lights up nor opens details.
    slot.SwitchHighLight(true);
    item->SetDataDetailDefine(PropsDataNodeFactory::createPropsDefaultDetailDefine());
    item->ShowDetailInfor();
}

void CharacterMedicNingLianNode::SlotNode_TouchEnded(SlotNode& slot, const Touch&) {
    slot.CloseItemDetails();
}

// Undoes what the touch began: the light, any shift of the item or its drawing order, and the open
// details.
void CharacterMedicNingLianNode::SlotNode_TouchCancelled(SlotNode& slot, const Touch&) {
    slot.SwitchHighLight(false);
    slot.ResetDataNodeToOriginPosition();
    slot.ResetZorderToBottomInParent();
    if (DataNode* item = slot.GetBindedDataNode())
        item->CloseDetailInfor();
}

void CharacterMedicNingLianNode::SlotNode_TouchDouble(SlotNode& slot, const Touch&) {
    playerState().idle.noteInput();
    slot.SwitchHighLight(false);
    DataNode* item = slot.GetBindedDataNode();
    if (!item)
        return;
    // The first touch of the pair may have opened the details, so they are closed before the slot
    // is tested for a material.
    item->CloseDetailInfor();
    if (!holdsItem(item))
        return;
    // Posted before the mission is looked up, because a successful lookup leaves this scene.
    if (!isOperated(GuidedOperation::FindMedicineMaterial))
        post(notify::kGuideCharacterMedicGoToMission, NotifyGuideOperateObject(0, 1));
    // The scene is left only if there is a mission to go to for this material; otherwise the panel
    // stays open.
    if (GuideMissionController::sharedGuideMissionController().GoToMissionByMaterialID(materialOf(*item)->getID()))
        Director::instance().SafePopScene();
}

} // namespace game
