/*
 * Shows the horoscopes that one character wears, as a ring of slots under a title with the
 * character's name and their total value. ReloadSlotData fetches the adapters, UpdateModeContent
 * hands them to the slots, and the title and the queries then read from the slots, so a slot must
 * be drawn before it is counted or compared. Replies to equip and move requests redraw the slots
 * concerned and the title. Touches go first to the horoscope listener, and the panel acts by
 * itself only when there is none or it returns false.
 */
#include "screens/character/panel/CharacterModeHoroscopeLayer.h"

#include "app/Notify.h"
#include "app/text/Words.h"
#include "data/adapters/HoroscopeAdapter.h"
#include "data/player/GamePlayNetController.h"
#include "features/character/CharacterSlots.h"
#include "features/hub/ReplyObjects.h"
#include "screens/items/nodes/HoroscopeDataNode.h"
#include "ui/Builders.h"
#include "ui/GlobalUIController.h"
#include "ui/images/ImageResource.h"

#include <cmath>
#include <numbers>

namespace game {

namespace {

using CharacterSlots::kHoroscopeSlots;

enum ContentChild { kName, kSlots };
constexpr float kCircleRadius = 130;

// Words made only of spaces come back empty, which lets the caller use its own word instead.
std::string withoutLeadingSpaces(const std::string& words) {
    const size_t first = words.find_first_not_of(' ');
    return first == std::string::npos ? "" : words.substr(first);
}

// Slot 0 is at the top and each next one is 45 degrees further clockwise: slot 1 is at about (92,
// 92), slot 2 at (130, 0). Eight slots fill the circle, and a ninth would land on the first.
Vec2 onCircle(int slot) {
    const float degrees = 90.f - 45.f * static_cast<float>(slot);
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return {kCircleRadius * std::cos(radians), kCircleRadius * std::sin(radians)};
}

} // namespace

CharacterModeHoroscopeLayer::CharacterModeHoroscopeLayer(int touchPriority, Size size)
    : CharacterModeLayer(touchPriority, size, {0.5f, 0.5f}, {0.5f, 0.03f}) {
    BuildBG();
    BuildModeContent();
    listenToReplies();
}

void CharacterModeHoroscopeLayer::BuildBG() {
    const Size size = contentSize();
    Node& root = GetBackgroundRootNode();
    root.addChild(ui::sprite("texture/background/background_horoscope.jpg"));
    const float top = size.height / 2 - 10, inset = 20;
    const auto left =
        root.place(ui::anchored(ui::sprite("horoscope_hua_wen.png"), anchor::kTopLeft), {-size.width / 2 + inset, top});
    // The same ornament serves both corners, mirrored for the left one.
    left->setFlippedX(true);
    root.place(ui::anchored(ui::sprite("horoscope_hua_wen.png"), anchor::kTopRight), {size.width / 2 - inset, top});
    // The width left between the ornaments, used to fit the name. A panel 400 wide with ornaments
    // of 80 leaves 400 - 2 * (20 + 80) = 200.
    m_nameRoom = size.width - 2 * (inset + left->contentSize().width);
}

void CharacterModeHoroscopeLayer::BuildModeContent() {
    Node& content = GetModeContentRootNode();
    m_name = content.place(ui::caption("", 20, ui::kOrange), {0, contentSize().height / 2 - 15}, kName, kName);
    m_slots = content.addChild(make<Node>(), kSlots, kSlots);
    for (int index = 0; index < kHoroscopeSlots; ++index) {
        auto slot = make<SlotNode>();
        slot->SetSlotIconNode(ui::sprite("horoscope_slot_icon.png"));
        slot->SetSlotType(0);
        slot->SetSlotIndex(index);
        slot->SetSlotNodeListener(this);
        slot->SetTouchPrioritySwallow(touchPriority() - 2, true);
        slot->Lock(ui::sprite("horoscope_feng.png"));
        slot->SetHighLightNode(ImageResource::createNormalSlotHighlightIcon());
        slot->SwitchHighLight(false);
        // Bound once and kept: later updates only change the data object inside this node. Without
        // it there would be nothing to draw into, and each slot would count as empty.
        slot->BindDataNode(make<HoroscopeNormalDataNode>());
        m_slots->place(slot, onCircle(index), 0, index);
    }
}

void CharacterModeHoroscopeLayer::listenToReplies() {
    // After a refusal every slot is drawn again, as the screen hid the item that it tried to move.
    const auto onSlot = [this](bool both) {
        // The handler outlives this function, so it holds its own copy of the flag and does not
        // refer to the local one.
        return [this, both](const Payload& payload) {
            const auto* reply = dynamic_cast<const MsgRspObject_HOROSCOPE_MOVE*>(&payload);
            if (!reply)
                return;
            if (!reply->succeeded()) {
                UpdateModeContent_Horoscope();
            } else {
                // The first index is redrawn in each case; the second only for a move between two
                // worn slots, where both ends change.
                UpdateModeContent_HoroscopeItem(reply->first);
                if (both)
                    UpdateModeContent_HoroscopeItem(reply->second);
            }
            // Comes after the slots, since the total in the title is added up from what they now
            // hold.
            UpdateModeContent_Name();
        };
    };
    // The player and the pets have separate notices, but they are handled alike: on and off redraw
    // one slot, the moves two.
    for (const notify::Name name : {notify::kHoroscopeEquipOn, notify::kHoroscopeEquipOff, notify::kHoroscopePetEquipOn,
                                    notify::kHoroscopePetEquipOff})
        listenOnStage(name, onSlot(false));
    for (const notify::Name name : {notify::kHoroscopeEquipBagMove, notify::kHoroscopePetEquipBagMove})
        listenOnStage(name, onSlot(true));
}

SlotNode* CharacterModeHoroscopeLayer::GetHoroscopeSlotNode(int slot) const {
    return slot >= 0 && slot < kHoroscopeSlots ? m_slots->childByTag<SlotNode>(slot) : nullptr;
}

HoroscopeNormalAdapter* CharacterModeHoroscopeLayer::GetHoroscopeDataItem(int slot) const {
    return CharacterSlots::slotOf(m_horoscopes, GetCharacterListIndex(), slot, kHoroscopeSlots);
}

void CharacterModeHoroscopeLayer::ReloadSlotData() {
    // Draws nothing. The slots keep the data objects they already have until UpdateModeContent
    // gives them the new ones.
    m_horoscopes = CharacterSlots::horoscopeAdapters(playerState());
}

void CharacterModeHoroscopeLayer::UpdateModeContent() {
    UpdateModeContent_Horoscope();
    UpdateModeContent_Name();
}

void CharacterModeHoroscopeLayer::UpdateModeContent_HoroscopeItem(int index) {
    SlotNode* slot = GetHoroscopeSlotNode(index);
    HoroscopeNormalAdapter* horoscope = GetHoroscopeDataItem(index);
    // Without a slot or an adapter for the character shown, the slot is left as it is.
    if (!slot || !horoscope)
        return;
    if (horoscope->isOpened())
        slot->UnLock(false);
    else
        slot->Lock();
    if (DataNode* item = slot->GetBindedDataNode()) {
        item->SetDataObject(Ptr<HoroscopeNormalAdapter>(horoscope));
        item->Update_UI(m_horoscopeDefine);
    }
}

void CharacterModeHoroscopeLayer::UpdateModeContent_Horoscope() {
    for (int index = 0; index < kHoroscopeSlots; ++index)
        UpdateModeContent_HoroscopeItem(index);
}

void CharacterModeHoroscopeLayer::UpdateModeContent_Name() {
    const int slot = GetCharacterSlot();
    // With no character shown, the title and the id stay unchanged.
    if (slot < 0)
        return;
    const SCharacterAttrib& shown = playerState().characterAttrib(slot);
    const bool isPlayer = slot == kPlayerSlot;
    // The player is marked by id 0, a pet by its own database id.
    SetDBID(isPlayer ? 0 : shown.dbId);
    int total = 0;
    for (int index = 0; index < kHoroscopeSlots; ++index)
        if (const HoroscopeAdapter* horoscope = openHoroscope(index))
            total += horoscope->getValue();
    // The word also follows numbers elsewhere, so it may begin with a space.
    const std::string word = withoutLeadingSpaces(text("Cmn_XianJue"_key));
    const std::string name = isPlayer ? playerState().getMainPlayerNickName() : shown.name;
    m_name->ChangeTextColor(isPlayer ? ui::kOrange : GameCharacterPet::get_quality_color(shown.libId));
    // The text must be set before the scale, which is worked out from its new width. With 200
    // points of room, a name 250 wide gets 0.8 and one 150 wide stays at 1; the lower limit of 1
    // on the width avoids dividing by zero.
    m_name->ChangeText(format("%s(%s)", name, labelled(word.empty() ? "XianJue" : word, total)));
    // A long pet's name is made smaller rather than run over the ornaments.
    m_name->setScale(std::min(1.f, m_nameRoom / std::max(m_name->contentSize().width, 1.f)));
}

void CharacterModeHoroscopeLayer::SwitchSlotHighlight(bool on, int index) {
    if (SlotNode* slot = GetHoroscopeSlotNode(index))
        slot->SwitchHighLight(on);
}

// The one test for a horoscope in use: null for an index out of range, a locked slot or one
// without data. The total, the type check and the search for an empty slot all rest on it.
const HoroscopeAdapter* CharacterModeHoroscopeLayer::openHoroscope(int index) const {
    const SlotNode* slot = GetHoroscopeSlotNode(index);
    const DataNode* item = slot && !slot->IsLocked() ? slot->GetBindedDataNode() : nullptr;
    const auto* horoscope = item ? item->GetDataObjectAs<HoroscopeAdapter>() : nullptr;
    return horoscope && horoscope->isAnyDataAvailable() ? horoscope : nullptr;
}

// Compares buffer types, not ids, so two different horoscopes of one type count as the same. A
// null or empty horoscope matches nothing.
bool CharacterModeHoroscopeLayer::IsEquipedHoroscopeSameType(const HoroscopeAdapter* horoscope) const {
    if (!horoscope || !horoscope->isAnyDataAvailable())
        return false;
    for (int index = 0; index < kHoroscopeSlots; ++index)
        if (const HoroscopeAdapter* worn = openHoroscope(index);
            worn && worn->getBufferType() == horoscope->getBufferType())
            return true;
    return false;
}

SlotNode* CharacterModeHoroscopeLayer::CheckCollideHoroscopeSlotNode(const Node& node) const {
    // A node that is off the panel is turned away before any slot is tested.
    if (!IsCollidedWithMe(node))
        return nullptr;
    SlotNode* last = nullptr;
    for (int index = 0; index < kHoroscopeSlots; ++index) {
        SlotNode* slot = GetHoroscopeSlotNode(index);
        const bool over = !slot->IsLocked() && slot->IsCollidedWithMe(node);
        // Sets the light on each slot in turn, so slots that the node has left go dark. A node
        // over slots 2 and 3 lights both, and 3 is returned as the last; locked slots are not lit.
        slot->SwitchHighLight(over);
        if (over)
            last = slot;
    }
    return last;
}

SlotNode* CharacterModeHoroscopeLayer::GetFirstEmptyAndUnlockedSlot() const {
    // Goes by slot number, so the top of the ring is filled first. Null means that each slot is
    // locked or taken.
    for (int index = 0; index < kHoroscopeSlots; ++index)
        if (SlotNode* slot = GetHoroscopeSlotNode(index); !slot->IsLocked() && !openHoroscope(index))
            return slot;
    return nullptr;
}

// Slot touches.

void CharacterModeHoroscopeLayer::SlotNode_TouchBegin(SlotNode& slot, const Touch& touch) {
    playerState().idle.noteInput();
    // True from the listener means that it has dealt with the touch, and the default below is
    // skipped. The other touch handlers follow the same rule.
    if (m_horoscopeListener &&
        m_horoscopeListener->CharacterModeNormal_SlotNode_Horoscope_TouchBegin(*this, slot, touch))
        return;
    // A locked slot tells the level that opens it; with level 30 and the words given here the
    // toast reads "Reach Lv 30 will be unlocked".
    if (slot.IsLocked()) {
        const std::string start = text("XianJue_EquipSlotLockTipStart"_key, "Reach Lv ");
        const std::string end = text("XianJue_EquipSlotLockTipEnd"_key, " will be unlocked");
        const int level = HoroscopeAdapter::get_unlock_equip_slot_level(slot.GetSlotIndex());
        globalUi().showSimpleTextToast(format("%s%d%s", start, level, end), kRed);
        return;
    }
    DataNode* item = slot.GetBindedDataNode();
    if (!openHoroscope(slot.GetSlotIndex()) || !item)
        return;
    ShowSlotDetails(slot, *item, HoroscopeDataNodeFactory::createHoroscopeDefaultDetailDefine(nullptr));
}

void CharacterModeHoroscopeLayer::SlotNode_TouchDouble(SlotNode& slot, const Touch& touch) {
    // The slot is reset unless the listener took the touch, so a listener that returns true must
    // put the item back itself.
    if (!m_horoscopeListener ||
        !m_horoscopeListener->CharacterModeNormal_SlotNode_Horoscope_TouchDouble(*this, slot, touch))
        ResetSlot(slot);
}

void CharacterModeHoroscopeLayer::SlotNode_TouchMoved(SlotNode& slot, const Touch& touch) {
    if (m_horoscopeListener &&
        m_horoscopeListener->CharacterModeNormal_SlotNode_Horoscope_TouchMoved(*this, slot, touch))
        return;
    // Without a listener the item still follows the finger, and the end of the touch brings it
    // back.
    DragSlotItem(slot, touch);
}

void CharacterModeHoroscopeLayer::SlotNode_TouchEnded(SlotNode& slot, const Touch& touch) {
    if (!m_horoscopeListener ||
        !m_horoscopeListener->CharacterModeNormal_SlotNode_Horoscope_TouchEnded(*this, slot, touch))
        ResetSlot(slot);
}

void CharacterModeHoroscopeLayer::SlotNode_TouchCancelled(SlotNode& slot, const Touch& touch) {
    // Treated like the end of a touch, so an interrupted drag does not leave the item away from
    // its slot when nobody takes it.
    if (!m_horoscopeListener ||
        !m_horoscopeListener->CharacterModeNormal_SlotNode_Horoscope_TouchCancelled(*this, slot, touch))
        ResetSlot(slot);
}

} // namespace game
