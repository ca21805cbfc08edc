// The mission tracker in the city's top-right corner: what to do next, and a press to be led there.
#pragma once

#include "engine/widgets/Menu.h"
#include "features/city/missions/MissionRules.h"

namespace game {

class MissionItem final : public Layer {
public:
    /// While a panel is open, a press leads nowhere.
    explicit MissionItem(std::function<bool()> isPanelOpen);

private:
    void updateShowMission(std::optional<int> changedId);
    void updateIcon();
    /// Shows nothing: the chain is over.
    void clear();
    void showPointer(bool shown);
    void follow();

    std::function<bool()> m_isPanelOpen;
    TrackedMission m_tracked;
    Ptr<Menu> m_menu;
    Weak<Node> m_pointer;
};

} // namespace game
