// The workshop's strengthen module: one worn piece with its level and its properties now and one level on, the
// money a level costs, and the buttons that ask the server for one level or, for a VIP, for as many as it grants.
#pragma once

#include "app/files/SheetHandle.h"
#include "ui/widgets/SlotNode.h"

namespace game {

class EquipStrengthenNode;
class PropsEquipAdapter;
class TextViewFT;

/// Hears each touch on the panel's slot before the panel shows the piece's popup or puts it back.
class EquipStrengthenNodeListener {
public:
    virtual void EquipStrengthenNode_SlotNode_TouchBegin(EquipStrengthenNode&, SlotNode&, const Touch&) {}
    virtual void EquipStrengthenNode_SlotNode_TouchDouble(EquipStrengthenNode&, SlotNode&, const Touch&) {}
    virtual void EquipStrengthenNode_SlotNode_TouchMoved(EquipStrengthenNode&, SlotNode&, const Touch&) {}
    virtual void EquipStrengthenNode_SlotNode_TouchEnded(EquipStrengthenNode&, SlotNode&, const Touch&) {}
    virtual void EquipStrengthenNode_SlotNode_TouchCancelled(EquipStrengthenNode&, SlotNode&, const Touch&) {}

protected:
    ~EquipStrengthenNodeListener() = default;
};

/// Laid out around its origin: the workshop places it by its centre. The piece shown is the character panel's own
/// adapter, so the reply that rewrites the worn grid redraws it. There is no lock while a request is out.
class EquipStrengthenNode final : public Node, private SlotNodeListener {
public:
    /// The tutorials point at these.
    enum Tag { kMenu = 18, kStrengthenButton = 18, kEquipSlot = 19, kFullMenu = 21, kFullButton = 21 };

    EquipStrengthenNode(int touchPriority, Size size);

    void SetEquipStrengthenNodeListener(EquipStrengthenNodeListener* listener) { m_listener = listener; }

    /// Shows the piece unless it is shown already, and tells the strengthen tutorial mission in either case.
    void SetStrengthenEquip(PropsEquipAdapter* equipment);
    void CleanCurrentStrengthenEquip();
    /// Null when the slot is empty.
    PropsEquipAdapter* GetStrengthenEquip();
    void UpdateStrengthenEquip();

    bool IsCollidedWithMe(const Node& node) const;
    void SwitchEquipSlotHighlight(bool on);

private:
    enum Label { kMoneyLabel = 4, kGoldLabel = 6, kNameLabel = 8, kLevelLabel = 9, kRows = 11, kCostLabel = 17 };
    static constexpr int kHintLabel = 22;

    void onEnter() override;

    void buildBalances();
    void buildEquipment();
    void buildProperties();
    void buildCostAndButtons();

    void UpdateStrengthenEquip_Infor(const PropsEquipAdapter& equipment);
    void UpdateStrengthenEquip_State(const PropsEquipAdapter& equipment);
    void SetStrengthenMenuEnable(bool enabled);
    void SetHintContent(std::string_view words);
    void SetMoney(uint32_t money, bool blink);
    void SetGold(uint32_t gold, bool blink);

    void menu_strengthen(bool full);
    void menuFullStrengthen();
    void notify_svr_rsp_msg_item_forge(const Payload* reply);

    void SlotNode_TouchBegin(SlotNode& slot, const Touch& touch) override;
    void SlotNode_TouchDouble(SlotNode& slot, const Touch& touch) override;
    void SlotNode_TouchMoved(SlotNode& slot, const Touch& touch) override;
    void SlotNode_TouchEnded(SlotNode& slot, const Touch& touch) override;
    void SlotNode_TouchCancelled(SlotNode& slot, const Touch& touch) override;

    TextViewFT& labelAt(int tag) const;
    SlotNode& slot() const;

    SheetHandle m_effectSheet{"texture/package/equip_strengthen_effect.plist"};
    SheetHandle m_sheet{"texture/package/equip.plist"};
    EquipStrengthenNodeListener* m_listener = nullptr;
    int m_touchPriority;
};

} // namespace game
