/*
 * Works out which missions an NPC, the quest log and the tracker show, from the mission table, the
 * controller's lists and the player's level, and where an accepted one leads. Predicates on level
 * and offer feed the rows and signs, and leadOf serves the three target functions, which differ in
 * the order of requirements they hand it. tracked picks one mission with its target, and follow
 * passes that target to the controller's findWay.
 */
#include "features/city/missions/MissionRules.h"

#include "data/DataTools.h"
#include "data/player/GamePlayNetController.h"
#include "features/battle/BattleController.h"

namespace game::MissionRules {
namespace {

using Mission = SMissionData_Usual;

const Mission* missionById(int id) {
    return DataTools::getInstance().getMissionDataById(id);
}

const Mission* successorOf(int id) {
    const Mission* mission = missionById(id);
    return mission ? missionById(mission->successorId) : nullptr;
}

// Levels compare as unsigned, so a maximum of -1 is no limit.
bool isTooLowFor(const Mission& mission) {
    // The cast also turns a negative minimum into a huge one, so only the maximum can use -1 for
    // no limit.
    return static_cast<uint32_t>(playerState().getMainPlayerLevel()) < static_cast<uint32_t>(mission.minLevel);
}

bool isTooHighFor(const Mission& mission) {
    return static_cast<uint32_t>(playerState().getMainPlayerLevel()) > static_cast<uint32_t>(mission.maxLevel);
}

bool isUntouched(const Mission& mission) {
    return !missionController().isAccepted(mission.id) && !missionController().isCompleted(mission.id);
}

// Leaves the level out: listedBy lets a main mission through at any level, while signOf asks
// suitsLevel for every offer.
bool isOnOffer(const NpcMission& entry, const Mission& mission) {
    return entry.handsOut() && isUntouched(mission) &&
           (mission.prerequisiteId == kNoId || missionController().isCompleted(mission.prerequisiteId));
}

enum class Requirement { Item, Monster };
using Stages = std::vector<MissionTarget>;

// Slot i of the ids belongs with slot i of the cities, guide maps and guide targets. Ids in slots
// 0 and 2 with none in slot 1 give two stages, which keep the places of slots 0 and 2.
Stages stagesOf(const Mission& mission, Requirement kind) {
    const auto& ids = (kind == Requirement::Item ? mission.requiredItems : mission.requiredMonsters).ids;
    const auto& cities = kind == Requirement::Item ? mission.itemCities : mission.monsterCities;
    Stages stages;
    for (size_t i = 0; i < ids.size(); ++i)
        if (ids[i] != kNoId)
            stages.push_back({.city = cities[i], .map = mission.guideMaps[i], .stage = mission.guideTargets[i]});
    return stages;
}

// A mission that can be completed leads to its NPC whatever stages it has. Without any stage the
// target keeps city 0, at which follow stops.
MissionTarget leadOf(const Mission& mission, const Stages& preferred, const Stages& others) {
    if (missionController().isCanComplete(mission))
        return MissionTarget::of(mission.handInNpc);
    const Stages& stages = preferred.empty() ? others : preferred;
    return stages.empty() ? MissionTarget{} : stages.front();
}

std::optional<TrackedMission> trackAccepted(int missionId) {
    const Mission* mission = missionById(missionId);
    if (!mission)
        return {};
    const bool locked = isHudMission(missionId) && missionController().accepted.back().state == 0;
    return TrackedMission{.mission = mission, .target = targetOf(*mission), .newPlayerLock = locked};
}

// Runs only with nothing accepted, so it does not test for that. A successor above the player's
// level is still shown: at level 12 a minimum of 15 gives requiredLevel 15, and at level 15 it
// gives 0.
std::optional<TrackedMission> trackNext() {
    const MissionController& missions = missionController();
    for (const int id : missions.completed) {
        const Mission* next = successorOf(id);
        if (next && !missions.isCompleted(next->id) && !isTooHighFor(*next))
            return TrackedMission{next, MissionTarget::of(next->acceptNpc), isTooLowFor(*next) ? next->minLevel : 0};
    }
    // Entry missions come second and are taken at any level, with requiredLevel left at 0.
    for (const int id : missions.entryMissions)
        if (const Mission* entry = missionById(id); entry && !missions.isCompleted(id))
            return TrackedMission{entry, MissionTarget::of(entry->acceptNpc)};
    return {};
}

} // namespace

bool suitsLevel(const Mission& mission) {
    return !isTooLowFor(mission) && !isTooHighFor(mission);
}

std::vector<const Mission*> listedBy(const SActorData& npc) {
    const MissionController& missions = missionController();
    std::vector<const Mission*> rows, offered, inProgress;
    for (const NpcMission& entry : npc.missions) {
        const Mission* mission = missionById(entry.missionId);
        if (!mission)
            break;
        // Asks isCanComplete, not canHandIn, so a new-player mission not yet reported done already
        // sits among the first rows.
        if (entry.takesBack() && missions.isAccepted(mission->id))
            (missions.isCanComplete(*mission) ? rows : inProgress).push_back(mission);
        else if (isOnOffer(entry, *mission) && (mission->kind == MissionKind::Main || suitsLevel(*mission)))
            offered.push_back(mission);
    }
    rows.insert(rows.end(), offered.begin(), offered.end());
    rows.insert(rows.end(), inProgress.begin(), inProgress.end());
    // Cuts from the end: of one to hand in, three offers and two in progress, the last two go. The
    // min keeps resize from filling a shorter list with null pointers.
    rows.resize(std::min(rows.size(), kMaxListedByNpc));
    return rows;
}

MissionSign signOf(const SActorData& npc) {
    const MissionController& missions = missionController();
    MissionSign sign = MissionSign::None;
    for (const NpcMission& entry : npc.missions) {
        const Mission* mission = missionById(entry.missionId);
        if (!mission)
            continue;
        if (entry.takesBack() && missions.isAccepted(mission->id)) {
            if (missions.canHandIn(*mission))
                return MissionSign::Complete;
            // A new-player mission that waits for the server's word even covers an earlier offer.
            if (sign == MissionSign::None || missions.isCanComplete(*mission))
                sign = MissionSign::InProgress;
        } else if (isOnOffer(entry, *mission) && suitsLevel(*mission)) {
            // Replaces an InProgress from an earlier entry. The loop goes on, because a later
            // entry may still give Complete.
            sign = MissionSign::Available;
        }
    }
    return sign;
}

std::vector<const Mission*> available() {
    std::vector<const Mission*> rows;
    const auto offer = [&](const Mission* mission) {
        // A successor can also stand among the entry missions. The search by pointer drops the
        // repeat as long as the table gives one address per mission.
        if (mission && isUntouched(*mission) && suitsLevel(*mission) && std::ranges::find(rows, mission) == rows.end())
            rows.push_back(mission);
    };
    for (const int id : missionController().completed)
        offer(successorOf(id));
    for (const int id : missionController().entryMissions)
        offer(missionById(id));
    return rows;
}

MissionTarget targetOf(const Mission& mission) {
    return leadOf(mission, stagesOf(mission, Requirement::Monster), stagesOf(mission, Requirement::Item));
}

MissionTarget questLogTargetOf(const Mission& mission) {
    Stages monsters = stagesOf(mission, Requirement::Monster), items = stagesOf(mission, Requirement::Item);
    // leadOf takes the front, so reversing makes the last filled slot win; monsters still come
    // before items.
    std::ranges::reverse(monsters);
    std::ranges::reverse(items);
    return leadOf(mission, monsters, items);
}

MissionTarget targetAfterAccept(const Mission& mission) {
    return leadOf(mission, stagesOf(mission, Requirement::Item), stagesOf(mission, Requirement::Monster));
}

std::optional<TrackedMission> tracked(std::optional<int> changedId) {
    const auto& accepted = missionController().accepted;
    // value_or evaluates accepted.back() even when changedId is given, so the empty list has to be
    // split off first.
    return accepted.empty() ? trackNext() : trackAccepted(changedId.value_or(accepted.back().missionId));
}

void follow(const TrackedMission& shown) {
    if (shown.target.city < 1)
        return;
    MissionController& missions = missionController();
    if (!shown.target.isNpc) {
        // The new target is a stage, so a walk to an NPC that is still pending must not open its
        // dialog.
        missions.way.walkToNpc = false;
        if (shown.target.city != battleController().currentSceneId)
            missions.npcTouched = shown.isBattleGuide();
    }
    missions.findWay(shown.target);
    missions.missionBattle = false;
}

} // namespace game::MissionRules
