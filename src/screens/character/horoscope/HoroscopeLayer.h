// The horoscope screen: the character panel in its horoscope mode beside a bag of sixteen horoscope grids. Horoscopes
// move by drag and double tap, swallow one another, and are won on the worship panel that opens over it.
#pragma once

#include "app/files/SheetHandle.h"
#include "screens/character/panel/CharacterModeHoroscopeLayer.h"
#include "ui/Panel.h"

namespace game {

class HoroscopeAdapter;

/// Pushed over the city in a scene of its own; it takes every touch that its parts do not. It never changes a
/// horoscope itself: it asks, and redraws from the replies.
class HoroscopeLayer final : public ui::Panel,
                             private CharacterModeListener,
                             private CharacterModeHoroscopeListener,
                             private SlotNodeListener {
public:
    /// Tags and z orders.
    enum Child { kBackground, kPanel, kBag, kTitle, kGuide = 5, kDialogs, kWorship };
    static constexpr int kSwallowDialog = 10002, kUnlockDialog = 10001, kComposeDialog = 10000;

    HoroscopeLayer();

    CharacterModeHoroscopeLayer& characterPanel() const { return *m_panel; }
    /// Grid 0 to 15; null for another.
    SlotNode* bagSlot(int grid) const;

private:
    /// Where a dragged horoscope comes from and goes to.
    enum class MoveKind { None = -1, BagToBag, BagToEquip, EquipToBag, EquipToEquip };

    void buildBag();
    void listenToReplies();
    void onEnterTransitionFinished() override;
    void close() override;

    void UpdataBagItem(int grid);
    void UpdataBagAll();
    /// Lights the open bag slots under the node and gives the last of them.
    SlotNode* CheckCollideInBag(const Node& node) const;
    void switchBagHighlights(bool on);

    // Moves, after the move rule. Each leaves what it does not send as it found it.
    void drop(MoveKind kind, SlotNode& from, SlotNode& to);
    /// A horoscope that the character shown may wear; the toast says why not.
    bool mayWear(const HoroscopeAdapter& horoscope) const;
    void send(MoveKind kind, int from, int to);
    void equipFromBag(SlotNode& from);
    void takeOff(SlotNode& from);

    void ShowDialog_Swallow(SlotNode& from, SlotNode& to);
    void ShowDialog_UnlockBag(int grid, int cost);
    void ShowDialog_ComposeAll();
    void answerSwallow(bool confirmed);

    void menu_worship();

    // The tutorial: first to the worship, then to wearing a horoscope.
    void listenToGuides();
    void guideEquip();
    void postEquipGuide(bool done);
    void postGuidesAfterEntering();

    // The panel.
    void CharacterMode_CharacterSwitch(CharacterModeLayer& panel) override;
    bool CharacterModeNormal_SlotNode_Horoscope_TouchBegin(CharacterModeHoroscopeLayer&, SlotNode&,
                                                           const Touch&) override;
    bool CharacterModeNormal_SlotNode_Horoscope_TouchDouble(CharacterModeHoroscopeLayer&, SlotNode& slot,
                                                            const Touch&) override;
    bool CharacterModeNormal_SlotNode_Horoscope_TouchMoved(CharacterModeHoroscopeLayer&, SlotNode& slot,
                                                           const Touch& touch) override;
    bool CharacterModeNormal_SlotNode_Horoscope_TouchEnded(CharacterModeHoroscopeLayer&, SlotNode& slot,
                                                           const Touch&) override;

    // The bag.
    void SlotNode_TouchBegin(SlotNode& slot, const Touch&) override;
    void SlotNode_TouchDouble(SlotNode& slot, const Touch&) override;
    void SlotNode_TouchMoved(SlotNode& slot, const Touch& touch) override;
    void SlotNode_TouchEnded(SlotNode& slot, const Touch&) override;
    void SlotNode_TouchCancelled(SlotNode& slot, const Touch&) override;

    /// The dragged item follows the touch, and what lies under it is lit.
    void dragItem(SlotNode& slot, const Touch& touch);
    /// Where a drag ends: a bag slot first, else a slot of the panel.
    void dropAt(SlotNode& slot, bool fromBag);

    SheetHandle m_sheet{"texture/package/horoscope.plist"};
    DataNodeUpdateDefine m_define{0x4B, 0x4B, 1, DataNodeUpdateDefine::kNoNeedCount};
    Ptr<CharacterModeHoroscopeLayer> m_panel;
    Ptr<Node> m_bag;
    /// The drag that opened the swallow dialog, kept until its answer.
    MoveKind m_swallowKind = MoveKind::None;
    int m_swallowFrom = -1, m_swallowTo = -1;
};

} // namespace game
