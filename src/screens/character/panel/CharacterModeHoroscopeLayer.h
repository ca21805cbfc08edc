// The character panel's horoscope mode: eight horoscope slots on a circle for the character shown, the locked ones
// marked, and its name with the total that its horoscopes add. The horoscope screen embeds it and loads its sheet.
#pragma once

#include "screens/character/panel/CharacterModeLayer.h"

namespace game {

class CharacterModeHoroscopeLayer;
class HoroscopeAdapter;
class HoroscopeNormalAdapter;
class TextViewFT;

/// Each slot callback comes first; true means the host has handled the touch, and the panel then does nothing more.
class CharacterModeHoroscopeListener {
public:
    virtual bool CharacterModeNormal_SlotNode_Horoscope_TouchBegin(CharacterModeHoroscopeLayer&, SlotNode&,
                                                                   const Touch&) {
        return false;
    }
    virtual bool CharacterModeNormal_SlotNode_Horoscope_TouchDouble(CharacterModeHoroscopeLayer&, SlotNode&,
                                                                    const Touch&) {
        return false;
    }
    virtual bool CharacterModeNormal_SlotNode_Horoscope_TouchMoved(CharacterModeHoroscopeLayer&, SlotNode&,
                                                                   const Touch&) {
        return false;
    }
    virtual bool CharacterModeNormal_SlotNode_Horoscope_TouchEnded(CharacterModeHoroscopeLayer&, SlotNode&,
                                                                   const Touch&) {
        return false;
    }
    virtual bool CharacterModeNormal_SlotNode_Horoscope_TouchCancelled(CharacterModeHoroscopeLayer&, SlotNode&,
                                                                       const Touch&) {
        return false;
    }

protected:
    ~CharacterModeHoroscopeListener() = default;
};

class CharacterModeHoroscopeLayer final : public CharacterModeLayer, private SlotNodeListener {
public:
    CharacterModeHoroscopeLayer(int touchPriority, Size size);

    void SetModeHoroscopeListener(CharacterModeHoroscopeListener* listener) { m_horoscopeListener = listener; }
    /// How the eight item nodes redraw, from the next redraw on.
    void SetHoroscopeUpdateDefine(const DataNodeUpdateDefine& define) { m_horoscopeDefine = define; }

    /// Slot 0 to 7, clockwise from the top; null for another.
    SlotNode* GetHoroscopeSlotNode(int slot) const;
    /// The adapter of a slot of the character shown; null for another slot.
    HoroscopeNormalAdapter* GetHoroscopeDataItem(int slot) const;

    /// Redraws one slot, and locks or unlocks it.
    void UpdateModeContent_HoroscopeItem(int slot);
    void UpdateModeContent_Horoscope();
    void UpdateModeContent_Name();
    void SwitchSlotHighlight(bool on, int slot);

    /// Whether an open slot already holds a horoscope that raises the same attribute.
    bool IsEquipedHoroscopeSameType(const HoroscopeAdapter* horoscope) const;
    /// Highlights the open slots that the node lies over and gives the last of them; null outside the panel.
    SlotNode* CheckCollideHoroscopeSlotNode(const Node& node) const;
    SlotNode* GetFirstEmptyAndUnlockedSlot() const;

    void SetTouchEnable_ModeContent(bool) override {}

private:
    void ReloadSlotData() override;
    void UpdateModeContent() override;

    void BuildBG();
    void BuildModeContent();
    void listenToReplies();
    /// The data of an open slot, or null.
    const HoroscopeAdapter* openHoroscope(int slot) const;

    void SlotNode_TouchBegin(SlotNode& slot, const Touch& touch) override;
    void SlotNode_TouchDouble(SlotNode& slot, const Touch& touch) override;
    void SlotNode_TouchMoved(SlotNode& slot, const Touch& touch) override;
    void SlotNode_TouchEnded(SlotNode& slot, const Touch& touch) override;
    void SlotNode_TouchCancelled(SlotNode& slot, const Touch& touch) override;

    CharacterModeHoroscopeListener* m_horoscopeListener = nullptr;
    DataNodeUpdateDefine m_horoscopeDefine{75, 75, 1, DataNodeUpdateDefine::kNoNeedCount};
    std::vector<Ptr<HoroscopeNormalAdapter>> m_horoscopes;
    Ptr<TextViewFT> m_name;
    /// How wide the name may be between the two ornaments beside it.
    float m_nameRoom = 0;
    Ptr<Node> m_slots;
};

} // namespace game
