// An enemy on a stage map: a still picture, or a living figure with a taunt while it is the one to fight.
#pragma once

#include "features/battle/CampaignLayout.h"
#include "ui/Builders.h"

namespace game {

class EnemyButton : public MenuItem {
public:
    EnemyButton(const MapSpot& spot, int actorId, Callback callback);

    int actorId() const { return m_actorId; }

    void showName(std::string_view name);
    void setKilledMark(bool shown) { m_killedMark->setVisible(shown); }
    void setGreyed(bool greyed) { normalPicture()->setColor(greyed ? ui::kGreyedOut : kWhite); }

    void becomeTarget();
    void standDown();

private:
    void placeName(float height);

    int m_actorId;
    Ptr<Node> m_killedMark, m_name;
    /// Holds the figure and its bubble, at the enemy's feet.
    Ptr<Node> m_target;
};

} // namespace game
