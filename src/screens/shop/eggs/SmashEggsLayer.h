// The smash-eggs draw: five hopping eggs, one smashed for gold, the server's prize on it and, two seconds later, the
// prizes that the other four would have held.
#pragma once

#include "app/Prelude.h"
#include "app/files/SheetHandle.h"
#include "data/rules/EggPrizes.h"
#include "ui/Panel.h"
#include "ui/widgets/SlotNode.h"

namespace engine {
class Menu;
class MenuItem;
} // namespace engine

namespace game {

struct MsgRspObject_LUCKYDRAW;

class SmashEggsLayer final : public ui::Panel, protected SlotNodeListener {
public:
    static constexpr int kEggs = 5;
    enum class State { Idle, Picking, Smashed };
    /// The children, by tag, which is also their z order.
    enum Tag {
        kBackground,
        kTitle,
        kEggBackgrounds,
        kEggMenu,
        kButtons,
        kSlots,
        kPrizes,
        kTips,
        kParticles,
        kSmashedParticles,
        kDetails,
        kHelp,
    };
    enum Button { kClose, kStart, kHelpButton };
    static constexpr int kFirstIcon = 100, kFirstCount = 200;

    SmashEggsLayer();

    State state() const { return m_state; }
    MenuItem& egg(int index) const;
    MenuItem& button(Button which) const;
    const EggPrizes::Prize& prize(int egg) const { return m_prizes[static_cast<size_t>(egg)]; }

private:
    void initBG();
    void initUI();
    void initContent();

    void onEnter() override;

    void menu_start();
    void menu_egg(int index);
    void menu_help();
    void notify_svr_rsp_msg_luckydraw(const MsgRspObject_LUCKYDRAW& reply);
    /// No prize: the gold goes back, unless the server has told the balance since, and the draw can start again.
    void refuseDraw();

    void GenerateRandomReward(int smashed);
    void UpdateReward(int egg);
    void ShowAllNotSmashEggs();

    void SetMenuEggItemEnable(bool enabled);
    void SetSlotVisible(bool visible);
    void ResetRewardTypeAndID();
    void RunWaitingSmashEggAction();
    void StopMenuEggAction();
    void sparkleOnStart();

    void SlotNode_TouchBegin(SlotNode& slot, const Touch& touch) override;
    void SlotNode_TouchEnded(SlotNode& slot, const Touch& touch) override;
    void SlotNode_TouchCancelled(SlotNode& slot, const Touch& touch) override;

    SheetHandle m_sheet{"texture/package/smash_eggs.plist"};
    State m_state = State::Idle;
    std::array<EggPrizes::Prize, kEggs> m_prizes{};
    std::array<float, kEggs> m_eggX{};
    float m_eggY = 0;
    /// Taken from the shown balance at the smash, until the server tells it.
    bool m_goldTaken = false;
    Ptr<Menu> m_eggMenu;
};

} // namespace game
