/*
 * Keeps the player's missions, sends the requests to accept them and hand them in, judges whether
 * their goals are met, and leads the player to their targets. Each request marks itself as pending
 * until noteAnswered or the wait's callback lifts the mark. The checks build on each other:
 * canHandIn on isCanComplete, and that on progressOf. findWay leaves the target in the shared way,
 * to be read after a change of city or by the chapter map.
 */
#include "features/city/missions/MissionController.h"

#include "app/Notify.h"
#include "data/DataTools.h"
#include "data/items/ItemBags.h"
#include "data/player/GamePlayNetController.h"
#include "features/battle/BattleController.h"
#include "net/NetWorkGloble.h"

namespace game {
namespace {

// Slots with kNoId are empty, so a pack without items is always satisfied. std::cmp_less compares
// by value even if one side is signed and the other unsigned.
bool IsHaveEnoughItem(const SItemPackData& items) {
    const auto& bag = PropsBag::sharedPropsBag();
    for (int i = 0; i < SItemPackData::kSize; ++i)
        if (items.ids[i] != kNoId && std::cmp_less(bag.getPropsCountById(items.ids[i]), items.counts[i]))
            return false;
    return true;
}

bool IsHaveEnoughKillMonsterCount(const SMissionData_Usual& mission, const SPlayerMissionData& progress) {
    const SItemPackData& monsters = mission.requiredMonsters;
    // In every mode but 0 one total in the first slot decides, whatever the monster ids are.
    if (mission.killMode != 0)
        return std::cmp_greater_equal(progress.counts[0], monsters.counts[0]);
    // Progress has no ids of its own here: its slot i counts for the required monster in slot i,
    // so both must keep the same order.
    for (int i = 0; i < SItemPackData::kSize; ++i)
        if (monsters.ids[i] != kNoId && std::cmp_less(progress.counts[i], monsters.counts[i]))
            return false;
    return true;
}

} // namespace

MissionController& MissionController::getInstance() {
    static MissionController instance;
    return instance;
}

// The assignment overwrites every member, so whatever has to outlive a clear must first be copied
// into the fresh object, as these two are.
void MissionController::clear() {
    MissionController fresh;
    fresh.npcTouched = npcTouched;
    fresh.featureGuides = featureGuides;
    *this = std::move(fresh);
}

void MissionController::flushMissionList() {
    if (const auto list = questLog.lock())
        list->flushList();
}

void MissionController::closeMissionList() {
    // With the handle emptied first, a flush or a second close during the removal finds no list.
    if (const auto list = std::exchange(questLog, nullptr).lock())
        list->removeFromParent();
}

bool MissionController::sendAcceptMission(int missionId, protocol::MissionOp op) {
    auto& server = CNetWorkGloble::sharedNetWork().community;
    // Nothing is marked as pending without a connection, since no answer would come to lift the
    // mark.
    if (!server.IsConnecting())
        return false;
    // The wait begins before the message goes out, so an answer cannot arrive ahead of it.
    awaitAnswer();
    server.Msg_CTOS_So_Mission_Accept(op, missionId);
    return true;
}

bool MissionController::sendCompleteMission(int missionId) {
    auto& server = CNetWorkGloble::sharedNetWork().community;
    if (!server.IsConnecting())
        return false;
    awaitAnswer();
    server.Msg_CTOS_So_Mission_Complete(missionId);
    return true;
}

void MissionController::awaitAnswer() {
    requestPending = true;
    // The quest log's page, locked for a give-up, comes back whole.
    m_answerWait.begin([] {
        missionController().requestPending = false;
        missionController().flushMissionList();
    });
}

void MissionController::noteAnswered() {
    requestPending = false;
    m_answerWait.end();
}

const SPlayerMissionData* MissionController::progressOf(int missionId) const {
    const auto found = std::ranges::find(accepted, missionId, &SPlayerMissionData::missionId);
    // Points into the accepted list, so it must not be kept across a change of that list.
    return found == accepted.end() ? nullptr : &*found;
}

bool MissionController::isCompleted(int missionId) const {
    return std::ranges::find(completed, missionId) != completed.end();
}

bool MissionController::isCanComplete(const SMissionData_Usual& mission) const {
    const SPlayerMissionData* progress = progressOf(mission.id);
    // A mission that was not accepted has no progress and stops here, before the pointer is used.
    return progress && IsHaveEnoughItem(mission.carriedItems) && IsHaveEnoughItem(mission.requiredItems) &&
           IsHaveEnoughKillMonsterCount(mission, *progress);
}

bool MissionController::canHandIn(const SMissionData_Usual& mission) const {
    // isCanComplete must come first: it is true only if progressOf finds an entry, which makes the
    // second lookup fit to dereference. A new player's mission also needs a state other than 0.
    return isCanComplete(mission) && (!isNewPlayerMission(mission.id) || progressOf(mission.id)->state != 0);
}

bool MissionController::getBattleGuide() const {
    return std::ranges::any_of(accepted, [](const SPlayerMissionData& progress) {
        const auto* mission = DataTools::getInstance().getMissionDataById(progress.missionId);
        // Accepted missions that the tables do not know are passed over.
        return mission && mission->kind == MissionKind::BattleGuide;
    });
}

void MissionController::setFeatureGuide(int missionId, bool on) {
    // Any other mission leaves all three flags as they are.
    if (missionId == kStrengthenMission)
        featureGuides.strengthen = on;
    else if (missionId == kRecruitMission)
        featureGuides.recruit = on;
    else if (missionId == kFormationMission)
        featureGuides.formation = on;
}

void MissionController::findWay(const MissionTarget& target) {
    // A target without a city leaves the current way untouched.
    if (target.city < 1)
        return;
    // Before any post: a player who stands at the portal gets the chapter map at once, and it reads these.
    if (target.isNpc) {
        way.npcId = target.npcId;
    } else {
        way.chapterMapGuide = way.battleGuide = true;
        way.guideMapId = target.map;
        way.guideTargetId = target.stage;
    }

    // For another city only the request goes out now; the flag keeps the rest of the way for after
    // the change.
    if (target.city != battleController().currentSceneId) {
        (target.isNpc ? way.npcAfterCityChange : way.chapterMapAfterCityChange) = true;
        playerState().gameChangeCityRequest(target.city);
    } else if (target.isNpc) {
        way.walkToNpc = true;
        post(notify::kAutoMoveToNpc, IntPayload(target.npcId));
    } else {
        post(notify::kAutoMoveToSandTable);
    }
}

void MissionController::endWay() {
    cancelWay();
    // Takes back the map and stage that findWay sets for a target other than an NPC.
    way.guideMapId = way.guideTargetId = 0;
}

} // namespace game
