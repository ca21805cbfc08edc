// The chapter map's window that shows the chapter's pets and hands out the award for each passed dungeon.
#pragma once

#include "ui/Builders.h"

namespace game {

class PassAwardPanel : public Node {
public:
    PassAwardPanel(int chapter, std::function<void()> onClosed);

    /// The dungeon whose award can be claimed; 0 for none.
    void offer(int map, std::string_view name);

private:
    void buildPets();
    void buildAward();

    int m_chapter, m_map = 0;
    Ptr<TextViewFT> m_mapName;
    Ptr<MenuItem> m_claim;
};

} // namespace game
