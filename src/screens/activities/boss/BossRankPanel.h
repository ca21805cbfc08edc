// The five who have hurt the world boss most. It starts off the screen; an arrow brings it out, and a touch slides it
// away again.
#pragma once

#include "protocol/records/WorldBossRecords.h"
#include "ui/Builders.h"

namespace game {

class BossRankPanel final : public Node {
public:
    explicit BossRankPanel(int menuPriority);

    void show(const protocol::SWorldBossRank& ranking, int fullHp);

private:
    struct Row {
        Ptr<TextViewFT> name, share;
    };

    void buildLabels();
    void slide(bool away);

    Ptr<Menu> m_menu;
    Ptr<MenuItem> m_board, m_arrow;
    std::array<Row, protocol::SWorldBossRank::kMaxEntries> m_rows;
    Ptr<TextViewFT> m_ownRank;
};

} // namespace game
