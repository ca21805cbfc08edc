/*
 * Shows one page of grids at a time in twelve slot nodes that are built once and reused for each
 * page. SwitchBag sets the page, RefreshBag locks or opens the slots and binds new item nodes from
 * the subclass's data, and the update notification repeats that redraw without leaving the page.
 * Slot touches go to the listener first; what it declines gets the default handling, which shows
 * details, drags the item along and at the end returns it to its slot. Highlights and z order
 * changed during a touch are restored when it ends.
 */
#include "screens/items/bag/PropsBagLayer.h"

#include "app/Notify.h"
#include "data/adapters/PropsKinds.h"
#include "engine/widgets/Menu.h"
#include "screens/items/nodes/PropsDataNode.h"
#include "ui/Builders.h"
#include "ui/dialogs/DialogUtil.h"
#include "ui/images/ImageResource.h"
#include "ui/widgets/DataNode.h"
#include "ui/widgets/UIUtil.h"

namespace game {

namespace {

/// Both the tag and the z order.
enum Child { kBackground = 1, kCountBackground, kCount, kPageMenu, kSlotContainer };

constexpr float kSlotSide = 78, kColumnGap = 15, kRowGap = 7, kColumns = 3;
constexpr float kMenuMargin = 2, kButtonGap = 5, kCountDrop = 20;
constexpr Size kCountBackgroundSize{52, 27}, kBorders{3, 3};
/// The page buttons' width, should they be missing.
constexpr float kMenuWidthWithoutButtons = 62;
constexpr int kCountFontSize = 18;
constexpr Size kDialogSize{400, 200};

const PropsAdapter* propsOf(const DataNode& item) {
    return item.GetDataObjectAs<const PropsAdapter>();
}

// A bound item node does not prove that the grid holds something, so its data is asked as well.
bool holdsItem(const DataNode& item) {
    const PropsAdapter* props = propsOf(item);
    return props && props->isAnyDataAvailable();
}

} // namespace

PropsBagLayer::PropsBagLayer(BagMode mode, int touchPriority, Size size) : m_mode(mode) {
    takeTouches(touchPriority, Claims::Own);
    setContentSize(size);
    initUI(size);
    // initUI must come first: the slots are laid out from the width that it gives the page menu.
    initBag(m_pageMenu->contentSize().width);
    listenOnStage(notify::kFlushBagItems, [this] { notify_update_bag(); });
}

void PropsBagLayer::initUI(Size size) {
    m_pageMenu = addChild(make<Menu>(touchPriority() - 1), kPageMenu, kPageMenu);
    float widest = 0, height = 0;
    for (int page = 0; page < kPageCount; ++page) {
        // The order of the two sprites matters: SetBagMenuEnable selects index 0 for normal and 1
        // for chosen.
        auto button =
            make<MenuToggle>(std::vector{make<MenuItem>(ui::sprite("props_bag_switch_normal.png"), nullptr),
                                         make<MenuItem>(ui::sprite("props_bag_switch_selected.png"), nullptr)},
                             [this, page] { SwitchBag(page); });
        widest = std::max(widest, button->contentSize().width);
        height += button->contentSize().height;
        m_pageButtons[page] = m_pageMenu->addChild(std::move(button), page, page);
    }
    m_pageMenu->setContentSize({widest, height});
    m_pageMenu->setPosition({size.width / 2 - widest / 2 - kMenuMargin, 0});
    m_pageMenu->alignItemsVertically(kButtonGap);

    // Leaves a strip for the page buttons on the right. A panel 372 wide with buttons of 62 gets a
    // background of 310 centred at -31, which runs from -186 to 124.
    place(ui::background(11, {size.width - widest, size.height}), {-widest / 2, 0}, kBackground, kBackground);
    const float countY = size.height / 2 - kCountDrop;
    place(ui::anchored(ui::nineSlice("props_bag_num_bg.png", kBorders, kCountBackgroundSize), anchor::kLeft),
          {size.width / 2 - widest - kMenuMargin, countY}, kCountBackground, kCountBackground);
    m_count = place(ui::anchored(ui::caption("", kCountFontSize, ui::kInk), anchor::kLeft),
                    {size.width / 2 - widest + kMenuMargin, countY}, kCount, kCount);
}

void PropsBagLayer::initBag(float menuWidth) {
    if (menuWidth <= 0)
        menuWidth = kMenuWidthWithoutButtons;
    const auto container = addChild(make<Node>(), kSlotContainer, kSlotContainer);
    // Centres the grid on the background, not on the panel. With a menu width of 62 the columns
    // lie at -124, -31 and 62, and the four rows at 127.5, 42.5, -42.5 and -127.5.
    const Vec2 first(-(kSlotSide + kColumnGap) - menuWidth / 2, (kSlotSide + kRowGap) * 1.5f);
    for (int position = 0; position < kSlotsPerPage; ++position) {
        // Whole-number division is intended: position 7 gives column 1, row 2.
        const Vec2 cell(position % static_cast<int>(kColumns), position / static_cast<int>(kColumns));
        auto slot = container->place(ImageResource::createNormalSlot(*this, touchPriority() - 3),
                                     first + Vec2(cell.x * (kSlotSide + kColumnGap), -cell.y * (kSlotSide + kRowGap)),
                                     position, position);
        slot->SetSlotType(0);
        // Right for page 0 only; RefreshBag replaces it with the grid's index on the page shown.
        slot->SetSlotIndex(position);
        slot->Lock(ui::sprite("main_slot_0_lock.png"));
        m_slots[position] = std::move(slot);
    }
}

void PropsBagLayer::onEnterTransitionFinished() {
    // The first draw waits until here because it calls the data source methods, which are pure
    // virtual in this class and cannot be called from its constructor.
    SwitchBag(0);
    UpdateBagCount();
}

bool PropsBagLayer::onTouchBegan(const Touch& touch) {
    return isShown() && IsTouchMe(touch);
}

bool PropsBagLayer::IsCollidedWithMe(const Node& node) const {
    return UIUtil::isNodeInNode(node, *this);
}

bool PropsBagLayer::IsTouchMe(const Touch& touch) const {
    return UIUtil::getNodeRectInWorld(*this).contains(touch.location);
}

SlotNode* PropsBagLayer::CheckCollidSlotNode(const Node* node) {
    if (!node || !IsCollidedWithMe(*node))
        return nullptr;
    SlotNode* under = nullptr;
    for (const auto& slot : m_slots) {
        if (slot->IsLocked())
            continue;
        const bool over = slot->IsCollidedWithMe(*node);
        slot->SwitchHighLight(over);
        if (over)
            under = slot.get();
    }
    return under;
}

void PropsBagLayer::SetBagMenuEnable(int page, bool enabled) {
    if (page < 0 || page >= kPageCount)
        return;
    m_pageButtons[page]->setSelectedIndex(enabled ? 0 : 1);
    m_pageButtons[page]->setEnabled(enabled);
}

SlotNode* PropsBagLayer::GetBagSlotNodeByIndex(int position) const {
    return position >= 0 && position < kSlotsPerPage ? m_slots[position].get() : nullptr;
}

SlotNode* PropsBagLayer::GetFirstLockedSlotNodeInCurrentPage() const {
    const auto locked = std::ranges::find_if(m_slots, [](const auto& slot) { return slot->IsLocked(); });
    return locked == m_slots.end() ? nullptr : locked->get();
}

SlotNode* PropsBagLayer::GetFirstSlotNodeOfGemStoneCanComposeInCurrentPage() const {
    const auto composable = std::ranges::find_if(m_slots, [](const auto& slot) {
        const DataNode* item = slot->GetBindedDataNode();
        // The cast gives null for props of another kind, which rules them out before the gem is
        // asked anything.
        const auto* gem = item ? dynamic_cast<const PropsGemStoneMosaicAdapter*>(propsOf(*item)) : nullptr;
        return !slot->IsLocked() && gem && gem->isAnyDataAvailable() && gem->isCanCompose();
    });
    return composable == m_slots.end() ? nullptr : composable->get();
}

void PropsBagLayer::SwitchBag(int page) {
    // Must be set before RefreshBag, which computes the grid indexes from it. The data source is
    // handed just a position and has to take the page from GetPageIndex.
    m_page = page >= 0 && page < kPageCount ? page : 0;
    RefreshBag();
    UpdateAllBagMenuState();
}

void PropsBagLayer::RefreshBag() {
    const int unlocked = PropsBagDataSource_UnlockCount();
    for (int position = 0; position < kSlotsPerPage; ++position) {
        SlotNode& slot = *m_slots[position];
        // Position 5 on page 2 is grid 29, which is open once at least 30 grids are unlocked.
        const int index = m_page * kSlotsPerPage + position;
        // The old item goes first, so a position for which the source now gives null ends up
        // without a node.
        slot.UnBindDataNode();
        slot.SetSlotIndex(index);
        slot.SwitchHighLight(false);
        if (index < unlocked)
            slot.UnLock(false);
        else
            slot.Lock();

        const Ptr<PropsAdapter> props = PropsBagDataSource_ItemData(position);
        if (!props)
            continue;
        const auto item = PropsDataNodeFactory::createPropsDataNode(props);
        slot.BindDataNode(item);
        item->SetDataIndex(index);
        item->SetDataObject(props);
        item->Update_UI({.showFlags = kItemParts, .updateFlags = kItemParts});
    }
    // Called after the loop, so the host finds the slots of the page complete.
    if (m_listener)
        m_listener->PropsBagListener_SwitchBag(*this, m_page);
}

void PropsBagLayer::UpdateAllBagMenuState() {
    for (int page = 0; page < kPageCount; ++page)
        SetBagMenuEnable(page, page != m_page);
}

void PropsBagLayer::UpdateBagCount() {
    m_count->ChangeText(format("%d/%d", PropsBagDataSource_UnlockCount(), kGridCount));
}

void PropsBagLayer::SetLockedSlotNodeHighlight(int index, bool on) {
    // Slot indexes count over all pages, but just the twelve slots shown are looked at. With 15
    // grids open and 20 tapped on page 1, grids 15 to 20 light up.
    for (const auto& slot : m_slots)
        if (slot->IsLocked() && slot->GetSlotIndex() <= index)
            slot->SwitchHighLight(on);
}

void PropsBagLayer::SetAllSlotNodeHighlight(bool on) {
    for (const auto& slot : m_slots)
        slot->SwitchHighLight(on);
}

void PropsBagLayer::notify_update_bag() {
    RefreshBag();
    UpdateBagCount();
}

void PropsBagLayer::SlotNode_TouchBegin(SlotNode& slot, const Touch& touch) {
    if (offered(&PropsBagListener::PropsBagListener_SlotNode_TouchBegin, slot, touch))
        return;
    DataNode* item = slot.GetBindedDataNode();
    if (!item || !holdsItem(*item))
        return;
    slot.SwitchHighLight(true);
    // Lifts the slot above its siblings, so that its item is drawn over them while it is dragged.
    // settleTouchedSlot and the double tap lower it again.
    slot.ResetZorderToTopInParent();
    item->SetDataDetailDefine(PropsDataNodeFactory::createPropsDefaultDetailDefine(nullptr));
    item->ShowDetailInfor();
}

void PropsBagLayer::SlotNode_TouchDouble(SlotNode& slot, const Touch& touch) {
    if (offered(&PropsBagListener::PropsBagListener_SlotNode_TouchDouble, slot, touch))
        return;
    DataNode* item = slot.GetBindedDataNode();
    if (!item || !propsOf(*item))
        return;
    slot.SwitchHighLight(false);
    slot.ResetDataNodeToOriginPosition();
    slot.ResetZorderToBottomInParent();
    item->CloseDetailInfor();
}

void PropsBagLayer::SlotNode_TouchMoved(SlotNode& slot, const Touch& touch) {
    if (offered(&PropsBagListener::PropsBagListener_SlotNode_TouchMoved, slot, touch))
        return;
    DataNode* item = slot.GetBindedDataNode();
    if (!item)
        return;
    // Done before the test for content: a drag ends the popup and the light even when there is
    // nothing to move.
    slot.SwitchHighLight(false);
    item->CloseDetailInfor();
    if (!holdsItem(*item))
        return;
    slot.MoveDataNodeByTouch(touch);
    // Runs after the move, so the lights follow the item's new place. The slot that it came from
    // lights up too while the item still lies over it.
    for (const auto& other : m_slots)
        other->SwitchHighLight(!other->IsLocked() && other->IsCollidedWithMe(*item));
}

void PropsBagLayer::SlotNode_TouchEnded(SlotNode& slot, const Touch& touch) {
    if (!offered(&PropsBagListener::PropsBagListener_SlotNode_TouchEnded, slot, touch))
        putBack(slot);
}

void PropsBagLayer::SlotNode_TouchCancelled(SlotNode& slot, const Touch& touch) {
    if (!offered(&PropsBagListener::PropsBagListener_SlotNode_TouchCancelled, slot, touch))
        putBack(slot);
}

bool PropsBagLayer::offered(ListenerTouch touch, SlotNode& slot, const Touch& where) {
    // Without a host this is false, and the panel's own handling runs.
    return m_listener && (m_listener->*touch)(*this, slot, where);
}

void PropsBagLayer::putBack(SlotNode& slot) {
    if (DataNode* item = settleTouchedSlot(slot)) {
        // Called for the lights that it puts out; the slot found is not used. It has to run before
        // the item returns, as it judges by where the item was let go.
        dropTargetOf(*item);
        slot.ResetDataNodeToOriginPosition();
    }
}

DataNode* PropsBagLayer::settleTouchedSlot(SlotNode& slot) {
    // Light and z order are reset before the null test, so a slot without an item node is restored
    // too.
    slot.SwitchHighLight(false);
    slot.ResetZorderToBottomInParent();
    DataNode* item = slot.GetBindedDataNode();
    if (!item || !propsOf(*item))
        return nullptr;
    item->CloseDetailInfor();
    return item;
}

SlotNode* PropsBagLayer::dropTargetOf(const Node& item) const {
    for (const auto& slot : m_slots) {
        slot->SwitchHighLight(false);
        if (!slot->IsLocked() && slot->IsCollidedWithMe(item))
            return slot.get();
    }
    return nullptr;
}

bool PropsBagLayer::showDialog_UnlockBag(int tappedIndex, int gold, std::function<void(int)> confirmed) {
    // The price stands between the two texts, so the question cannot be put together when either
    // is empty.
    const std::string cost = text("Cmn_WillCost"_key), grids = text("Cmn_OpenBagByGold"_key);
    if (cost.empty() || grids.empty())
        return false;
    const auto answer = [this, tappedIndex, confirmed = std::move(confirmed)](DialogLayer&, DialogButton button) {
        // The light goes off for either answer, and before the callback, which may change which
        // grids are locked: the call reaches just those still locked.
        SetLockedSlotNodeHighlight(tappedIndex, false);
        if (button == DialogButton::Ok)
            confirmed(tappedIndex);
        return DialogReply::Close;
    };
    const auto dialog =
        DialogUtil::ShowDialogOKCancel(kUnlockDialog, cost + std::to_string(gold) + grids, *this, answer, kDialogSize);
    if (!dialog)
        return false;
    // Lit only once the dialog exists. Were it done earlier, a dialog that failed to open would
    // leave the grids lit, with no answer to put them out.
    SetLockedSlotNodeHighlight(tappedIndex, true);
    return true;
}

} // namespace game
