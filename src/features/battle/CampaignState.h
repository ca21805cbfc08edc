// The road from the city to a stage battle and back: chapter map, lobby, instance server and stage map.
#pragma once

#include "features/battle/BattleViews.h"
#include "features/battle/ScreenLink.h"
#include "protocol/battle/InstanceMessages.h"

#include <optional>

namespace game {

class CampaignState {
public:
    ScreenLink<ChapterMapView> chapterMap;
    ScreenLink<StageMapView> stageMap;

    int chapterId = 0;
    /// kHeroMapId for the hero dungeon.
    int mapId = 0;
    /// The fought enemy's place on its map, from 1.
    int stageNumber = 0;
    /// The progress has just reached the fought stage.
    bool mapAdvanced = false;
    /// The story to tell if this battle advances the map.
    std::optional<int> pendingStory;

    std::vector<protocol::StageEnemy> stageEnemies;
    std::vector<protocol::HeroEnemy> heroEnemies;
    int heroResetCount = 0;

    /// In gold.
    int64_t heroResetCost() const { return 30 * (int64_t{heroResetCount} + 1); }

    // The chapter map's requests.
    void connectToBRL();
    /// Remembers the dungeon and asks for a room in it.
    void sendEnterRoom(int chapter, int map);
    void sendPassedAward(int chapter, int map);
    void removeSandtable();
    void closeBRLServer();

    // The stage map's requests.
    void sendEnterBattle(protocol::EnemyKind kind, int enemyId);
    void sendResetHero();
    void removeBattleMap();
    void closeInstantServer();

    // What the replies lead to.
    /// Swaps the chapter map for the stage map; `current` is -1 for the hero map.
    void createBattleMap(int current);
    void createBattle();
    /// After a win: a fought hero stays killed until the next reset.
    void changeHeroState();

private:
    bool m_heroBattle = false;
    int m_foughtEnemyId = protocol::StageEnemy::kNone;
};

} // namespace game
