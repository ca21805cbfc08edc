/*
 * Builds a slot whose talisman node already has an adapter, so that the screens only need to set
 * the adapter's data and redraw.
 */
#include "screens/character/talisman/TalismanSlot.h"

#include "screens/items/nodes/TalismanDataNode.h"
#include "ui/Builders.h"
#include "ui/images/ImageResource.h"

namespace game {

Ptr<SlotNode> makeTalismanSlot(std::string_view icon, int type, int index, int touchPriority,
                               SlotNodeListener& listener) {
    auto slot = make<SlotNode>();
    slot->SetSlotIconNode(ui::sprite(icon));
    slot->SetHighLightNode(ImageResource::createNormalSlotHighlightIcon());
    slot->SwitchHighLight(false);
    slot->SetSlotNodeListener(&listener);
    slot->SetTouchPrioritySwallow(touchPriority, true);
    slot->SetSlotType(type);
    slot->SetSlotIndex(index);
    auto adapter = TalismanAdapter::create();
    // The index goes to both slot and adapter: the slot's names the grid in requests, and the
    // adapter's stays with the talisman's data for readers such as the detail panel.
    adapter->setIndex(index);
    auto item = TalismanDataNodeFactory::createTalismanDataNode(adapter);
    item->SetDataObject(adapter);
    slot->BindDataNode(item);
    return slot;
}

} // namespace game
