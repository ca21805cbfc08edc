// The vitality window: the day's tasks on the left, and the award tiers with their claims on the right.
#pragma once

#include "app/files/SheetHandle.h"
#include "ui/Panel.h"

namespace engine {
class TableView;
} // namespace engine

namespace game {

/// Pushed as a scene of its own, and at most one at a time.
class Vitality : public ui::Panel {
public:
    static constexpr int kRightTableTag = 1;

    /// The open window, or a new one.
    static Ptr<Vitality> createVitality();

    Vitality();

    /// The tier rows' buttons, tagged by tier.
    engine::TableView& rightTable() const { return *m_right; }

private:
    void initBackground();
    void initLeft();
    void initRight();
    void close() override;

    SheetHandle m_sheet{"vitality/vitality.plist"};
    Ptr<engine::TableView> m_right;
};

} // namespace game
