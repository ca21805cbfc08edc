/*
 * Chooses the one sign for an NPC by going through its missions: one that can be handed in settles
 * it at once, otherwise an offer and work in progress compete by their order in the list. The
 * missions' state comes from the controller, the level from the player.
 */
#include "features/city/missions/MissionSign.h"

#include "data/DataTools.h"
#include "data/player/GamePlayNetController.h"
#include "features/city/missions/MissionController.h"

namespace game {

namespace {

bool isOnOffer(const SMissionData_Usual& mission) {
    const MissionController& missions = missionController();
    const int level = playerState().getMainPlayerLevel();
    return !missions.isAccepted(mission.id) && !missions.isCompleted(mission.id) && level >= mission.minLevel &&
           level <= mission.maxLevel &&
           (mission.prerequisiteId == kNoId || missions.isCompleted(mission.prerequisiteId));
}

} // namespace

MissionSign missionSignOf(const SActorData& npc) {
    const MissionController& missions = missionController();
    MissionSign sign = MissionSign::None;
    for (const NpcMission& entry : npc.missions) {
        const SMissionData_Usual* mission = DataTools::getInstance().getMissionDataById(entry.missionId);
        if (!mission)
            continue;
        if (entry.takesBack() && missions.isAccepted(mission->id)) {
            if (missions.canHandIn(*mission))
                return MissionSign::Complete;
            // A new-player mission that only waits for its feature to be used hides an offer listed before it.
            if (sign == MissionSign::None || missions.isCanComplete(*mission))
                sign = MissionSign::InProgress;
        } else if (entry.handsOut() && isOnOffer(*mission)) {
            // Also replaces an InProgress from an earlier entry. The loop goes on, since a later
            // mission may still be ready to hand in.
            sign = MissionSign::Available;
        }
    }
    return sign;
}

} // namespace game
