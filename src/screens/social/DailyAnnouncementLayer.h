// The board of news that the player sees once after each login.
#pragma once

#include "ui/Panel.h"

namespace game {

struct DailyAnnouncement;

class DailyAnnouncementLayer final : public ui::Panel {
public:
    explicit DailyAnnouncementLayer(const DailyAnnouncement& news);

private:
    void onTouchMoved(const Touch& touch) override;

    void buildBoard();
    void buildContent(const DailyAnnouncement& news);

    /// It hangs down from its origin.
    Ptr<Node> m_content;
};

} // namespace game
