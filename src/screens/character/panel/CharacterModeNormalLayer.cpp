/*
 * Shows the equipment, name, level, experience and properties of one character, with follow and
 * leave buttons for a pet. The constructor builds the nodes once; the UpdateModeContent methods
 * then refill them, after a switch of character or one of the notifications wired in
 * listenToReplies(). Slot touches arrive in the SlotNode handlers, where the slot's type decides:
 * equipment is offered to the host first and falls back to the panel's own handling, while the two
 * property rows open the skill popup and the property tips. The pet's buttons send requests, and
 * the panel redraws when the replies are announced.
 */
#include "screens/character/panel/CharacterModeNormalLayer.h"

#include "app/Notify.h"
#include "app/text/Words.h"
#include "data/DataTools.h"
#include "data/adapters/PropsEquipAdapter.h"
#include "data/player/GamePlayNetController.h"
#include "data/rules/PlayerRules.h"
#include "features/character/CharacterSlots.h"
#include "features/hub/NetHub.h"
#include "features/hub/ReplyObjects.h"
#include "protocol/community/CharacterMessages.h"
#include "screens/character/panel/CharactorPropertyTips.h"
#include "screens/items/nodes/PropsDataNode.h"
#include "ui/Builders.h"
#include "ui/GlobalUIController.h"
#include "ui/dialogs/DialogUtil.h"
#include "ui/images/ImageResource.h"

