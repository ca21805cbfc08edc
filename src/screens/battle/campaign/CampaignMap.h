// What the chapter map and the stage map share: they cover the city, have a leave button and can show the tutorial.
#pragma once

#include "ui/Builders.h"
#include "ui/images/Effects.h"

namespace game {

class CampaignMap : public Layer {
protected:
    CampaignMap();

    virtual void leave() = 0;
    /// The menu of the leave button.
    Menu& cornerMenu() const { return *m_cornerMenu; }
    MenuItem& leaveButton() const { return *m_leaveButton; }

    /// An arrow for the caller to add to the button's parent, or to the map. It stands beside the button.
    static Ptr<Node> pointerAt(const Node& button, GuidePointer kind);
    /// The tutorial's arrow, which the next touch removes.
    void showGuide(const Node& button, GuidePointer kind);
    void removeGuide() { m_guide->removeAllChildren(); }

    bool onTouchBegan(const Touch&) override;

private:
    Ptr<Menu> m_cornerMenu;
    Ptr<MenuItem> m_leaveButton;
    Ptr<Node> m_guide;
};

} // namespace game
