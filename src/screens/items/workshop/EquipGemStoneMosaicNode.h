// The workshop's gem module: one worn piece with its four holes, in which holes are bought open and gems are set and
// taken out.
#pragma once

#include "app/files/SheetHandle.h"
#include "data/adapters/PropsEquipAdapter.h"
#include "ui/widgets/SlotNode.h"

namespace game {

class EquipGemStoneMosaicNode;
class PropsGemStoneMosaicAdapter;
class TextViewFT;

/// What the workshop hears of the touches on the panel's slots, before the panel's own handling. The host is an
/// ancestor of the panel.
class EquipGemStoneMosaicNodeListener {
public:
    virtual void EquipGemStoneMosaicNode_SlotNode_TouchBegin(EquipGemStoneMosaicNode&, SlotNode&, const Touch&) {}
    virtual void EquipGemStoneMosaicNode_SlotNode_TouchDouble(EquipGemStoneMosaicNode&, SlotNode&, const Touch&) {}
    /// True keeps a hole's gem in its hole instead of letting it follow the finger.
    virtual bool EquipGemStoneMosaicNode_SlotNode_TouchMoved(EquipGemStoneMosaicNode&, SlotNode&, const Touch&) {
        return false;
    }
    virtual void EquipGemStoneMosaicNode_SlotNode_TouchEnded(EquipGemStoneMosaicNode&, SlotNode&, const Touch&) {}
    virtual void EquipGemStoneMosaicNode_SlotNode_TouchCancelled(EquipGemStoneMosaicNode&, SlotNode&, const Touch&) {}

protected:
    ~EquipGemStoneMosaicNodeListener() = default;
};

/// Drawn around its own origin: the host places it by its centre. It is told only of worn pieces, and asks the
/// server for every change: what it shows changes when the replies have changed the piece.
class EquipGemStoneMosaicNode final : public Node, private SlotNodeListener {
public:
    /// The children, by tag.
    enum Tag {
        kBackground = 0,
        kInnerBackground = 1,
        kPropertyBackground = 2,
        kTotem = 3,
        kMoneyIcon = 4,
        kMoney = 5,
        kGoldIcon = 6,
        kGold = 7,
        kNameBackground = 8,
        kName = 9,
        kLevel = 10,
        kTip = 11,
        kEffectLines = 12,
        kHoles = 13,
        kEquipSlot = 14,
        kHoleMenu = 16,
    };
    /// A hole's slot has its hole as index and tag.
    static constexpr int kEquipSlotType = 0, kHoleSlotType = 1;

    EquipGemStoneMosaicNode(int touchPriority, Size size);

    void SetEquipGemStoneMosaicNodeListener(EquipGemStoneMosaicNodeListener* listener) { m_listener = listener; }
    int GetTouchPriority() const { return m_touchPriority; }

    /// The node's position lies on the panel.
    bool IsCollidedWithMe(const Node& node) const;
    void SwitchEquipSlotHighlight(bool on);
    /// Holes 0 to 3; others are ignored.
    void SwitchEquipHoleSlotHighlight(bool on, int hole);

    SlotNode& GetEquipSlotNode() const { return *m_equipSlot; }
    /// Null for a hole outside 0 to 3.
    SlotNode* GetHoleSlotNode(int hole) const;
    /// Null while no piece is shown.
    PropsEquipAdapter* GetCurrentMosaicEquipAdapter() const;

    /// The first open hole without a gem, or -1.
    int GetIndexOfFirstEmptyAndUnlockSlotOfCurrentEquip() const;
    SlotNode* GetFirstEmptyAndUnlockSlotOfCurrentEquip() const;
    /// For a gem dragged from the bag: lights the open hole under it and gives that hole; over the panel but no open
    /// hole, the first empty open hole; else -1.
    int CheckCollidWithHoleSlotFromBag(const Node& node);

    /// Shows the piece; the same piece again is only told to the tutorial.
    void SetMosaicEquip(const Ptr<PropsEquipAdapter>& equipment);
    void CleanCurrentMosaicEquip();
    void UpdateCurrentMosaicEquip();

    /// Sets the gem of a slot of the gem bag. The server picks the hole, so `hole` only has to be one.
    void MosaicOnStoneOnHole_OnRequest(SlotNode& gemSlot, int hole);
    /// Asks first.
    void MosaicOffStoneFromHole_OnRequest(int hole);

    void SetMoney(uint32_t money, bool blink);
    void SetGold(uint32_t gold, bool blink);

private:
    void initUI();
    void buildBalances();
    void buildEquipment();
    void buildHoles();

    /// The piece's name, its level, its gem lines and its holes, after the replies have changed them.
    void refreshAfterReply();
    void SetName(std::string_view name, Color color);
    void SetLevel(std::string_view level);
    void redrawHole(int hole, const PropsEquipAdapter& equipment);
    void addHoleButtons(int hole, Vec2 at);
    void makeHoleCallBack(int hole);

    void onEnter() override;

    void SlotNode_TouchBegin(SlotNode& slot, const Touch& touch) override;
    void SlotNode_TouchDouble(SlotNode& slot, const Touch& touch) override;
    void SlotNode_TouchMoved(SlotNode& slot, const Touch& touch) override;
    void SlotNode_TouchEnded(SlotNode& slot, const Touch& touch) override;
    void SlotNode_TouchCancelled(SlotNode& slot, const Touch& touch) override;

    SheetHandle m_sheet{"texture/package/equip.plist"};
    int m_touchPriority;
    EquipGemStoneMosaicNodeListener* m_listener = nullptr;
    Ptr<SlotNode> m_equipSlot;
    std::array<Ptr<SlotNode>, 4> m_holes;
    std::array<Vec2, 4> m_holePlaces;
};

} // namespace game