namespace game {

namespace {

using CharacterSlots::kEquipPositions;

// Draw order and tags at once: the skill popup comes last so that it covers the equipment slots.
enum ContentChild { kInformation, kPetMenu, kEquipSlots, kSkillPopup };
// Slot types for the two touchable property rows. They must differ from kEquipSlotType, as the
// touch handlers tell the slots apart by type alone.
constexpr int kSkillRowType = -19999, kDetailsRowType = -19998;
constexpr int kDismissDialog = 20000;
constexpr int kFontSize = 18;
// The width of the experience bar at full progress; the bar's picture is scaled to it.
constexpr float kFullBarWidth = 210;
constexpr float kRowGap = 22;
constexpr Size kRowSize{150, 20};

// The pattern wraps the translated word, so "%s:" with "Skill" gives "Skill:". The fallback stands
// in when there is no text for the key.
Ptr<TextViewFT> addCaption(Node& block, const char* pattern, TextKey key, std::string_view fallback, Vec2 at) {
    return block.place(
        ui::anchored(ui::label(format(pattern, text(key, fallback)), kFontSize, ui::kInk), anchor::kLeft), at);
}

/// A value right after its caption.
Ptr<TextViewFT> valueAfter(Node& block, const TextViewFT& caption) {
    // The place is measured once, 4 past the caption's right edge, so the caption must already
    // have its words. Adding the width to its position works because captions are anchored at
    // their left.
    return block.place(ui::anchored(ui::label("", kFontSize, ui::kInk), anchor::kLeft),
                       caption.position() + Vec2(caption.contentSize().width + 4, 0));
}

/// A long name is narrowed to end within its row.
void changeValue(TextViewFT& value, std::string_view words) {
    // A value left of the centre belongs to the left column, whose plate runs from -170 to -20;
    // the right column's runs from 0 to 150. A value at x -100 thus has -20 - 4 + 100 = 76 of
    // room, and a text 95 wide is scaled to 0.8.
    const float rowEnd = value.position().x < 0 ? -20 : kRowSize.width;
    // The text goes in before the width is read, since the new words decide the scale. A short
    // text sets the scale back to 1 after a long one.
    value.ChangeText(words);
    const float room = rowEnd - 4 - value.position().x, width = value.contentSize().width;
    value.setScale(width > room ? room / width : 1);
}

} // namespace

// m_slots must exist before BuildModeContent_Equip() fills it. No character is read here; the
// values come with the first ReloadCharacterList().
CharacterModeNormalLayer::CharacterModeNormalLayer(int touchPriority, Size size)
    : CharacterModeLayer(touchPriority, size, {0.5f, 0.6f}, {0.5f, 0.27f}) {
    BuildBG();
    Node& content = GetModeContentRootNode();
    const auto information = content.addChild(make<Node>(), kInformation, kInformation);
    m_slots = content.addChild(make<Node>(), kEquipSlots, kEquipSlots);
    BuildModeContent_CharacterNameLevelExp(*information);
    BuildModeContent_CharacterProperty(*information);
    BuildModeContent_MenuPet();
    BuildModeContent_Equip();
    listenToReplies();
}

void CharacterModeNormalLayer::BuildBG() {
    const Size size = contentSize();
    Node& root = GetBackgroundRootNode();
    root.place(ui::anchored(ui::background(12, {size.width - 20, 320}), anchor::kTop), {0, size.height / 2 - 10});
    root.place(ui::sprite("texture/other/ui_function_abilitybackground.png"), {0, 30});
}

void CharacterModeNormalLayer::BuildModeContent_CharacterNameLevelExp(Node& information) {
    // The origin is the panel's centre, so the edges lie half the height above and below it.
    const float top = contentSize().height / 2, bottom = -top;
    m_name = information.place(ui::anchored(ui::caption("", 20, ui::kOrange), anchor::kTop), {0, top - 15});
    m_level = information.place(ui::label("", 20, ui::kInk), {0, top - 40});
    const Vec2 barAt{0, bottom + 88};
    information.addChild(ui::background(20, {221, 34}))->setPosition(barAt);
    // Anchored at its left end, so that scaling it in x makes it grow to the right from a fixed
    // start.
    m_expBar = information.place(ui::anchored(ui::sprite("texture/other/ui_function_expbar.png"), anchor::kLeft),
                                 barAt - Vec2(kFullBarWidth / 2, 0));
    // The ornament at the left end is the same picture as at the right, mirrored.
    information
        .place(ui::anchored(ui::sprite("texture/other/ui_function_expdecoration.png"), anchor::kRight),
               barAt - Vec2(kFullBarWidth / 2, 0))
        ->setFlippedX(true);
    information.place(ui::anchored(ui::sprite("texture/other/ui_function_expdecoration.png"), anchor::kLeft),
                      barAt + Vec2(kFullBarWidth / 2, 0));
    // Light, as the bar's frame is dark and the bar itself fills it only as far as the progress goes.
    m_exp = information.place(ui::label("", 16, ui::kCream), barAt);
}

void CharacterModeNormalLayer::BuildModeContent_CharacterProperty(Node& information) {
    const auto block = information.place(make<Node>(), {0, -contentSize().height / 2 + 68});
    // Rows go down from the block's origin at y -10, -32 and -54.
    const auto row = [](int index, float x) { return Vec2(x, -10 - kRowGap * index); };
    // Three rows of two plates, starting at x -170 and 0. The captions below start 10 further in,
    // at -160 and 10.
    for (int index = 0; index < 3; ++index)
        for (const float x : {-170.f, 0.f})
            block->place(
                ui::anchored(ui::nineSlice("character_mode_normal_property_bg.png", {13, 11}, kRowSize), anchor::kLeft),
                row(index, x));
    const auto value = [&block](const char* pattern, TextKey key, std::string_view fallback, Vec2 at) {
        return valueAfter(*block, *addCaption(*block, pattern, key, fallback, at));
    };
    m_property.occupation = value("%s:", "Cmn_Occ"_key, "Occ", row(0, -160));
    m_property.skill = value("%s:", "Cmn_Skill"_key, "Skill", row(1, -160));
    // This row has no colon and no value, as it is a button: a touch on it opens the property
    // tips.
    addCaption(*block, "%s", "Cmn_Detials"_key, "HP", row(2, -160));
    m_property.physical = value("%s:", "Cmn_WuLi"_key, "WuLi", row(0, 10));
    m_property.magic = value("%s:", "Cmn_Magic"_key, "Magic", row(1, 10));
    m_property.supernatural = value("%s:", "Cmn_ShenTong"_key, "ShenTong", row(2, 10));
    // The skill row's slot is kept because SetTouchEnable_ModeContent() switches it on and off.
    m_skillRow = addRowSlot(*block, kSkillRowType, row(1, 0).y);
    addRowSlot(*block, kDetailsRowType, row(2, 0).y);
}

// The slot covers a plate of the left column: x -95 is the plate's middle, -170 + 150 / 2.
Ptr<SlotNode> CharacterModeNormalLayer::addRowSlot(Node& block, int type, float y) {
    auto slot = block.place(make<SlotNode>(), {-95, y});
    slot->setContentSize(kRowSize);
    slot->SetSlotType(type);
    slot->SetSlotNodeListener(this);
    slot->SetTouchPrioritySwallow(touchPriority() - 3, true);
    return slot;
}

// Built hidden, because a reload shows the player first and the menu is for pets.
// UpdateModeContent_MenuPet() decides from then on.
void CharacterModeNormalLayer::BuildModeContent_MenuPet() {
    m_petMenu = GetModeContentRootNode().place(make<Menu>(touchPriority() - 2), {0, -contentSize().height / 2 + 130},
                                               kPetMenu, kPetMenu);
    m_leave = m_petMenu->addChild(ui::button("character_mode_normal_leave.png", [this] { menu_pet_leave(); }));
    m_follow = m_petMenu->addChild(ui::button("character_mode_normal_follow_ok.png", [this] { menu_pet_follow(); }));
    m_petMenu->alignItemsHorizontally(5);
    m_petMenu->setVisible(false);
}

void CharacterModeNormalLayer::BuildModeContent_Equip() {
    const Size size = contentSize();
    for (int position = 0; position < kEquipPositions; ++position) {
        auto slot = ImageResource::createNormalSlot(*this, touchPriority() - 3);
        // The -1 stands for no particular occupation, as no character is known yet.
        // UpdateModeContent_CharacterEquip() replaces the shading of the first two positions.
        if (const auto shading = PropsEquipAdapter::get_equip_type_icon(position, -1); !shading.empty())
            slot->SetSlotShadingNode(ui::sprite(shading));
        slot->SetSlotType(kEquipSlotType);
        slot->SetSlotIndex(position);
        // Each slot keeps this one item node; later redraws change the data object inside it and
        // not the node.
        slot->BindDataNode(make<PropsEquipDataNode>());
        const float half = slot->contentSize().width / 2 + 15;
        const int row = position % 3;
        // Positions 0 to 2 run down the left side, the following ones down the right, so position
        // 4 is the second on the right. With slots 70 wide in a panel 400 wide, half is 50 and the
        // columns stand at x -150 and 150.
        const float x = position < 3 ? -size.width / 2 + half : size.width / 2 - half;
        // The position is also the tag by which GetEquipSlotNodeByIndex() finds the slot.
        m_slots->place(slot, {x, size.height / 2 - 55 - row * (slot->contentSize().height + 20)}, 0, position);
    }
}

// Ties each notification to the parts of the panel that it can change, so that a reply does not
// redraw everything.
void CharacterModeNormalLayer::listenToReplies() {
    const auto equipment = [this] { UpdateModeContent_CharacterEquip(); };
    const auto equipmentAndInformation = [this] {
        UpdateModeContent_CharacterEquip();
        UpdateModeContent_CharacterInfor();
    };
    listenOnStage(notify::kItemMakeResult, equipment);
    listenOnStage(notify::kSetEquipByIndex, equipment);
    listenOnStage(notify::kGardenItemInfoSingle, equipment);
    // A dismissal shortens the character list, so the whole panel is reloaded and goes back to the
    // player. Other modes of this reply are ignored here.
    listenOnStage(notify::kPetAdoptResult, [this](const MsgRspObject_PET_ADOPT_RESULT& reply) {
        if (reply.mode == protocol::PetAdoptMode::Dismiss)
            ReloadCharacterList();
    });
    listenOnStage(notify::kSaveNewAttribute, equipmentAndInformation);
    listenOnStage(notify::kShowFollowPet, [this] { UpdateModeContent_MenuPet(); });
    listenOnStage(notify::kCharacterEquipOn, equipmentAndInformation);
    listenOnStage(notify::kCharacterEquipOff, equipmentAndInformation);
    listenOnStage(notify::kCharacterAttributeFlush, [this] { UpdateModeContent_CharacterInfor(); });
}

SlotNode* CharacterModeNormalLayer::GetEquipSlotNodeByIndex(int position) const {
    return position >= 0 && position < kEquipPositions ? m_slots->childByTag<SlotNode>(position) : nullptr;
}

PropsEquipAdapter* CharacterModeNormalLayer::GetEquipDataItem(int position) const {
    // m_equipment holds the slots of all characters, so the list position selects whose equipment
    // is meant.
    return CharacterSlots::slotOf(m_equipment, GetCharacterListIndex(), position, kEquipPositions);
}

// Searches in order of position, so the lowest match wins. The test sees only adapters that have
// data, and the callers need not check for an empty slot. It reads the bound item nodes, hence the
// character drawn last.
SlotNode* CharacterModeNormalLayer::firstEquipSlot(const std::function<bool(const PropsEquipAdapter&)>& test) const {
    for (int position = 0; position < kEquipPositions; ++position) {
        SlotNode* slot = GetEquipSlotNodeByIndex(position);
        const DataNode* item = slot ? slot->GetBindedDataNode() : nullptr;
        const auto* adapter = item ? item->GetDataObjectAs<PropsEquipAdapter>() : nullptr;
        if (adapter && adapter->isAnyDataAvailable() && test(*adapter))
            return slot;
    }
    return nullptr;
}

SlotNode* CharacterModeNormalLayer::GetFirstAvailableEquipSlotNode() const {
    return firstEquipSlot([](const PropsEquipAdapter&) { return true; });
}

SlotNode* CharacterModeNormalLayer::GetFirstCanUpgradeEquipSlotNode() const {
    return firstEquipSlot([](const PropsEquipAdapter& equip) { return equip.checkUpgrade() == UpgradeLack::kNothing; });
}

SlotNode* CharacterModeNormalLayer::GetFirstMaterialNotEnoughEquipSlotNode() const {
    return firstEquipSlot([](const PropsEquipAdapter& equip) {
        // The result is a set of bits. kCannotUpgrade is compared as a whole value first, so that
        // it never counts as a lack of material, whatever bits it has.
        const int lack = equip.checkUpgrade();
        return lack != UpgradeLack::kCannotUpgrade && (lack & UpgradeLack::kSomeMaterial) != 0;
    });
}

SlotNode* CharacterModeNormalLayer::GetFirstHaveAEmptyHoleEquipSlotNode() const {
    constexpr int kHoles = 4;
    return firstEquipSlot([](const PropsEquipAdapter& equip) {
        // An index outside 0 to 3 counts as having no empty open hole.
        const int hole = equip.getFirstIndexOfEmptyAndUnlockHole();
        return hole >= 0 && hole < kHoles;
    });
}

// Meant to be called again as a node is dragged: one pass lights the slots under it and darkens
// the others. Where the node lies over two slots, both light up and the higher position is
// returned. Outside the panel it returns before the loop and leaves the highlights alone.
SlotNode* CharacterModeNormalLayer::CheckCollidEquipSlotNode(const Node& node) const {
    if (!IsCollidedWithMe(node))
        return nullptr;
    SlotNode* last = nullptr;
    for (int position = 0; position < kEquipPositions; ++position) {
        SlotNode* slot = GetEquipSlotNodeByIndex(position);
        const bool over = slot->IsCollidedWithMe(node);
        slot->SwitchHighLight(over);
        if (over)
            last = slot;
    }
    return last;
}

void CharacterModeNormalLayer::CloseCharacterJueJiDescription() {
    if (m_skillPopup)
        m_skillPopup->removeFromParent();
}

void CharacterModeNormalLayer::ReloadSlotData() {
    m_equipment = CharacterSlots::equipmentAdapters(playerState());
}

void CharacterModeNormalLayer::UpdateModeContent() {
    // The popup describes the skill of the character shown before, so it goes first.
    CloseCharacterJueJiDescription();
    UpdateModeContent_CharacterEquip();
    UpdateModeContent_CharacterInfor();
    UpdateModeContent_MenuPet();
}

void CharacterModeNormalLayer::UpdateModeContent_CharacterEquip() {
    // A position that the server never sent has no grid to follow until it wears something.
    ReloadSlotData();
    // The occupation selects the shading pictures further down.
    const int occupation = playerState().characterAttrib(GetCharacterSlot()).occupation;
    for (int position = 0; position < kEquipPositions; ++position) {
        SlotNode& slot = *GetEquipSlotNodeByIndex(position);
        if (DataNode* item = slot.GetBindedDataNode()) {
            // The new data has to be in the node before Update_UI() draws it.
            item->SetDataObject(Ptr<PropsEquipAdapter>(GetEquipDataItem(position)));
            item->Update_UI(m_equipDefine);
        }
        // The soul and the weapon look different for each school.
        if (position < 2)
            if (const auto shading = PropsEquipAdapter::get_equip_type_icon(position, occupation); !shading.empty())
                slot.SetSlotShadingNode(ui::sprite(shading));
    }
}

void CharacterModeNormalLayer::UpdateModeContent_CharacterInfor() {
    const int slot = GetCharacterSlot();
    if (slot < 0)
        return;
    const SCharacterAttrib& shown = playerState().characterAttrib(slot);
    const bool isPlayer = slot == kPlayerSlot;
    // The follow and leave buttons send this id, so it has to change together with the character
    // shown. The player counts as 0.
    SetDBID(isPlayer ? 0 : shown.dbId);
    const std::string name = isPlayer ? playerState().getMainPlayerNickName() : shown.name;
    if (!name.empty()) {
        m_name->ChangeTextColor(isPlayer ? ui::kOrange : GameCharacterPet::get_quality_color(shown.libId));
        m_name->ChangeText(name);
    }

    // Raised to 0 before the cast, as a negative level would turn into a huge unsigned number.
    const auto level = static_cast<unsigned long>(std::max(shown.level, 0));
    const std::string levelWord = text("Cmn_Level"_key);
    m_level->ChangeText(levelWord.empty() ? format("Lv: %lu", level) : labelled(levelWord, level));

    // Clamped so that the bar cannot leave its frame. The percentage is cut off, not rounded:
    // 0.999 reads 99%, and 100% appears only at full progress.
    const float progress = std::clamp(shown.expProgress, 0.f, 1.f);
    m_exp->ChangeText(format("%s %d%%", text("Cmn_Exp"_key, "exp"), static_cast<int>(progress * 100)));
    // Half progress makes the bar 105 wide: a picture 10 wide is scaled by 10.5. The lower limit
    // of 1 prevents a division by zero for an empty picture.
    m_expBar->setScaleX(progress * kFullBarWidth / std::max(m_expBar->contentSize().width, 1.f));

    if (!shown.occupationName.empty())
        changeValue(*m_property.occupation, shown.occupationName);
    if (!shown.skillName.empty())
        changeValue(*m_property.skill, shown.skillName);
    changeValue(*m_property.physical, format("%lu", static_cast<unsigned long>(shown.physical)));
    changeValue(*m_property.magic, format("%lu", static_cast<unsigned long>(shown.magic)));
    changeValue(*m_property.supernatural, format("%lu", static_cast<unsigned long>(shown.supernatural)));
}

// Gives kNoId for the player and when no character is shown, so a caller can use the result
// without checking the slot first.
int CharacterModeNormalLayer::shownLibId() const {
    const int slot = GetCharacterSlot();
    return slot >= 0 && slot != kPlayerSlot ? playerState().characterAttrib(slot).libId : kNoId;
}

void CharacterModeNormalLayer::UpdateModeContent_MenuPet() {
    // List position 0 is the player, who can be neither followed nor dismissed.
    m_petMenu->setVisible(GetCharacterListIndex() != 0);
    if (!m_petMenu->isVisible())
        return;
    const int libId = shownLibId();
    const bool following = playerState().baseInfo.followPetLibId == libId;
    // The button shows what a press would do: cancel for the pet that follows now, follow for any
    // other.
    m_follow->setNormalPicture(
        ui::sprite(following ? "character_mode_normal_follow_cancel.png" : "character_mode_normal_follow_ok.png"));
    m_follow->setSelectedPicture(
        ui::sprite(following ? "character_mode_normal_follow_cancel.png" : "character_mode_normal_follow_ok.png"));
    // The selected picture has just been replaced, so its tint must be set again.
    m_follow->selectedPicture()->setColor(ui::kPressed);
    m_follow->setVisible(PlayerRules::is_pet_from_activity(libId));
    m_petMenu->alignItemsHorizontally(5);
    // Alone, the leave button stands where the pair's middle was.
    const float shift = m_follow->isVisible() ? 0 : m_follow->contentSize().width / 2;
    // Set from the base height each time and not added to the old position, so repeated calls do
    // not pile up the shift. A hidden follow button 100 wide moves the menu 50 to the right.
    m_petMenu->setPosition({shift, -contentSize().height / 2 + 130});
}

// Covers the equipment slots, the pet's menu and the skill row; the details row keeps taking
// touches.
void CharacterModeNormalLayer::SetTouchEnable_ModeContent(bool enabled) {
    for (int position = 0; position < kEquipPositions; ++position)
        GetEquipSlotNodeByIndex(position)->SetSlotTouchEnable(enabled);
    m_petMenu->setEnabled(enabled);
    m_skillRow->SetSlotTouchEnable(enabled);
}

// A touch that the panel claims closes the skill popup; one outside the panel leaves it open.
bool CharacterModeNormalLayer::onTouchBegan(const Touch& touch) {
    const bool claimed = CharacterModeLayer::onTouchBegan(touch);
    if (claimed)
        CloseCharacterJueJiDescription();
    return claimed;
}

// Slot touches.

void CharacterModeNormalLayer::SlotNode_TouchBegin(SlotNode& slot, const Touch& touch) {
    // Noted before the type is looked at, so that a touch on any slot counts as player input.
    playerState().idle.noteInput();
    // The skill popup opens as the finger goes down, while the details row waits for
    // SlotNode_TouchEnded().
    if (slot.GetSlotType() == kSkillRowType)
        return ShowCharacterJueJiDescription();
    if (slot.GetSlotType() != kEquipSlotType)
        return;
    CloseCharacterJueJiDescription();
    if (m_normalListener && m_normalListener->CharacterModeNormal_SlotNode_Equip_TouchBegin(*this, slot, touch))
        return;
    // The cast gives null for a slot without an item and for an item of another kind; an empty
    // position also ends here, without a popup or highlight.
    auto* item = dynamic_cast<PropsEquipDataNode*>(slot.GetBindedDataNode());
    if (!item || !item->IsDataObjectAvailable())
        return;
    ShowSlotDetails(slot, *item, PropsDataNodeFactory::createPropsDefaultDetailDefine(nullptr));
}

void CharacterModeNormalLayer::SlotNode_TouchDouble(SlotNode& slot, const Touch& touch) {
    if (slot.GetSlotType() != kEquipSlotType)
        return;
    // Unless the host handles the double touch, the slot is put back, which also closes the
    // details that the first touch opened.
    if (!m_normalListener || !m_normalListener->CharacterModeNormal_SlotNode_Equip_TouchDouble(*this, slot, touch))
        ResetSlot(slot);
}

void CharacterModeNormalLayer::SlotNode_TouchMoved(SlotNode& slot, const Touch& touch) {
    if (slot.GetSlotType() != kEquipSlotType)
        return;
    if (m_normalListener && m_normalListener->CharacterModeNormal_SlotNode_Equip_TouchMoved(*this, slot, touch))
        return;
    DragSlotItem(slot, touch);
}

void CharacterModeNormalLayer::SlotNode_TouchEnded(SlotNode& slot, const Touch& touch) {
    // Checked before the equipment test below, which would turn this row away. A cancelled touch
    // does not open the tips, as SlotNode_TouchCancelled() handles equipment only.
    if (slot.GetSlotType() == kDetailsRowType)
        return ShowPropertyTips();
    if (slot.GetSlotType() != kEquipSlotType)
        return;
    if (!m_normalListener || !m_normalListener->CharacterModeNormal_SlotNode_Equip_TouchEnded(*this, slot, touch))
        ResetSlot(slot);
}

void CharacterModeNormalLayer::SlotNode_TouchCancelled(SlotNode& slot, const Touch& touch) {
    if (slot.GetSlotType() != kEquipSlotType)
        return;
    if (!m_normalListener || !m_normalListener->CharacterModeNormal_SlotNode_Equip_TouchCancelled(*this, slot, touch))
        ResetSlot(slot);
}

// The pet's buttons.

void CharacterModeNormalLayer::menu_pet_follow() {
    playerState().idle.noteInput();
    // Works as a switch: the flag is true unless this pet already follows. Nothing changes
    // locally; the button is redrawn when kShowFollowPet is announced.
    NetHub::ShowFollowPet_OnRequest(GetDBID(), playerState().baseInfo.followPetLibId != shownLibId());
}

void CharacterModeNormalLayer::menu_pet_leave() {
    playerState().idle.noteInput();
    // The listener hears of the press before the player has confirmed anything, so the pet is
    // still in the list at this point.
    if (m_normalListener)
        m_normalListener->CharacterModeNormal_PetLeave(*this, GetDBID());
    ShowDialogPetLeave();
}

void CharacterModeNormalLayer::ShowDialogPetLeave() {
    const int slot = GetCharacterSlot();
    if (slot < 0 || slot == kPlayerSlot)
        return;
    const SCharacterAttrib& pet = playerState().characterAttrib(slot);
    if (pet.name.empty())
        return;
    // The ids are copied because the dialog outlives this call, and the list may have changed by
    // the time the player confirms.
    const int dbId = pet.dbId, libId = pet.libId;
    const auto confirmed = [dbId, libId] {
        // The reply names the pet only by its library id, so the queue tells it which one to stop following.
        playerState().queuePetDismissal(dbId);
        // Sent after the pet is queued, so that the entry is already there when the reply comes.
        // That reply reloads the list through listenToReplies().
        NetHub::PetAdopt_OnRequest(libId, protocol::PetAdoptMode::Dismiss);
    };
    DialogUtil::ShowDialogOKCancel(kDismissDialog,
                                   DialogContent(formatTextOr("recruitDequeueDesc"_key, "Dismiss %s?", pet.name)),
                                   globalUi().getGlobalDialogNode(), onOk(confirmed), {400, 200});
}

void CharacterModeNormalLayer::ShowCharacterJueJiDescription() {
    const int slot = GetCharacterSlot();
    // While a popup is open, another touch on the row does not stack a second one.
    if (m_skillPopup || slot < 0)
        return;
    const SCharacterAttrib& shown = playerState().characterAttrib(slot);
    if (shown.skillName.empty())
        return;
    // The player's skill comes from the player state, a pet's from the actor data for its library
    // id.
    const int skillId = slot == kPlayerSlot ? playerState().playerSkillId
                                            : DataTools::getInstance().getActorDataById(shown.libId).skillId;
    const SQTESkillData* skill = DataTools::getInstance().getSkillDataById(skillId);
    // Without a description there is nothing to show, so the touch has no effect.
    if (!skill || skill->description.empty())
        return;

    const Size size = contentSize();
    const auto popup = GetModeContentRootNode().place(make<Node>(), {-size.width / 2 + 20, -size.height / 2 + 50},
                                                      kSkillPopup, kSkillPopup);
    m_skillPopup = popup;
    // Laid out from the bottom up, because the description's height, known only once it is wrapped
    // to 170, decides where the name goes.
    const auto description = popup->place(
        ui::anchored(ui::paragraph(skill->description, kFontSize, kWhite, 170, 0, 5), anchor::kBottomLeft), {15, 15});
    // A description 60 high ends at 75 and puts the name at 80. With a name 20 high the background
    // becomes 60 + 20 + 35 = 115, which leaves 15 above the name, the same as below the
    // description.
    const float descriptionTop = 15 + description->contentSize().height;
    const auto name =
        popup->place(ui::anchored(ui::paragraph(skill->name, kFontSize, kGreen, 170, 0, 2), anchor::kBottomLeft),
                     {15, descriptionTop + 5});
    // Added last, when the heights are known, yet drawn behind the texts through its order of
    // -100.
    const auto background =
        popup->place(ui::anchored(ui::sprite("texture/background/background_3.png"), anchor::kBottomLeft), {}, -100);
    const Size picture = background->contentSize();
    // The picture is stretched to the wanted size: 200 wide is the text's 170 with 15 on either
    // side. The limit of 1 avoids dividing by zero.
    background->setScale(
        {200 / std::max(picture.width, 1.f),
         (description->contentSize().height + name->contentSize().height + 35) / std::max(picture.height, 1.f)});
}

void CharacterModeNormalLayer::ShowPropertyTips() {
    const int slot = GetCharacterSlot();
    if (slot < 0)
        return;
    const bool isPlayer = slot == kPlayerSlot;
    // A pet is named by its library id, the player by kNoId and the flag. The tips go on the
    // global toast node, outside this panel, and are skipped if none could be made.
    if (auto tips = CharactorPropertyTips::create(isPlayer ? kNoId : shownLibId(), isPlayer))
        globalUi().getGlobalToastNode().addChild(tips);
}

} // namespace game
