// The player's missions, and the flags by which the screens hand each other the way to a mission's target.
#pragma once

#include "app/Prelude.h"
#include "data/rules/NewPlayerMissions.h"
#include "data/tables/MissionTable.h"
#include "engine/scene/Layer.h"
#include "protocol/community/MissionMessages.h"
#include "ui/ReplyWait.h"

#include <vector>

namespace game {

using protocol::SPlayerMissionData;

/// A new-player mission that the HUD points the way for, so that nobody walks anywhere.
constexpr bool isHudMission(int id) {
    return id == kStrengthenMission || id == kFormationMission;
}

enum class NewPlayerStage { None, Underway, Done };

/// An NPC, or else a stage on the city's chapter map. City 0 is nowhere.
struct MissionTarget {
    int city = 0;
    bool isNpc = false;
    int npcId = 0;
    int map = 0, stage = 0;

    static MissionTarget of(SMissionData_Usual::Npc npc) { return {npc.city, true, npc.id}; }
    bool operator==(const MissionTarget&) const = default;
};

/// What the controller needs of the quest log.
class MissionListView : public Layer {
public:
    virtual void flushList() = 0;
};

class MissionController {
public:
    /// What the player is being led to.
    struct Way {
        int npcId = 0;
        int guideMapId = 0, guideTargetId = 0;
        /// The NPC's dialog opens once the player stands still.
        bool walkToNpc = false;
        /// The walk starts when the next city has loaded.
        bool npcAfterCityChange = false, chapterMapAfterCityChange = false;
        /// The chapter map and the stage map point at the target.
        bool chapterMapGuide = false, battleGuide = false;
        /// The target is that of a MissionKind::BattleGuide.
        bool battleGuideMission = false;
    };

    /// The feature screens that show a pointer.
    struct FeatureGuides {
        bool equipment = false, recruit = false, formation = false, strengthen = false;
    };

    static MissionController& getInstance();

    /// The logout reset. npcTouched and featureGuides stay.
    void clear();

    /// Both in the server's order.
    std::vector<SPlayerMissionData> accepted;
    std::vector<int> completed;
    /// Offered without being the successor of another.
    std::vector<int> entryMissions{kFirstMission};

    Way way;
    bool npcTouched = false;
    FeatureGuides featureGuides;
    NewPlayerStage newPlayerStage = NewPlayerStage::None;
    bool newPlayerPointer = false;
    int newPlayerMissionId = 0;
    /// An accept or a hand-in is on its way. Unanswered, it lapses with a word after the servers' reply time, so that
    /// a silent server does not leave every NPC and the tracker deaf.
    bool requestPending = false;
    /// The reply to an accept or a hand-in has come.
    void noteAnswered();
    /// A mission's kills are all made, so the stage map may be left for its NPC.
    bool missionBattle = false;

    /// The quest log enters itself here.
    Weak<MissionListView> questLog;
    void flushMissionList();
    void closeMissionList();

    /// False without a connection.
    bool sendAcceptMission(int missionId, protocol::MissionOp op = protocol::MissionOp::Accept);
    bool sendCompleteMission(int missionId);

    /// Null for a mission that is not accepted.
    const SPlayerMissionData* progressOf(int missionId) const;
    bool isAccepted(int missionId) const { return progressOf(missionId) != nullptr; }
    bool isCompleted(int missionId) const;
    /// Accepted, with its items in the bag and its kills made.
    bool isCanComplete(const SMissionData_Usual& mission) const;
    /// The same, and a new-player mission has been reported done.
    bool canHandIn(const SMissionData_Usual& mission) const;
    /// Some accepted mission is a MissionKind::BattleGuide.
    bool getBattleGuide() const;

    /// Does nothing for a mission that is not a new-player mission.
    void setFeatureGuide(int missionId, bool on);

    /// Walks to the target, or asks for its city and walks once that has loaded.
    void findWay(const MissionTarget& target);
    /// For a touch on the map: the player goes their own way.
    void cancelWay() { way.walkToNpc = way.chapterMapGuide = way.battleGuide = false; }
    /// Also forgets the stage that was pointed at.
    void endWay();

private:
    void awaitAnswer();

    ui::ReplyWait m_answerWait;
};

inline MissionController& missionController() {
    return MissionController::getInstance();
}

} // namespace game
