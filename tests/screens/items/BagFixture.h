// A logged-in client with the sample pack, an empty bag and warehouse of 21 open grids each, and a bag panel to touch.
#pragma once

#include "app/files/SheetHandle.h"
#include "data/items/ItemBags.h"
#include "engine/base/Missing.h"
#include "engine/widgets/Menu.h"
#include "screens/ScreenFixture.h"
#include "screens/items/bag/PropsBagLayer.h"
#include "ui/dialogs/DialogLayer.h"
#include "ui/text/Font.h"
#include "ui/widgets/DataNode.h"
#include "ui/widgets/UIUtil.h"

namespace game {

// Tests open one mode of the panel and touch it by position on the page, from 0 up to
// kSlotsPerPage, not by grid index; the two agree on page 0 alone.
class BagFixture : public ScreenFixture {
protected:
    static constexpr Size kSize{400, 350};

    BagFixture() {
        // Bag and warehouse are shared objects, so the unlock counts and every grid are set back
        // here, before a panel can read them.
        for (ItemStore* store : {static_cast<ItemStore*>(&bag), static_cast<ItemStore*>(&warehouse)})
            store->setUnlockCount(ItemStore::kUnlockedAtFirst);
        for (int index = 0; index < kItemGridCount; ++index) {
            bag.updatePropsDataByIndex(index, SCommunityEquipGridInfo{});
            warehouse.updateDataItemByIndex(index, SCommunityEquipGridInfo{});
        }
        scene();
    }

    template <class Mode>
    Ptr<Mode> open(Size size = kSize) {
        auto panel = scene().place(make<Mode>(-52, size), kDesignSize.centre());
        step();
        return panel;
    }

    static SCommunityEquipGridInfo grid(int itemId, uint32_t count = 1) { return {itemId, count, {}}; }

    static SlotNode& slotAt(const PropsBagLayer& panel, int position) { return *panel.GetBagSlotNodeByIndex(position); }
    static Vec2 centreOf(const PropsBagLayer& panel, int position) {
        return UIUtil::getNodePositionInWorld(slotAt(panel, position));
    }
    /// The item's picture is seen.
    static bool showsItem(const PropsBagLayer& panel, int position) {
        // True only if the slot has an item node that is visible and holds data. Thus an item
        // hidden while its move awaits the reply counts as not shown, though its node is still
        // there.
        const SlotNode& slot = slotAt(panel, position);
        const DataNode* item = slot.GetBindedDataNode();
        return item && item->isShown() && item->IsAnyDataAvailable();
    }
    // The label with tag 3 reads open grids over all grids, such as 21/48.
    static std::string countOf(const PropsBagLayer& panel) { return panel.childByTag<TextViewFT>(3)->GetText(); }
    static std::vector<int> litPositions(const PropsBagLayer& panel) {
        std::vector<int> lit;
        for (int position = 0; position < PropsBagLayer::kSlotsPerPage; ++position)
            if (slotAt(panel, position).GetHighLightNode()->isVisible())
                lit.push_back(position);
        return lit;
    }
    /// A pause after each, so that no two taps make a double one.
    void tapSlot(const PropsBagLayer& panel, int position) {
        tap(centreOf(panel, position));
        run(1);
    }
    // Runs on for a second after the drop, as tapSlot does, so the next touch starts afresh.
    void dragItem(const PropsBagLayer& panel, int from, Vec2 to) {
        drag(centreOf(panel, from), to);
        run(1);
    }

    // This question hangs on the panel itself, not on the global dialog layer. Null while none is
    // open.
    static DialogLayer* unlockDialog(const PropsBagLayer& panel) { return panel.childByTag<DialogLayer>(-20000); }
    // The dialog closes on the answer, so the reference must not be used once this returns.
    void answer(const DialogLayer& dialog, DialogButton button) {
        tap(dialog.GetMenu().childByTag(static_cast<int>(button))->worldBox().centre());
        run(1);
    }

    PropsBag& bag = PropsBag::sharedPropsBag();
    Warehouse& warehouse = Warehouse::sharedWarehouse();
    SheetHandle mainSheet{"texture/package/main.plist"}, groundsSheet{"base/texture/base_splice_bg.plist"};
};

} // namespace game
