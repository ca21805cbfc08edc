// The way from the city to a stage battle, for the journeys that fight one.
#pragma once

#include "app/Notify.h"
#include "features/battle/BattleController.h"
#include "journeys/Journey.h"
#include "screens/battle/campaign/BattleMap.h"
#include "screens/battle/campaign/Sandtable.h"

namespace support {

inline constexpr float kBattlePatience = 240;

inline Finder dungeon(int map) {
    return picture(game::format("sandtable_%d_%d.png", battleController().currentSceneId, map));
}

/// Counted from 1. The stages stand from left to right.
inline Finder enemy(int stage) {
    return node<EnemyButton>([stage](const EnemyButton& button) {
        return std::ranges::count_if(button.parent()->children(), [&](const Ptr<Node>& other) {
                   return other->position().x <= button.position().x;
               }) == stage;
    });
}

inline Finder leaveButton() {
    return picture("main_back_0.png");
}

/// Has the hero walk to the portal, as the tracker does.
inline void openChapterMap(Journey& journey) {
    post(notify::kAutoMoveToSandTable);
    journey.waitFor(dungeon(1));
}

inline void enterDungeon(Journey& journey, int map) {
    journey.tap(dungeon(map));
    journey.waitFor<BattleMap>();
}

} // namespace support
