// What the NPCs, the quest log and the tracker make of the player's missions.
#pragma once

#include "features/city/missions/MissionController.h"

#include <optional>

namespace game {

struct SActorData;

enum class MissionSign { None, Available, InProgress, Complete };

/// What the tracker shows, and where a press on it leads.
struct TrackedMission {
    const SMissionData_Usual* mission = nullptr;
    MissionTarget target;
    /// The level that the player has yet to reach, or 0.
    int requiredLevel = 0;
    /// An unfinished HUD mission: a press does nothing.
    bool newPlayerLock = false;

    /// The tracker carries a pointer.
    bool isBattleGuide() const { return mission->kind == MissionKind::BattleGuide && !newPlayerLock; }
};

/// All read the mission controller, the bag and the player's level.
namespace MissionRules {

inline constexpr size_t kMaxAccepted = 20, kMaxListedByNpc = 4;

bool suitsLevel(const SMissionData_Usual& mission);
/// The rows of an NPC's dialog: to hand in, then to accept, then in progress.
std::vector<const SMissionData_Usual*> listedBy(const SActorData& npc);
MissionSign signOf(const SActorData& npc);
/// The quest log's second tab.
std::vector<const SMissionData_Usual*> available();

// Where an accepted mission leads: to its hand-in NPC once it can be completed, until then to one of its requirements.
/// For the NPC dialog and the tracker: the first monster, else the first item.
MissionTarget targetOf(const SMissionData_Usual& mission);
/// The last requirement that the log lists.
MissionTarget questLogTargetOf(const SMissionData_Usual& mission);
/// For the walk that starts unasked: the first item, else the first monster.
MissionTarget targetAfterAccept(const SMissionData_Usual& mission);

/// While any mission is accepted: the one that has just changed, else the latest. Otherwise the next one to accept.
/// Without a result the tracker stays as it is.
std::optional<TrackedMission> tracked(std::optional<int> changedId = {});
/// Sets out for the tracker's target.
void follow(const TrackedMission& shown);

} // namespace MissionRules
} // namespace game
