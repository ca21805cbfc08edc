// The VIP lucky wheel: eight prizes round a disk, and a light that runs round them to the one the server chose.
#pragma once

#include "features/shop/VIPController.h"
#include "features/shop/WheelSpin.h"
#include "ui/Panel.h"
#include "ui/toasts/Toast.h"
#include "ui/widgets/SlotNode.h"

namespace game {

class VIPRotate final : public ui::Panel, private SlotNodeListener {
public:
    /// Labels larger costs as this, though a spin takes the whole cost.
    static constexpr int kMostCostShown = 100;

    VIPRotate();

    const WheelSpin& spin() const { return m_spin; }
    /// The picture that lights a cell.
    Node& highlight(int cell) const { return *m_highlights.at(cell); }
    /// Null for a cell that shows no prize.
    Node* prize(int cell) const { return m_prizes.at(cell).get(); }
    /// A valid prize: an item, or a currency amount of at least 1.
    static bool isShown(const VipAward& award);
    /// Where a cell's prize sits, from the disk's centre: clockwise from the top, cell 0 just right of it.
    static Vec2 cellOffset(int cell);

private:
    void close() override;
    void onEnter() override;
    void onExit() override;

    void buildDisk();
    void initRotateChosenPic();
    void initAward();
    Ptr<Node> createAwardIcons(const VipAward& award);
    void updateCostTips();
    void showLight();

    void doRotateDisk();
    void tickSpin();
    void showResultTips();
    /// What ends every spin, with or without a prize.
    void endSpin();
    void toast(std::string words, ToastKind kind);

    void SlotNode_TouchBegin(SlotNode& slot, const Touch& touch) override;
    void SlotNode_TouchMoved(SlotNode& slot, const Touch&) override { slot.CloseItemDetails(); }
    void SlotNode_TouchEnded(SlotNode& slot, const Touch&) override { slot.CloseItemDetails(); }
    void SlotNode_TouchCancelled(SlotNode& slot, const Touch&) override { slot.CloseItemDetails(); }

    WheelSpin m_spin;
    Ptr<Node> m_disk;
    std::array<Ptr<Sprite>, WheelSpin::kCells> m_highlights;
    std::array<Ptr<Node>, WheelSpin::kCells> m_prizes;
    Ptr<TextViewFT> m_freeLabel, m_costLabel;
    float m_interval = 0;
};

} // namespace game
