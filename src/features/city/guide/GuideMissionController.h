// Leads the player from a material to the campaign stage that drops it.
#pragma once

#include "data/tables/Table.h"

namespace game {

struct GuideMissionController {
    static GuideMissionController& sharedGuideMissionController();

    void ResetGuideMissionIndex() { *this = {}; }
    /// False for an unknown item and, with a toast, for a stage that the player has not cleared.
    bool GoToMissionByMaterialID(int itemId);

    /// What the chapter map and the stage map point at.
    int city = kNoId, map = kNoId, stage = kNoId;
};

} // namespace game
