/*
 * Turns touches on the bag and warehouse grids into server requests and draws the grids from the
 * two shared containers. The base class handles a released touch: it offers it to the listener,
 * then either opens the unlock dialog or asks for a move. The derived classes supply the
 * container, the costs and the requests. The containers are not changed here; a redraw follows a
 * notification. The bag panel also keeps a guide pointer on its first locked slot, updated after
 * each refresh.
 */
#include "screens/items/bag/PropsBagModes.h"

#include "app/Notify.h"
#include "data/adapters/PropsKinds.h"
#include "data/items/ItemBags.h"
#include "features/city/guide/GuideFunctionConfig.h"
#include "features/hub/NetHub.h"
#include "features/hub/ReplyObjects.h"
#include "protocol/community/BagMessages.h"
#include "ui/widgets/DataNode.h"
#include "ui/widgets/GuideMaker.h"

namespace game {

namespace {

constexpr int kSent = 0;

PropsBag& bag() {
    return PropsBag::sharedPropsBag();
}

Warehouse& warehouse() {
    return Warehouse::sharedWarehouse();
}

} // namespace

// Both.

Ptr<PropsAdapter> PropsBagModeStore::PropsBagDataSource_ItemData(int position) const {
    // Pages count from 0, so the index is the grid's place in the whole container, not on the
    // page. It becomes the adapter's server index.
    const int index = GetPageIndex() * kSlotsPerPage + position;
    ItemGridRef grid = gridAt(index);
    if (!grid)
        return nullptr;
    auto props = PropsAdapterFactory::createPropsAdapterById(grid->itemId);
    props->setServerIndex(index);
    props->setDataInfor(std::move(grid));
    return props;
}

// The order of the checks matters: a listener that takes the touch ends it here, and a locked slot
// opens the dialog before any drop target is looked up.
void PropsBagModeStore::SlotNode_TouchEnded(SlotNode& slot, const Touch& touch) {
    if (offered(&PropsBagListener::PropsBagListener_SlotNode_TouchEnded, slot, touch))
        return;
    DataNode* item = settleTouchedSlot(slot);
    if (!item)
        return;
    if (slot.IsLocked()) {
        offerUnlock(slot);
        return;
    }
    SlotNode* target = dropTargetOf(*item);
    // An item released over its own slot, or over none, sends no request and just goes back.
    if (target && target != &slot)
        moveItem(slot, *target);
    // Runs after a sent move too. The item is hidden by then, so it returns unseen and is in its
    // own place if a refusal shows it again.
    slot.ResetDataNodeToOriginPosition();
}

void PropsBagModeStore::offerUnlock(const SlotNode& slot) {
    // The dialog gets the cost now, but the request is made only when its callback runs, with the
    // index that the dialog hands back.
    showDialog_UnlockBag(slot.GetSlotIndex(), unlockCostGold(slot.GetSlotIndex()),
                         [this](int tappedIndex) { requestUnlock(tappedIndex); });
    lockedGridTapped();
}

void PropsBagModeStore::moveItem(SlotNode& from, SlotNode& to) {
    // A request that was not sent brings no reply to redraw the page, so both items must stay
    // visible.
    if (requestMove(from.GetSlotIndex(), to.GetSlotIndex()) != kSent)
        return;
    from.SetDataNodeVisible(false);
    to.SetDataNodeVisible(false);
}

void PropsBagModeStore::redrawOnRefusal(std::string_view notification) {
    // A success is passed over here, since the change itself is announced by other notifications,
    // for which each panel listens.
    listenOnStage(notification, [this](const MsgRspObject& reply) {
        if (!reply.succeeded())
            notify_update_bag();
    });
}

// The bag.

PropsBagModeBag::PropsBagModeBag(int touchPriority, Size size) : PropsBagModeStore(BagMode::Bag, touchPriority, size) {
    for (const notify::Name changed : {notify::kGardenItemInfoSingle, notify::kSetItemByIndex})
        listenOnStage(changed, [this] { notify_update_bag(); });
    redrawOnRefusal(notify::kStorageItemSortResult);
    for (const notify::Name worn : {notify::kCharacterEquipOn, notify::kCharacterEquipOff})
        listenOnStage(worn, [this] { RefreshBag(); });
}

void PropsBagModeBag::RefreshBag() {
    // The base redraws first, so that the guide then looks for its locked slot among the slots as
    // they now stand.
    PropsBagModeStore::RefreshBag();
    if (!GuideFunctionConfig::isGuidedFunctionOperateByID(GuidedOperation::UnlockBagGrids))
        updateUnlockGuide(false);
}

int PropsBagModeBag::PropsBagDataSource_UnlockCount() const {
    return bag().getUnlockCount();
}

int PropsBagModeBag::unlockCostGold(int tappedIndex) const {
    return bag().getUnlockBagCostGold(tappedIndex);
}

int PropsBagModeBag::requestMove(int from, int to) {
    return NetHub::ItemMove_OnRequest(from, to);
}

// The bag opens a number of grids, the first locked ones.
int PropsBagModeBag::requestUnlock(int tappedIndex) {
    // Counts the grids from the first locked one up to the tapped one: with 20 open, grids 0 to
    // 19, a tap on index 22 gives 22 - 20 + 1 = 3. The tapped grid must be a locked one, as an
    // index further down would make the count negative before the cast to unsigned.
    return NetHub::ItemGridFlag_OnRequest(static_cast<uint32_t>(tappedIndex - bag().getUnlockCount() + 1));
}

ItemGridRef PropsBagModeBag::gridAt(int index) const {
    return bag().getPropsDataByIndex(index);
}

// Called with false after a refresh and with true after a tap on a locked grid. The tap alone
// retires the guide for good, whether or not the player goes on to buy.
void PropsBagModeBag::updateUnlockGuide(bool unlockTried) {
    PropsBagGuide* guide = GetPropsBagGuide();
    if (!guide)
        return;
    // The old pointer goes first on every path, so repeated refreshes do not pile up pointers, and
    // one is gone once the bag has room again.
    guide->PropsBagGuide_RemoveItem(*this, PropsBagGuide::kUnlockGridPointer);
    if (unlockTried) {
        GuideFunctionConfig::saveGuideFunctionOperateConfigByID(GuidedOperation::UnlockBagGrids, true);
        return;
    }
    if (!bag().isBagFull())
        return;
    const int tag = guide->PropsBagGuide_GetItemTag(*this, PropsBagGuide::kUnlockGridPointer);
    Node* container = guide->PropsBagGuide_GetItemContainerNode(*this, PropsBagGuide::kUnlockGridPointer);
    const SlotNode* locked = GetFirstLockedSlotNodeInCurrentPage();
    // The current page may have no locked slot; then no pointer is made until a refresh finds one.
    if (container && locked)
        GuideMaker::MakeGuideByTargetNode(*container, *locked, tag, {.pointer = GuidePointer::TouchRight});
}

// The warehouse.

PropsBagModeWarehouse::PropsBagModeWarehouse(int touchPriority, Size size)
    : PropsBagModeStore(BagMode::Warehouse, touchPriority, size) {
    redrawOnRefusal(notify::kStorageItemSortResult);
    listenOnStage(notify::kFlushWarehouseItems, [this] { notify_update_bag(); });
}

int PropsBagModeWarehouse::PropsBagDataSource_UnlockCount() const {
    return warehouse().getUnlockCount();
}

int PropsBagModeWarehouse::unlockCostGold(int tappedIndex) const {
    return warehouse().getUnlockWarehouseCostGold(tappedIndex);
}

int PropsBagModeWarehouse::requestMove(int from, int to) {
    return NetHub::PropsMoveToWarehouseOrBag_OnRequest(protocol::WarehouseOp::Move, from, to);
}

// The warehouse names the grid tapped, and the server opens every one up to it.
int PropsBagModeWarehouse::requestUnlock(int tappedIndex) {
    return NetHub::Warehouse_Unlock_Request(tappedIndex);
}

ItemGridRef PropsBagModeWarehouse::gridAt(int index) const {
    return warehouse().getDataByIndex(index);
}

void PropsBagModeWarehouse::SlotNode_TouchCancelled(SlotNode& slot, const Touch& touch) {
    PropsBagModeStore::SlotNode_TouchCancelled(slot, touch);
    // A cancelled touch gets no drop, so the highlights are taken off here.
    SetAllSlotNodeHighlight(false);
}

} // namespace game
