// The workshop's upgrade module: one worn piece shown as the next item of its recipe will be, the recipe's four
// materials with what the player holds of each, and the buttons that ask the server for the upgrade, with gold
// standing in for missing materials from VIP level 4 on.
#pragma once

#include "app/files/SheetHandle.h"
#include "data/tables/Table.h"
#include "engine/widgets/Menu.h"
#include "ui/widgets/SlotNode.h"

namespace game {

class EquipUpgradeNode;
class PropsEquipAdapter;
class TextViewFT;
struct SComposeItemData;

/// Hears each touch on the panel's slots (the piece's and the materials') before the panel's own handling.
class EquipUpgradeNodeListener {
public:
    virtual void EquipUpgradeNode_SlotNode_TouchBegin(EquipUpgradeNode&, SlotNode&, const Touch&) {}
    virtual void EquipUpgradeNode_SlotNode_TouchDouble(EquipUpgradeNode&, SlotNode&, const Touch&) {}
    virtual void EquipUpgradeNode_SlotNode_TouchMoved(EquipUpgradeNode&, SlotNode&, const Touch&) {}
    virtual void EquipUpgradeNode_SlotNode_TouchEnded(EquipUpgradeNode&, SlotNode&, const Touch&) {}
    virtual void EquipUpgradeNode_SlotNode_TouchCancelled(EquipUpgradeNode&, SlotNode&, const Touch&) {}

protected:
    ~EquipUpgradeNodeListener() = default;
};

/// Laid out around its origin: the workshop places it by its centre. The piece is the character panel's own adapter;
/// its slot shows a copy of its record as the upgrade will make it. A piece at the end of its chain shows nothing
/// and leaves both buttons off.
class EquipUpgradeNode final : public Node, private SlotNodeListener {
public:
    /// The tutorials point at these.
    enum Tag { kMenu = 16, kUpgradeButton = 16, kEquipSlot = 17, kMaterials = 18, kGoldMenu = 22, kGoldButton = 22 };
    /// The slot types: the piece's, and each material's, whose index is the recipe's material 0 to 3.
    static constexpr int kEquipSlotType = 0, kMaterialSlotType = 1;

    EquipUpgradeNode(int touchPriority, Size size);

    void SetEquipUpgradeNodeListener(EquipUpgradeNodeListener* listener) { m_listener = listener; }

    /// A piece already shown changes nothing.
    void SetUpgradeEquip(PropsEquipAdapter* equipment);
    void CleanCurrentUpgradeEquip();
    void UpdateCurrentUpgradeEquip();
    /// Null while no piece is set.
    PropsEquipAdapter* GetCurrentUpgradeEquipAdapter() const;
    /// The slot of the first material that the piece lacks; null when it lacks none.
    SlotNode* GetFirstMaterialSlotOfCurrentEquip() const;

    bool IsCollidedWithMe(const Node& node) const;
    void SwitchEquipSlotHighlight(bool on);

private:
    enum Label { kMoneyLabel = 5, kGoldLabel = 7, kNameLabel = 10, kLevelLabel = 11, kRows = 12, kHintLabel = 19 };

    /// What a button press asks for, sent at once or on the confirmation's OK.
    struct Pending {
        int32_t destination = kNoId;
        bool goldForMaterials = false;
        int keepGold = 0;
    };

    void onEnter() override;

    void buildBalances();
    void buildEquipment();
    void buildMaterials();
    void buildButtons();

    void redrawPreview(const PropsEquipAdapter& equipment, const SComposeItemData& recipe);
    void redrawProperties();
    /// The piece itself stands for a material that is equipment, and counts as the one held.
    void redrawMaterials(const SComposeItemData& recipe);
    void showEndOfChain();
    void clearPreview();
    void SetUpgradeMenuEnable(bool enabled);
    void SetHintContent(std::string_view words);
    void SetMoney(uint32_t money, bool blink);
    void SetGold(uint32_t gold, bool blink);

    void menu_upgrade();
    void menuGoldReplace();
    /// Sends at once, or asks first: with a check box for keeping a strengthened piece's level, else only for gold.
    void confirmOrSend(Pending pending, std::string_view question, bool askForGold);
    void send(const Pending& pending, bool keepLevel);
    void stepGuideOnSet();

    void notify_svr_rsp_msg_item_make(const Payload* reply);

    void SlotNode_TouchBegin(SlotNode& slot, const Touch& touch) override;
    void SlotNode_TouchDouble(SlotNode& slot, const Touch& touch) override;
    void SlotNode_TouchMoved(SlotNode& slot, const Touch& touch) override;
    void SlotNode_TouchEnded(SlotNode& slot, const Touch& touch) override;
    void SlotNode_TouchCancelled(SlotNode& slot, const Touch& touch) override;

    TextViewFT& labelAt(int tag) const;
    SlotNode& slot() const;
    SlotNode& materialSlot(int material) const;
    MenuItem& button(int menu) const;

    SheetHandle m_effectSheet{"texture/package/equip_upgrade_effect.plist"};
    SheetHandle m_sheet{"texture/package/equip.plist"};
    EquipUpgradeNodeListener* m_listener = nullptr;
    int m_touchPriority;
    Ptr<PropsEquipAdapter> m_equipment;
    Ptr<PropsEquipAdapter> m_preview;
};

} // namespace game
