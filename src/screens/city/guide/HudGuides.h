// The tutorial's part in the HUD: it queues the guides of a level-up, and points the way to a feature's first use.
#pragma once

#include "app/Prelude.h"
#include "engine/scene/Node.h"

namespace game {

class MainUILayer;

/// Shows nothing itself: it is a node to listen for as long as the HUD lives.
class HudGuides final : public Node {
public:
    explicit HudGuides(MainUILayer& hud);

    /// Points again for a new-player mission that was left undone at the last logout.
    void checkSpecialMission();
    /// Moves the pointers between the switcher and the icons.
    void baseBarSwitched(bool shown);
    void characterWindowOpened();

private:
    void levelUp();
    void showNewPlayer(int missionId);
    void hideNewPlayer();

    MainUILayer& m_hud;
};

} // namespace game
