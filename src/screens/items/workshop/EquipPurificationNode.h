// The purification module of the workshop: rolls the added properties of one worn piece again, some lines locked.
#pragma once

#include "app/files/SheetHandle.h"
#include "data/items/Grids.h"
#include "data/rules/PurificationRules.h"
#include "features/character/GrowthRules.h"
#include "ui/widgets/SlotNode.h"

namespace game {

class EquipPurificationNode;
class PropsEquipAdapter;
struct MsgRspObject_EQUIP_BIPTIZE_RESULT;

/// What the workshop hears of the touches on the panel's two slots, before the panel's own answer. The workshop is an
/// ancestor of the panel.
class EquipPurificationNodeListener {
public:
    virtual void EquipPurificationNode_SlotNode_TouchBegin(EquipPurificationNode&, SlotNode&, const Touch&) {}
    virtual void EquipPurificationNode_SlotNode_TouchDouble(EquipPurificationNode&, SlotNode&, const Touch&) {}
    virtual void EquipPurificationNode_SlotNode_TouchMoved(EquipPurificationNode&, SlotNode&, const Touch&) {}
    virtual void EquipPurificationNode_SlotNode_TouchEnded(EquipPurificationNode&, SlotNode&, const Touch&) {}
    virtual void EquipPurificationNode_SlotNode_TouchCancelled(EquipPurificationNode&, SlotNode&, const Touch&) {}

protected:
    ~EquipPurificationNodeListener() = default;
};

/// Drawn around its own origin: the workshop places it by its centre. The server's roll waits beside the current
/// properties until the player saves it or throws it away; while it waits, the workshop asks before it lets the player
/// leave (IsRollPending, ShowDialogSaveConfirm).
class EquipPurificationNode final : public Node, private SlotNodeListener, private TouchDelegateSingleListener {
public:
    /// The children that the workshop's tutorial points at.
    enum Tag { kMenu = 14, kEquipSlot = 21 };
    /// The items of kMenu.
    enum Button { kByMoney = 0, kByGold = 1, kSave = 2 };
    enum Dialog { kLockConfirm = 10000, kSaveConfirm = 10001 };

    explicit EquipPurificationNode(int touchPriority = -52, Size size = {390, 400});

    void SetEquipPurificationNodeListener(EquipPurificationNodeListener* listener) { m_listener = listener; }
    int GetTouchPriority() const { return m_touchPriority; }

    /// The node's position lies on the panel.
    bool IsCollidedWithMe(const Node& node) const;
    void SwitchEquipSlotHighlight(bool on);

    /// A piece without data is ignored, and the piece shown already keeps its locks and its roll.
    void SetPurificationEquip(const Ptr<PropsEquipAdapter>& equip);
    /// Null while the panel is empty.
    PropsEquipAdapter* GetCurrentPurificationEquip() const;
    /// Empties the panel; the locks stay for the next piece.
    void CleanCurrentPurificationEquip();
    void UpdateCurrentPurificationEquip();

    /// A roll has come that is neither saved nor thrown away.
    bool IsRollPending() const { return m_pending.has_value(); }
    /// Asks whether to keep the roll: OK saves it, Cancel throws it away.
    void ShowDialogSaveConfirm();

private:
    enum Part {
        kMoneyLabel = 3,
        kGoldLabel = 5,
        kNameLabel = 7,
        kStoneName = 8,
        kLineContainer = 13,
        kMoneyCost = 16,
        kGoldCost = 18,
        kStoneSlot = 20,
    };
    /// The children of kLineContainer, whose own children are tagged with their line.
    enum LinePart { kTouchAreas = 0, kCurrentLabels = 3, kNewLabels = 4, kLockIcons = 5, kCheckBoxes = 6 };

    void buildBalances();
    void buildSlots();
    void buildTable();
    void buildButtons();
    void onEnter() override;

    void SlotNode_TouchBegin(SlotNode& slot, const Touch& touch) override;
    void SlotNode_TouchDouble(SlotNode& slot, const Touch& touch) override;
    void SlotNode_TouchMoved(SlotNode& slot, const Touch& touch) override;
    void SlotNode_TouchEnded(SlotNode& slot, const Touch& touch) override;
    void SlotNode_TouchCancelled(SlotNode& slot, const Touch& touch) override;
    void TouchDelegateSingle_TouchEnded(TouchDelegateSingle& area, const Touch& touch) override;

    PurificationRules::Lines linesOf(const PropsEquipAdapter& equip) const;
    void rebuildLines(const PropsEquipAdapter& equip);
    void buildLine(Node& lines, const PropsEquipAdapter& equip, int line, float y);
    void purification_lock_selected(int line);
    void SetPurificationMenuEnable(bool on);

    void menu_purification(PurificationRules::Payment payment);
    void menu_purification_save();
    void DoPurificationEquip(PurificationRules::Payment payment);
    void DoSavePurification();
    void discardRoll();
    void notify_svr_rsp_msg_equip_biptize_result(const MsgRspObject_EQUIP_BIPTIZE_RESULT& reply);

    void SetMoney(uint32_t amount, bool blink);
    void SetGold(uint32_t amount, bool blink);
    void postGuide(int operation, bool done = false) const;

    SheetHandle m_sheet{"texture/package/equip.plist"};
    EquipPurificationNodeListener* m_listener = nullptr;
    int m_touchPriority;
    PurificationRules::Locks m_locks;
    /// The roll that the server has made and not yet kept, as a grid of the current piece.
    std::optional<SCommunityEquipGridInfo> m_pending;
    /// The piece of the last roll asked for, so that a roll that comes after another piece was put in is not shown
    /// as that piece's.
    ItemGridRef m_rolledPiece;
    PurificationRules::Payment m_lockDialogPayment = PurificationRules::Payment::Money;
    RequestLock m_lock;
};

} // namespace game
