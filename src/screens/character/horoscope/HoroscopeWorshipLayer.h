// The worship panel over the horoscope screen: five immortals in a row, of whom the server names the current one,
// and sixteen grids of what worship has won, which the player picks up into the horoscope bag.
#pragma once

#include "ui/Panel.h"
#include "ui/widgets/DataNode.h"
#include "ui/widgets/SlotNode.h"

#include <array>

namespace game {

class HoroscopeWorshipLayer final : public ui::Panel, private SlotNodeListener {
public:
    /// Tags and z orders.
    enum Child {
        kBackground,
        kGold = 2,
        kMoney = 4,
        kImmortals = 6,
        kNames,
        kCosts,
        kBubble,
        kObtained,
        kAnimations,
        kGuide,
    };
    static constexpr int kImmortalCount = 5;
    static constexpr int kShortcutDialog = 10000;

    HoroscopeWorshipLayer();

    /// Grid 0 to 15; null for another.
    SlotNode* obtainedSlot(int grid) const;
    MenuItem& immortal(int index) const;

private:
    void buildTotals();
    void buildButtons();
    void buildImmortals();
    void buildObtained();
    void listenToReplies();
    void onEnterTransitionFinished() override;

    void SetMoney(uint32_t money, bool animate);
    void SetGold(uint32_t gold, bool animate);
    void SetBubbleOnImmortal(int id);
    void UpdateObainItem(int grid);
    void UpdateObainAll();

    void menu_immortal(int index);
    void menu_gold_shortcut();
    void menu_auto_worship();
    void menu_pick_up_all();
    void DoYiJianMianSheng();
    void ShowDialog_YiJianMianSheng(int cost);
    void pickUp(const SlotNode& slot);
    void PickUpAllAnimation();

    // The tutorial: worship an immortal, drag one item to the bag, then pick up all.
    void listenToGuides();
    void postGuide(int feature, bool done);
    void postPickUpGuide();

    void SlotNode_TouchBegin(SlotNode& slot, const Touch&) override;
    void SlotNode_TouchDouble(SlotNode& slot, const Touch&) override;
    void SlotNode_TouchMoved(SlotNode& slot, const Touch& touch) override;
    void SlotNode_TouchEnded(SlotNode& slot, const Touch&) override;
    void SlotNode_TouchCancelled(SlotNode& slot, const Touch&) override;

    DataNodeUpdateDefine m_define{0x4B, 0x4B, 1, DataNodeUpdateDefine::kNoNeedCount};
    Ptr<TextViewFT> m_gold, m_money;
    Ptr<MenuItem> m_icon, m_pickUpAll;
    Ptr<Menu> m_immortals;
    Ptr<Sprite> m_bubble;
    Ptr<Node> m_obtained;
    /// What each obtained grid held when all were picked up, for the flight to the icon.
    std::array<int, 16> m_pickedIds;
};

} // namespace game
