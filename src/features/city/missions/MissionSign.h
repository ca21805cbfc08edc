// Which mission sign an NPC wears.
#pragma once

namespace game {

struct SActorData;

enum class MissionSign { None, InProgress, Available, Complete };

MissionSign missionSignOf(const SActorData& npc);

} // namespace game
