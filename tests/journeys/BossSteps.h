// The way to the world boss's fight, for the journeys that fight it in its city.
#pragma once

#include "journeys/Journey.h"
#include "screens/battle/replay/Battle.h"
#include "screens/city/persons/NPC.h"

namespace support {

inline Finder worldBoss() {
    return node<NPC>([](const NPC& npc) { return npc.getNpcId() == NPC::kWorldBossId; });
}

/// Walks right until the boss shows.
inline NPC& walkToBoss(Journey& journey) {
    for (int walks = 0; walks < 5 && !journey.sees(worldBoss()); ++walks) {
        journey.tap({560, 120});
        journey.run(1);
    }
    return static_cast<NPC&>(journey.waitFor(worldBoss()));
}

/// Taps the boss, and waits for the fight's replay.
inline void attackBoss(Journey& journey) {
    const NPC& figure = walkToBoss(journey);
    journey.tap(figure.toWorld(figure.touchArea().centre()));
    journey.waitFor<Battle>();
}

/// Skips to the end of the replay, where the damage dealt and the award show.
inline void skipToTheBossResult(Journey& journey) {
    journey.tap(picture("ui_battle_skip.png"));
    journey.waitFor(captionWith(text("bossHurt"_key)));
}

/// The result's button, which pops the fight's scene.
inline Finder collectButton() {
    return caption("bossGetAward"_key).in(node<Battle>());
}

} // namespace support
