// What the NPC dialog and the quest log both show of a mission.
#pragma once

#include "app/Prelude.h"
#include "data/tables/MissionTable.h"

namespace game {

/// Empty for a kind without a name.
std::string missionKindText(MissionKind kind);

/// Experience, money and items, in a row to the right of the node's origin.
Ptr<Node> createMissionRewards(const SMissionData_Usual& mission, std::string_view experience);

} // namespace game
