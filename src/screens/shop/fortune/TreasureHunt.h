// The treasure hunt: three free digs a day with the silver shovel, more for gold with the gold one, and the stone
// that each dig turns up flying out of the ground.
#pragma once

#include "ui/Panel.h"

namespace game {

class TextViewFT;

/// Pushed as a scene of its own; it pops that scene when it closes.
class TreasureHunt : public ui::Panel {
public:
    enum Tag {
        kGroundTag = 0,
        kFreeTipTag = 1,
        kGoldTipTag = 2,
        kStoneTag = 4,
        kCloseTag = 5,
        kDigPointerTag = 6,
        kClosePointerTag = 7,
        kVipNoteTag = 8
    };

    TreasureHunt();

    /// Where a won stone may start its flight, in the order laid out; short when a picture is missing.
    const std::vector<Vec2>& stonePositions() const { return m_stones; }
    /// Of the dig ground.
    TextViewFT& tip(int tag) const;

private:
    void initBackGround();
    void initShownStone();
    void guideDigStone();

    void onEnter() override;
    void onExit() override;
    void close() override;

    void updateUseTip();
    void showDiggedStone();

    void menu_SilverShovel();
    void menu_GoldShovel();

    Node& ground() const { return *childByTag(kGroundTag); }

    std::vector<Vec2> m_stones;
    bool m_goldTipMoved = false;
};

} // namespace game
