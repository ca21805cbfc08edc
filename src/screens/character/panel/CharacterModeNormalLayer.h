// The character panel's equipment mode: name, level, experience and attributes of the character shown, its six
// equipment slots, and for a pet the buttons to dismiss it and to let it follow. The character window and the
// workshop embed it.
#pragma once

#include "app/files/SheetHandle.h"
#include "engine/widgets/Menu.h"
#include "screens/character/panel/CharacterModeLayer.h"

namespace game {

class CharacterModeNormalLayer;
class PropsEquipAdapter;
class TextViewFT;

/// Each slot callback comes first; true means the host has handled the touch, and the panel then does nothing more.
class CharacterModeNormalListener {
public:
    /// Before the panel asks whether to dismiss the pet.
    virtual void CharacterModeNormal_PetLeave(CharacterModeNormalLayer&, int /*dbId*/) {}
    virtual bool CharacterModeNormal_SlotNode_Equip_TouchBegin(CharacterModeNormalLayer&, SlotNode&, const Touch&) {
        return false;
    }
    virtual bool CharacterModeNormal_SlotNode_Equip_TouchDouble(CharacterModeNormalLayer&, SlotNode&, const Touch&) {
        return false;
    }
    virtual bool CharacterModeNormal_SlotNode_Equip_TouchMoved(CharacterModeNormalLayer&, SlotNode&, const Touch&) {
        return false;
    }
    virtual bool CharacterModeNormal_SlotNode_Equip_TouchEnded(CharacterModeNormalLayer&, SlotNode&, const Touch&) {
        return false;
    }
    virtual bool CharacterModeNormal_SlotNode_Equip_TouchCancelled(CharacterModeNormalLayer&, SlotNode&, const Touch&) {
        return false;
    }

protected:
    ~CharacterModeNormalListener() = default;
};

class CharacterModeNormalLayer final : public CharacterModeLayer, private SlotNodeListener {
public:
    /// What an equipment slot is: its index is the position 0 to 5.
    static constexpr int kEquipSlotType = -20000;

    CharacterModeNormalLayer(int touchPriority, Size size);

    void SetModeNormalListener(CharacterModeNormalListener* listener) { m_normalListener = listener; }
    /// How the six item nodes redraw, from the next redraw on.
    void SetEquipUpdateDefine(const DataNodeUpdateDefine& define) { m_equipDefine = define; }

    /// Position 0 to 5; null for another.
    SlotNode* GetEquipSlotNodeByIndex(int position) const;
    /// The adapter of a position of the character shown; null for another position.
    PropsEquipAdapter* GetEquipDataItem(int position) const;
    SlotNode* GetFirstAvailableEquipSlotNode() const;
    SlotNode* GetFirstCanUpgradeEquipSlotNode() const;
    SlotNode* GetFirstMaterialNotEnoughEquipSlotNode() const;
    SlotNode* GetFirstHaveAEmptyHoleEquipSlotNode() const;
    /// Highlights the slots that the node lies over and gives the last of them; null when it lies outside the panel.
    SlotNode* CheckCollidEquipSlotNode(const Node& node) const;

    void CloseCharacterJueJiDescription();
    /// Rebinds and redraws the six slots for the character shown.
    void UpdateModeContent_CharacterEquip();
    void UpdateModeContent_CharacterInfor();
    void UpdateModeContent_MenuPet();

    void SetTouchEnable_ModeContent(bool enabled) override;

private:
    struct PropertyLabels {
        Ptr<TextViewFT> occupation, skill, physical, magic, supernatural;
    };

    void ReloadSlotData() override;
    void UpdateModeContent() override;
    bool onTouchBegan(const Touch& touch) override;

    void BuildBG();
    void BuildModeContent_CharacterNameLevelExp(Node& information);
    void BuildModeContent_CharacterProperty(Node& information);
    void BuildModeContent_MenuPet();
    void BuildModeContent_Equip();
    Ptr<SlotNode> addRowSlot(Node& block, int type, float y);
    void listenToReplies();

    void SlotNode_TouchBegin(SlotNode& slot, const Touch& touch) override;
    void SlotNode_TouchDouble(SlotNode& slot, const Touch& touch) override;
    void SlotNode_TouchMoved(SlotNode& slot, const Touch& touch) override;
    void SlotNode_TouchEnded(SlotNode& slot, const Touch& touch) override;
    void SlotNode_TouchCancelled(SlotNode& slot, const Touch& touch) override;
    SlotNode* firstEquipSlot(const std::function<bool(const PropsEquipAdapter&)>& test) const;

    /// The shown pet's library id; -1 for the player.
    int shownLibId() const;
    void menu_pet_leave();
    void menu_pet_follow();
    void ShowDialogPetLeave();
    void ShowCharacterJueJiDescription();
    void ShowPropertyTips();

    SheetHandle m_sheet{"texture/package/character_mode_normal.plist"};
    CharacterModeNormalListener* m_normalListener = nullptr;
    DataNodeUpdateDefine m_equipDefine{2, 2, 1, DataNodeUpdateDefine::kNoNeedCount};
    std::vector<Ptr<PropsEquipAdapter>> m_equipment;

    Ptr<Node> m_slots;
    Ptr<TextViewFT> m_name, m_level, m_exp;
    Ptr<Sprite> m_expBar;
    PropertyLabels m_property;
    Ptr<SlotNode> m_skillRow;
    Ptr<Menu> m_petMenu;
    Ptr<MenuItem> m_leave, m_follow;
    Weak<Node> m_skillPopup;
};

} // namespace game
