// The VIP screen: the player's VIP level, the time it has left, the experience towards the next level, the privileges
// of every level, and the gifts of the current top-up event.
#pragma once

#include "data/rules/VipTables.h"
#include "features/shop/RestTime.h"
#include "features/shop/VipProgress.h"
#include "ui/Panel.h"
#include "ui/widgets/SlotNode.h"

namespace game {

class VIPDirections;

class VIP final : public ui::Panel, private SlotNodeListener {
public:
    /// The gifts of the top-up event: three items and a pet.
    static constexpr auto kRewardItems = VipTables::kChargeGiftItems;
    static constexpr int kRewardPet = VipTables::kChargeGiftPet;

    /// Null without the texts that it needs.
    static Ptr<VIP> create();

    VIP();
    ~VIP() override;

    const VipProgress& progress() const { return m_progress; }
    VIPDirections& directions() const { return *m_directions; }
    /// What the remaining-time label shows.
    std::string restTimeText() const;

private:
    void close() override;
    void onEnter() override;

    void initLeftContent(const Rect& panel);
    void initPrivileges(const Rect& panel, const Rect& leftPanel);
    void initRightContentActive(const Rect& panel);
    Ptr<SlotNode> makeSlot(int index);

    void getCurrentUserVIPInfo();
    void updateVIPLeftContent();
    void updateVIPRestTime();
    void updateVIPExperience();
    void updatePageIcon(int page);
    void updateVIPDocTitle(int page);
    bool isTimed() const { return m_timed && m_progress.level > 0; }

    void SlotNode_TouchBegin(SlotNode& slot, const Touch& touch) override;
    void SlotNode_TouchMoved(SlotNode& slot, const Touch&) override { closeDetails(slot); }
    void SlotNode_TouchEnded(SlotNode& slot, const Touch&) override { closeDetails(slot); }
    void SlotNode_TouchCancelled(SlotNode& slot, const Touch&) override { closeDetails(slot); }
    void closeDetails(SlotNode& slot);
    void showPetSpecialTips(Vec2 point);

    VipProgress m_progress;
    bool m_timed = false;
    SVIPRestTime m_rest;

    Ptr<Node> m_left;
    Ptr<Sprite> m_mark, m_greyMark, m_restCaption;
    Ptr<Node> m_markLevel, m_nextBadge, m_nextNumber;
    Ptr<TextViewFT> m_restTime, m_nextLine, m_barLabel;
    Ptr<Sprite> m_bar;
    float m_barHeightScale = 1;
    Vec2 m_restTimeAt, m_nextLineAt;
    float m_restTimeRoom = 0;
    Ptr<Sprite> m_privilegeTitle;
    Ptr<Node> m_titleNumber;
    Ptr<Sprite> m_pageOn;
    Ptr<VIPDirections> m_directions;
    Ptr<Node> m_petTips;
};

} // namespace game
