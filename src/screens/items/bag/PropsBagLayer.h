// The panel of 48 item grids, four pages of twelve, that the bag, the warehouse and the gem list are shown in.
#pragma once

#include "engine/scene/Layer.h"
#include "ui/widgets/DataNode.h"
#include "ui/widgets/SlotNode.h"

#include <array>

namespace engine {
class Menu;
class MenuToggle;
} // namespace engine

namespace game {

class PropsAdapter;
class PropsBagLayer;
class TextViewFT;

/// What the host of a bag panel hears. A touch that the host answers with true is its own: the panel does nothing more
/// with it. The host is an ancestor of the panel, or outlives it.
class PropsBagListener {
public:
    /// After every redraw of the page, also when the page stayed the same.
    virtual void PropsBagListener_SwitchBag(PropsBagLayer&, int /*page*/) {}
    virtual bool PropsBagListener_SlotNode_TouchBegin(PropsBagLayer&, SlotNode&, const Touch&) { return false; }
    virtual bool PropsBagListener_SlotNode_TouchDouble(PropsBagLayer&, SlotNode&, const Touch&) { return false; }
    virtual bool PropsBagListener_SlotNode_TouchMoved(PropsBagLayer&, SlotNode&, const Touch&) { return false; }
    virtual bool PropsBagListener_SlotNode_TouchEnded(PropsBagLayer&, SlotNode&, const Touch&) { return false; }
    virtual bool PropsBagListener_SlotNode_TouchCancelled(PropsBagLayer&, SlotNode&, const Touch&) { return false; }

protected:
    ~PropsBagListener() = default;
};

/// Where the host keeps the panel's tutorial marks, so that they draw above everything of the host.
class PropsBagGuide {
public:
    /// The marks that the panel asks for.
    enum Item { kUnlockGridPointer = 0 };

    /// Null when the host shows no marks now.
    virtual Node* PropsBagGuide_GetItemContainerNode(PropsBagLayer&, int item) = 0;
    virtual int PropsBagGuide_GetItemTag(PropsBagLayer&, int item) = 0;
    virtual void PropsBagGuide_RemoveItem(PropsBagLayer&, int item) = 0;

protected:
    ~PropsBagGuide() = default;
};

/// Drawn around its own origin: the host places it where its centre shall be. The slots' indexes are the grids' own,
/// page x 12 + position. Each appearance starts on page 0, and every redraw builds the item nodes afresh from the
/// mode's data, so the panel keeps no item of its own. Empty and locked grids hold a hidden item node too, which a tap
/// on a locked grid needs.
class PropsBagLayer : public Layer, protected SlotNodeListener {
public:
    enum class BagMode { None = -1, Bag = 0, Warehouse = 1, GemStoneMosaic = 2 };

    static constexpr int kPageCount = 4, kSlotsPerPage = 12;
    static constexpr int kGridCount = kPageCount * kSlotsPerPage;
    /// The redraw of a grid: its icon and its stack count.
    static constexpr uint32_t kItemParts = DataNodeUpdateDefine::kIcon | DataNodeUpdateDefine::kCount;

    void SetPropsBagListener(PropsBagListener* listener) { m_listener = listener; }
    void SetPropsBagGuide(PropsBagGuide* guide) { m_guide = guide; }
    PropsBagGuide* GetPropsBagGuide() const { return m_guide; }

    int GetPageIndex() const { return m_page; }
    bool IsMode_Warehouse() const { return m_mode == BagMode::Warehouse; }

    /// The node's position lies on the panel.
    bool IsCollidedWithMe(const Node& node) const;
    bool IsTouchMe(const Touch& touch) const;
    /// For a node dragged from elsewhere: lights exactly the open slots under it and gives the last of them. Over no
    /// part of the panel, or for null, it gives null and changes no light.
    SlotNode* CheckCollidSlotNode(const Node* node);

    /// A page whose button is disabled shows it chosen.
    void SetBagMenuEnable(int page, bool enabled);

    /// Position 0 to 11 of the page shown; null for any other.
    SlotNode* GetBagSlotNodeByIndex(int position) const;
    SlotNode* GetFirstLockedSlotNodeInCurrentPage() const;
    /// The first open slot of a mosaic gem of which there are enough to compose.
    SlotNode* GetFirstSlotNodeOfGemStoneCanComposeInCurrentPage() const;

    /// A page out of range shows page 0.
    void SwitchBag(int page);
    virtual void RefreshBag();
    void UpdateAllBagMenuState();
    void UpdateBagCount();
    /// The locked slots of the page up to that grid index.
    void SetLockedSlotNodeHighlight(int index, bool on);
    void SetAllSlotNodeHighlight(bool on);

protected:
    static constexpr int kUnlockDialog = -20000;

    PropsBagLayer(BagMode mode, int touchPriority, Size size);

    /// How many grids, from the first, are open: 0 to 48.
    virtual int PropsBagDataSource_UnlockCount() const = 0;
    /// What lies at a position of the page shown; null leaves the slot empty.
    virtual Ptr<PropsAdapter> PropsBagDataSource_ItemData(int position) const = 0;

    void SlotNode_TouchBegin(SlotNode& slot, const Touch& touch) override;
    void SlotNode_TouchDouble(SlotNode& slot, const Touch& touch) override;
    void SlotNode_TouchMoved(SlotNode& slot, const Touch& touch) override;
    void SlotNode_TouchEnded(SlotNode& slot, const Touch& touch) override;
    void SlotNode_TouchCancelled(SlotNode& slot, const Touch& touch) override;

    using ListenerTouch = bool (PropsBagListener::*)(PropsBagLayer&, SlotNode&, const Touch&);

    /// True when the host took the touch.
    bool offered(ListenerTouch touch, SlotNode& slot, const Touch& where);
    /// Ends a drag or a tap on the slot: light off, popup closed. Null when the slot holds no item node.
    DataNode* settleTouchedSlot(SlotNode& slot);
    /// The first open slot under the item node, switching off the light of each slot that it looks at before.
    SlotNode* dropTargetOf(const Node& item) const;
    /// Ends the touch and puts the item back in its slot, moving nothing.
    void putBack(SlotNode& slot);
    /// Asks whether to pay `gold` to open every grid up to the tapped one, and lights them while it asks. False when
    /// there is nothing to ask with.
    bool showDialog_UnlockBag(int tappedIndex, int gold, std::function<void(int tappedIndex)> confirmed);

    /// Redraws the page and the count.
    void notify_update_bag();

    void onEnterTransitionFinished() override;
    bool onTouchBegan(const Touch& touch) override;

private:
    void initUI(Size size);
    void initBag(float menuWidth);

    BagMode m_mode;
    int m_page = 0;
    PropsBagListener* m_listener = nullptr;
    PropsBagGuide* m_guide = nullptr;
    Ptr<TextViewFT> m_count;
    Ptr<Menu> m_pageMenu;
    std::array<Ptr<MenuToggle>, kPageCount> m_pageButtons;
    std::array<Ptr<SlotNode>, kSlotsPerPage> m_slots;
};

} // namespace game
