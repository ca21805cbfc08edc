// A player's way through the campaign: progress, and what a won stage earns.
#pragma once

#include "devserver/core/Realm.h"
#include "protocol/community/MissionMessages.h"

namespace devserver {

/// Null when there is no such map.
const StageMap* findMap(const World& world, int chapter, int map);
/// Null until the map is open. The hero map has none.
StageProgress* findProgress(Player& player, int chapter, int map);

/// Counts the map's next stage as cleared; its last one opens the next map.
void advance(Session& community, int chapter, const StageMap& map);

struct Spoils {
    uint32_t experience = 0, money = 0;
    std::vector<ItemStack> drops;
    /// Some drops did not fit and are lost.
    bool bagFull = false;
    /// With the drops in it.
    std::vector<Grid> bag;
};

/// Changes nothing yet. With `sellsEquipment`, equipment that drops is turned into money.
Spoils rollSpoils(Session& session, const Stage& stage, bool sellsEquipment = false);
/// Takes the stage's vim, gives the spoils, and counts its foes for the player's missions.
void collect(Session& community, const Stage& stage, Spoils spoils, MissionUpdateNotice::Prompt prompt);

} // namespace devserver
