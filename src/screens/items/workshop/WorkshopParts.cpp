/*
 * Holds the pieces that workshop panels are built from: frame, totem, slots, buttons, balance
 * texts and property rows, along with the shared reaction to a touch on a slot. The functions keep
 * no state of their own and work on the node they are given. showDetails and putBack belong
 * together: the first highlights a slot and opens its popup, the second undoes both.
 */
#include "screens/items/workshop/WorkshopParts.h"

#include "app/text/Format.h"
#include "app/util/MathUtil.h"
#include "data/adapters/PropsAdapter.h"
#include "screens/items/nodes/PropsDataNode.h"
#include "ui/Builders.h"
#include "ui/images/ImageResource.h"
#include "ui/widgets/DataNode.h"

namespace game::WorkshopParts {
namespace {

Ptr<TextViewFT> rowLabel(const RowText& words) {
    return ui::caption(words.words, kFontSize, words.color);
}

} // namespace

// Takes the z-orders 0 and 1, so a panel's own content has to go at 2 or higher to lie above the
// frame.
void addFrame(Node& panel, Size size) {
    panel.addChild(ui::background(11, size), 0, 0);
    panel.addChild(ui::background(13, {size.width - 6, size.height - 6}), 1, 1);
}

void addTotem(Node& panel, Vec2 centre) {
    constexpr float kTotemWidth = 146;
    const auto totem = panel.place(ui::sprite("equip_totem.png"), centre, 2, 2);
    // Scales to a fixed width whatever the image's size: one 292 wide gets 0.5. The lower bound of
    // 1 avoids a division by zero for an image without width.
    totem->setScale(kTotemWidth / std::max(totem->contentSize().width, 1.f));
}

Ptr<SlotNode> makeSlot(SlotNodeListener& listener, int touchPriority, int type, int index) {
    auto slot = ImageResource::createNormalSlot(listener, touchPriority);
    slot->SetSlotType(type);
    slot->SetSlotIndex(index);
    slot->UnLock(true);
    return slot;
}

// Null when nothing is bound, when the bound object is not a PropsAdapter, or when the adapter
// holds no data, so callers need only one test.
PropsAdapter* itemIn(const SlotNode& slot) {
    const DataNode* item = slot.GetBindedDataNode();
    auto* adapter = item ? dynamic_cast<PropsAdapter*>(item->GetDataObject().get()) : nullptr;
    return adapter && adapter->isAnyDataAvailable() ? adapter : nullptr;
}

void showDetails(SlotNode& slot) {
    if (!itemIn(slot))
        return;
    slot.SwitchHighLight(true);
    DataNode& item = *slot.GetBindedDataNode();
    // The detail layout has to be set before the popup is opened on the next line.
    item.SetDataDetailDefine(PropsDataNodeFactory::createPropsDefaultDetailDefine());
    item.ShowDetailInfor();
}

// Works on an empty slot too, since a touch can end on one that never opened a popup. With lower
// set, the slot also goes beneath its siblings.
void putBack(SlotNode& slot, bool lower) {
    slot.SwitchHighLight(false);
    slot.ResetDataNodeToOriginPosition();
    if (lower)
        slot.ResetZorderToBottomInParent();
    if (DataNode* item = slot.GetBindedDataNode())
        item->CloseDetailInfor();
}

Ptr<MenuItem> panelButton(std::string_view words, MenuItem::Callback callback) {
    constexpr float kMargin = 12;
    auto item = ui::standardButton(words, std::move(callback), kFontSize);
    if (TextViewFT* caption = ui::captionOf(*item)) {
        const float room = item->contentSize().width - kMargin;
        // Captions are only ever shrunk. On a button 100 wide the room is 88, so a caption of 110
        // is scaled to 0.8 and one of 80 is left alone.
        if (caption->contentSize().width > room)
            caption->setScale(room / caption->contentSize().width);
    }
    return item;
}

void writeText(TextViewFT& label, std::string_view words, bool blink) {
    if (blink)
        label.ChangeTextWithBlinkIfDiff(words, 0.6f, 2);
    else
        label.ChangeText(words);
}

std::string moneyText(uint32_t money) {
    return MathUtil::getNumWithSymbolWanLimit(money);
}

std::string goldText(uint32_t gold) {
    return format("%lu", gold);
}

void addPropertyRow(Node& container, Vec2 centre, RowText name, RowText value, RowShape shape) {
    constexpr float kGap = 6;
    const float half = shape.size.width / 2 - shape.inset;
    container.place(ui::nineSlice("equip_property_item_bg.png", {5, 5}, shape.size), centre);
    const auto right = container.place(ui::anchored(rowLabel(value), anchor::kRight), {centre.x + half, centre.y}, 1);
    const auto left = container.place(ui::anchored(rowLabel(name), anchor::kLeft), {centre.x - half, centre.y}, 1);
    // The value keeps its full size and the name gives way. With a half of 90 and a value 40 wide
    // the room is 180 - 40 - 6 = 134, so a name of 167.5 is scaled to 0.8. If the value leaves no
    // room, the name is not scaled, as a factor of zero or less would make it vanish or flip.
    const float room = 2 * half - right->contentSize().width - kGap;
    if (left->contentSize().width > room && room > 0)
        left->setScale(room / left->contentSize().width);
}

} // namespace game::WorkshopParts
