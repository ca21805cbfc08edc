/*
 * Creates horoscope slots, draws grid data into them and handles their light, order and popup for
 * touches. A slot from create is locked and has no data of its own; draw then binds a fresh node
 * holding an adapter. The other helpers reach the horoscope through that node, so draw has to come
 * first for them to find one.
 */
#include "screens/character/horoscope/HoroscopeSlots.h"

#include "screens/items/nodes/HoroscopeDataNode.h"
#include "ui/Builders.h"
#include "ui/GlobalUIController.h"
#include "ui/images/ImageResource.h"

namespace game::HoroscopeSlots {

/// The slot's picture is the character panel's, which is larger.
constexpr float kSlotSide = 63;

Ptr<SlotNode> create(int grid, SlotNodeListener& listener, int touchPriority) {
    auto slot = make<SlotNode>();
    slot->SetSlotIconNode(ui::sprite("horoscope_slot_icon.png"));
    slot->Lock(ui::sprite("horoscope_feng.png"));
    slot->SetHighLightNode(ImageResource::createNormalSlotHighlightIcon());
    slot->SwitchHighLight(false);
    slot->SetSlotNodeListener(&listener);
    slot->SetTouchPrioritySwallow(touchPriority, true);
    slot->SetSlotType(0);
    slot->SetSlotIndex(grid);
    // The whole slot is scaled by its picture's width: a picture 90 wide would give 63 / 90 = 0.7.
    slot->setScale(kSlotSide / slot->GetSlotIconNode()->contentSize().width);
    return slot;
}

void draw(SlotNode& slot, const HoroscopeGridRef& grid, const DataNodeUpdateDefine& define) {
    slot.UnBindDataNode();
    // A null grid still gets an adapter, made for kNoId, so empty and filled grids take the same
    // path below.
    const auto horoscope = HoroscopeAdapterFactory::createHoroscopeAdapterById(grid ? grid->itemId : kNoId);
    horoscope->setDataInfor(grid);
    horoscope->setBelongID(0);
    if (horoscope->isOpened())
        slot.UnLock(false);
    else
        slot.Lock();
    auto item = HoroscopeDataNodeFactory::createHoroscopeDataNode(horoscope);
    slot.BindDataNode(item);
    item->SetDataObject(horoscope);
    item->Update_UI(define);
}

void showDetails(SlotNode& slot) {
    DataNode* item = slot.GetBindedDataNode();
    if (!item || !holdsHoroscope(slot))
        return;
    slot.SwitchHighLight(true);
    slot.ResetZorderToTopInParent();
    item->SetDataDetailDefine(HoroscopeDataNodeFactory::createHoroscopeDefaultDetailDefine());
    item->ShowDetailInfor();
}

void settle(SlotNode& slot) {
    // Undoes showDetails and any drag, but leaves the node and its data bound, so the slot can
    // still be read afterwards.
    slot.SwitchHighLight(false);
    slot.ResetDataNodeToOriginPosition();
    slot.ResetZorderToBottomInParent();
    if (DataNode* item = slot.GetBindedDataNode())
        item->CloseDetailInfor();
}

const HoroscopeAdapter* horoscopeIn(const SlotNode& slot) {
    const DataNode* item = slot.GetBindedDataNode();
    return item ? item->GetDataObjectAs<HoroscopeAdapter>() : nullptr;
}

// A bound node is not enough, as draw binds one for an empty grid too; the adapter must also have
// data.
bool holdsHoroscope(const SlotNode& slot) {
    const HoroscopeAdapter* horoscope = horoscopeIn(slot);
    return horoscope && horoscope->isAnyDataAvailable();
}

void refuse(TextKey key) {
    globalUi().showSimpleTextToastByConfigTxt(key, kRed);
}

} // namespace game::HoroscopeSlots
