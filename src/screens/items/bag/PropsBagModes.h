// The bag panels over the player's bag and over the warehouse, in which items move between grids and grids are
// bought open.
#pragma once

#include "data/items/Grids.h"
#include "screens/items/bag/PropsBagLayer.h"

namespace game {

/// What the bag and the warehouse panels share. Moves and unlocks are only asked of the server: the grids redraw when
/// its reply has changed them, and until then a moved item is hidden, in both its grids.
class PropsBagModeStore : public PropsBagLayer {
protected:
    using PropsBagLayer::PropsBagLayer;

    /// Of every grid up to that one that is still locked.
    virtual int unlockCostGold(int tappedIndex) const = 0;
    /// 0 when sent.
    virtual int requestMove(int from, int to) = 0;
    virtual int requestUnlock(int tappedIndex) = 0;
    virtual ItemGridRef gridAt(int index) const = 0;
    /// A tap on a locked grid, after its dialog has opened, or not.
    virtual void lockedGridTapped() {}

    Ptr<PropsAdapter> PropsBagDataSource_ItemData(int position) const override;
    void SlotNode_TouchEnded(SlotNode& slot, const Touch& touch) override;

    /// Also, when the reply is a refusal, the page is drawn again, which shows the items of a refused move.
    void redrawOnRefusal(std::string_view notification);

private:
    void offerUnlock(const SlotNode& slot);
    void moveItem(SlotNode& from, SlotNode& to);
};

/// The player's bag. While the bag is full and no grid has yet been bought open, it points at its first locked grid.
class PropsBagModeBag final : public PropsBagModeStore {
public:
    PropsBagModeBag(int touchPriority, Size size);

    void RefreshBag() override;

private:
    int PropsBagDataSource_UnlockCount() const override;
    int unlockCostGold(int tappedIndex) const override;
    int requestMove(int from, int to) override;
    int requestUnlock(int tappedIndex) override;
    ItemGridRef gridAt(int index) const override;
    void lockedGridTapped() override { updateUnlockGuide(true); }

    void updateUnlockGuide(bool unlockTried);
};

class PropsBagModeWarehouse final : public PropsBagModeStore {
public:
    PropsBagModeWarehouse(int touchPriority, Size size);

private:
    int PropsBagDataSource_UnlockCount() const override;
    int unlockCostGold(int tappedIndex) const override;
    int requestMove(int from, int to) override;
    int requestUnlock(int tappedIndex) override;
    ItemGridRef gridAt(int index) const override;
    void SlotNode_TouchCancelled(SlotNode& slot, const Touch& touch) override;
};

} // namespace game
