// The chapter map: the dungeons around the city that the player stands in.
#pragma once

#include "app/files/SheetHandle.h"
#include "features/battle/BattleViews.h"
#include "features/battle/CampaignLayout.h"
#include "screens/battle/campaign/CampaignMap.h"

namespace game {

class PassAwardPanel;

class Sandtable : public CampaignMap, public ChapterMapView {
public:
    /// Connects to the lobby, whose answer brings the dungeons. Null for a chapter without a layout.
    static Ptr<Sandtable> create(int chapter);

    Sandtable(int chapter, CampaignLayout layout);

    void replaceWithStageMap(int chapterId, int mapId, int current) override;
    void close() override { removeFromParent(); }

private:
    void leave() override;

    void initButton(int highestOpenMap);
    void addMarkers(MenuItem& button, int map);
    void ShowHeroGuideStep();
    void enterDungeon(int map);

    void showAward();
    void updateAward();

    int m_chapter;
    CampaignLayout m_layout;
    SheetHandle m_sheet;
    /// A dungeon's button is tagged with its map id.
    Ptr<Menu> m_dungeons;
    Ptr<MenuItem> m_awardButton;
    Ptr<Node> m_awardSparks;
    Weak<PassAwardPanel> m_awardPanel;
    Weak<Node> m_materialMarker;
};

} // namespace game
