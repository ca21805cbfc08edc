// The workshop's compose module: five gems of one kind make one of the next tier, as many times as the slider says.
#pragma once

#include "app/files/SheetHandle.h"
#include "engine/scene/Layer.h"
#include "ui/widgets/SlotNode.h"

namespace engine {
class MenuItem;
} // namespace engine

namespace game {

class EquipGemStoneComposeNode;
class PropsGemStoneAdapter;

/// What the workshop hears of the touches on the panel's two slots, before the panel's own handling. The host is an
/// ancestor of the panel.
class EquipGemStoneComposeNodeListener {
public:
    virtual void EquipGemStoneComposeNode_SlotNode_TouchBegin(EquipGemStoneComposeNode&, SlotNode&, const Touch&) {}
    virtual void EquipGemStoneComposeNode_SlotNode_TouchDouble(EquipGemStoneComposeNode&, SlotNode&, const Touch&) {}
    virtual void EquipGemStoneComposeNode_SlotNode_TouchMoved(EquipGemStoneComposeNode&, SlotNode&, const Touch&) {}
    virtual void EquipGemStoneComposeNode_SlotNode_TouchEnded(EquipGemStoneComposeNode&, SlotNode&, const Touch&) {}
    virtual void EquipGemStoneComposeNode_SlotNode_TouchCancelled(EquipGemStoneComposeNode&, SlotNode&, const Touch&) {}

protected:
    ~EquipGemStoneComposeNodeListener() = default;
};

/// Drawn around its own origin: the host places it by its centre. It claims every touch that reaches its priority,
/// so that nothing under it reacts. The stones of the warehouse count for the slider, but only the bag's are composed.
class EquipGemStoneComposeNode final : public Layer, private SlotNodeListener {
public:
    /// The children, by tag.
    enum Tag {
        kBackground = 0,
        kStoneBoard = 1,
        kPattern = 2,
        kMenu = 3,
        kStoneTitle = 6,
        kPreviewTitle = 7,
        kArrow = 8,
        kStoneProperty = 9,
        kResultProperty = 10,
        kStoneName = 11,
        kResultName = 12,
        kSuccess = 13,
        kTrack = 14,
        kThumb = 15,
        kCheckMark = 17,
        kPrice = 18,
        kStoneSlot = 19,
        kResultSlot = 20,
        kMaxedLevel = 21,
        /// Why the compose button is grey while the warehouse holds the stones that the bag lacks.
        kFromBag = 22,
    };
    /// The items of the menu.
    enum Item { kCompose = 0, kCheckBox = 16 };

    EquipGemStoneComposeNode(int touchPriority, Size size);

    void SetEquipGemStoneComposeNodeListener(EquipGemStoneComposeNodeListener* listener) { m_listener = listener; }
    int GetTouchPriority() const { return touchPriority(); }

    /// The node's position lies on the panel.
    bool IsCollidedWithMe(const Node& node) const;
    void SwitchStoneSlotHighlight(bool on);
    SlotNode& GetStoneSlotNode() const { return *m_stoneSlot; }

    /// A mosaic or a melting gem; anything else, or a gem without data, is ignored.
    void SetComposeStone(const Ptr<PropsGemStoneAdapter>& stone);
    /// Null while there is no stone.
    PropsGemStoneAdapter* GetCurrentGemStoneAdapter() const;

    int GetAmount() const { return m_amount; }
    int GetMaxAmount() const { return m_maxAmount; }

private:
    void initUI();
    void buildSlots();
    void buildMenu();

    void UpdateComposeStoneInfor();
    void UpdateComposeStoneInfor_Current();
    void UpdateComposeStoneInfor_Preview();
    void UpdateComposeStoneInfor_ComposeMenu();
    void CleanComposeStoneInfor();
    /// When the stones of the bag grid are used up, the panel empties.
    void AfterComposeStone();
    /// Empties the panel, with nothing left to compose.
    void emptyAll();
    void updateGold();
    void fillProperty(Tag container, const PropsGemStoneAdapter& gem, Color valueColor);

    void refreshPalyersAmount();
    void movePalyerAmountSlider(Vec2 point);
    void caculateDisplayPlayer(float x);

    void compose();
    void toggleGoldOption();
    void placeCheckMark();

    void onEnter() override;
    void onTouchMoved(const Touch& touch) override { followFinger(touch); }
    void onTouchEnded(const Touch& touch) override { followFinger(touch); }
    void followFinger(const Touch& touch);

    void SlotNode_TouchBegin(SlotNode& slot, const Touch& touch) override;
    void SlotNode_TouchDouble(SlotNode& slot, const Touch& touch) override;
    void SlotNode_TouchMoved(SlotNode& slot, const Touch& touch) override;
    void SlotNode_TouchEnded(SlotNode& slot, const Touch& touch) override;
    void SlotNode_TouchCancelled(SlotNode& slot, const Touch& touch) override;

    SheetHandle m_sheet{"texture/package/equip.plist"};
    EquipGemStoneComposeNodeListener* m_listener = nullptr;
    Ptr<SlotNode> m_stoneSlot, m_resultSlot;
    Ptr<MenuItem> m_composeItem, m_checkBox;
    Ptr<Sprite> m_thumb;
    Ptr<Node> m_amountLabel;
    Rect m_track;
    bool m_goldOption = false;
    int m_amount = 1;
    int m_maxAmount = 0;
};

} // namespace game
