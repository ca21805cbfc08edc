// Where talismans are made: a smelting for money or gold fills one of six grids, and the grids are emptied into the
// bag.
#pragma once

#include "app/files/SheetHandle.h"
#include "ui/Panel.h"
#include "ui/widgets/DataNode.h"
#include "ui/widgets/SlotNode.h"

#include <array>

namespace game {

class TalismanSmeltingLayer final : public ui::Panel, private SlotNodeListener {
public:
    static constexpr int kSlots = 6;

    TalismanSmeltingLayer();

    SlotNode* GetSlot(int index) const;

private:
    void BuildPurse();
    void BuildMenu();
    void BuildSlots();
    void listenToReplies();

    void UpdataItem(int index);
    void UpdataAllSmelting();
    void SetGoldMoney(bool animate);

    void Smelt(bool byGold);
    void PickUpAll();
    void DoPickItem(const SlotNode& slot);
    void PlayPickUpAllAnimation();

    void SlotNode_TouchBegin(SlotNode& slot, const Touch& touch) override;
    void SlotNode_TouchDouble(SlotNode& slot, const Touch& touch) override;
    void SlotNode_TouchMoved(SlotNode& slot, const Touch& touch) override;
    void SlotNode_TouchEnded(SlotNode& slot, const Touch& touch) override;
    void SlotNode_TouchCancelled(SlotNode& slot, const Touch& touch) override;
    void settle(SlotNode& slot);

    /// Shared with the talisman screen, and kept here too so that the panel can be built alone.
    SheetHandle m_sheet{"texture/package/talisman.plist"};
    DataNodeUpdateDefine m_define{0x02, 0x02, 1.f};
    /// What each grid held when all were picked up, so that the emptied ones fly to the bag.
    std::array<int, kSlots> m_pickedTypes;
    Ptr<TextViewFT> m_gold, m_money;
    Ptr<MenuItem> m_bagIcon;
    Ptr<Node> m_slots, m_flights, m_fire;
};

} // namespace game
