// The formation screen: the nine seats, the pets that wait beside them, and the dragging between the two.
#pragma once

#include "app/files/SheetHandle.h"
#include "features/battle/BattleViews.h"
#include "features/battle/Formation.h"
#include "ui/Panel.h"

namespace game {

class Embattle final : public ui::Panel, public FormationView {
public:
    Embattle();

    /// The centre of a seat or of a place of the list.
    static Vec2 positionOf(int point);

    void updateAll() override;

private:
    struct Drag {
        int point;
        Ptr<Node> icon;
    };

    void close() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch&) override { redraw(); }

    void redraw();
    void addPoint(int point);
    void addLock(int seat);
    void addSeatedFighter(int seat, int order);
    void updateNewPlayer();

    std::optional<int> openPointAt(Vec2 location) const;
    void highlight(std::optional<int> point);
    void showTips(int actorId, Vec2 touch);
    void change(int from, int to);
    void askToOpen(int seat);
    void askToReset();

    SheetHandle m_sheet{"embattle/embattle.plist"};
    Formation m_formation;
    /// All that is built again after a change.
    Ptr<Node> m_grid;
    std::array<Weak<Node>, Formation::kPoints> m_icons;
    Ptr<Node> m_highlight, m_guide;
    Weak<Node> m_tips;
    std::optional<Drag> m_drag;
};

} // namespace game
