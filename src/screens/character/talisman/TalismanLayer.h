// The player's talismans: five equip slots, one for each battle turn, a bag of sixteen grids, and the way to smelting.
#pragma once

#include "app/files/SheetHandle.h"
#include "data/adapters/TalismanAdapter.h"
#include "protocol/community/TalismanMessages.h"
#include "ui/Panel.h"
#include "ui/widgets/DataNode.h"
#include "ui/widgets/SlotNode.h"

namespace game {

class TalismanLayer final : public ui::Panel, private SlotNodeListener {
public:
    static constexpr int kEquipSlotType = 1, kBagSlotType = 0;
    static constexpr int kSmeltingTag = 14;

    TalismanLayer();

    SlotNode* GetSlot(bool bag, int index) const;

private:
    /// What a drop on an occupied grid waits for: the request that the swallow dialog's OK sends.
    struct PendingSwallow {
        protocol::TalismanOp op{};
        int source = -1, target = -1;
    };

    void BuildDetailPanel(Vec2 centre);
    void BuildSlots(Vec2 centre);
    void listenToReplies();

    void UpdataItem(bool bag, int index);
    void UpdataAllBag();
    void UpdataAllEquip();
    void RefreshCurEquipItemDetail();
    void SetEquipItemDetail(const TalismanAdapter& adapter);

    void SlotNode_TouchBegin(SlotNode& slot, const Touch& touch) override;
    void SlotNode_TouchDouble(SlotNode& slot, const Touch& touch) override;
    void SlotNode_TouchMoved(SlotNode& slot, const Touch& touch) override;
    void SlotNode_TouchEnded(SlotNode& slot, const Touch& touch) override;
    void SlotNode_TouchCancelled(SlotNode& slot, const Touch& touch) override;

    /// Lights the open slots that the node overlaps and gives the last of them.
    SlotNode* CheckCollide(bool bag, const Node& node) const;
    void SwitchAllHighlights(bool bag, bool on);
    void drop(SlotNode& source, SlotNode& target);
    void TalismanMove(SlotNode& source, SlotNode& target, protocol::TalismanOp op);
    void DoubleTapBag(SlotNode& slot, const TalismanAdapter& talisman);
    void DoubleTapEquip(SlotNode& slot);
    void settle(SlotNode& slot);

    void ShowDialog_Swallow(SlotNode& source, SlotNode& target);
    void ShowDialog_Unlock(int grid);
    void ComposeAll();
    void OpenSmelting();
    void close() override;
    void onEnterTransitionFinished() override;

    SheetHandle m_sheet{"texture/package/talisman.plist"};
    DataNodeUpdateDefine m_define{0x42, 0x42, 0.65f};
    Ptr<TalismanAdapter> m_detail = TalismanAdapter::create();
    PendingSwallow m_swallow;
    Ptr<Node> m_slots, m_dialogs;
    Ptr<TextViewFT> m_turn, m_name, m_experience, m_effect;
    Ptr<Node> m_particles;
    Ptr<Sprite> m_icon;
};

} // namespace game
