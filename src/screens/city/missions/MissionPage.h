// The right half of the quest log: one mission's name, target, description and rewards.
#pragma once

#include "app/Prelude.h"
#include "engine/widgets/Menu.h"

namespace game {

struct SMissionData_Usual;

class MissionPage final : public Node {
public:
    struct Actions {
        MenuItem::Callback findWay;
        /// Null for a mission that is yet to be accepted.
        MenuItem::Callback giveUp;
    };

    /// Without a mission it says that the tab is empty, and offers no button.
    MissionPage(Size size, const SMissionData_Usual* mission, const Actions& actions);

    void lockButton() { m_menu->setEnabled(false); }

private:
    /// Gives the title's right edge.
    float addTitle(std::string_view title);
    void addName(std::string_view name);
    void addLinks(const std::vector<std::string>& links, const MenuItem::Callback& callback);
    void addDescription(std::string_view words);
    void addRewards(const SMissionData_Usual& mission);
    void addButtons(const Actions& actions);

    Ptr<Menu> m_menu;
    /// The top of the next block.
    float m_y;
};

} // namespace game
