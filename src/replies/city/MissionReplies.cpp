/*
 * Keeps the player's accepted and completed missions in step with the community server and leads
 * the player on to the next step. Replies to accepting, giving up and handing in change the lists
 * in missionController(), and progress notices replace the stored counts. After the lists are
 * changed, notifications refresh the signs, the quest log and the chat. Then a story may start,
 * and if none does, the player may be walked to the next target. New player missions also move the
 * guide through its stages.
 */
#include "app/Notify.h"
#include "app/text/Text.h"
#include "app/text/Words.h"
#include "data/DataTools.h"
#include "features/battle/BattleController.h"
#include "features/city/guide/GuideFunctionController.h"
#include "features/city/missions/MissionRules.h"
#include "features/hub/NotifyObjects.h"
#include "replies/Refusals.h"
#include "replies/ReplyTable.h"

namespace game {
namespace {

using namespace protocol;
using Mission = SMissionData_Usual;

// Both refusal tables use this code, and refuse() posts a further notice for it.
constexpr int kBagFull = 2;

// One reply type answers both accepting and giving up, so this table holds refusals of either,
// such as code 5 for a mission that cannot be given up.
constexpr ResultKeys kAcceptRefusals = {
    {0, "missionAcceptFail"_key}, {kBagFull, "commonMessageNotEnoughSpaceInPropsBag"_key},
    {3, "warningUnknow"_key},     {4, "warningUnknow"_key},
    {5, "missionCantUiveup"_key},
};
constexpr ResultKeys kHandInRefusals = {
    {kBagFull, "commonMessageNotEnoughSpaceInPropsBag"_key},
    {3, "missionResultUnfinish"_key},
};

void refuse(int result, ResultKeys refusals) {
    showRefusal(result, refusals);
    if (result == kBagFull)
        post(notify::kNotEnoughSpaceInPropsBag);
}

const DataTools& data() {
    return DataTools::getInstance();
}

void tellInChat(TextKey event, const Mission& mission, const std::string& more = {}) {
    post(notify::kShowMissionInChat, MissionChatLine(spaced({labelled(text(event), mission.name), more})));
}

/// Starts the mission's story, or the scene that follows it, if one of them is meant for this moment.
bool showStory(const Mission& mission, DialogueKind moment) {
    // A mission names one story, and the scene linked after it may belong to another moment. If
    // the first is for accepting and the next for handing in, a hand-in skips the first and shows
    // the next. The search goes no further than one link, and a nextSceneId of 0 means there is
    // none.
    const SDialogueScenesData* story = data().getStoryData(mission.storyId);
    if (story && story->kind != moment)
        story = story->nextSceneId != 0 ? data().getStoryData(story->nextSceneId) : nullptr;
    if (!story || story->kind != moment)
        return false;
    post(notify::kShowStory, IntPayload(story->id));
    // Callers use the result to hold back the automatic walk while a story is on screen.
    return true;
}

void setNewPlayerStage(int missionId, NewPlayerStage stage) {
    // Ordinary missions leave the guide untouched, so callers need not test for them.
    if (!isNewPlayerMission(missionId))
        return;
    // The stage None switches the mission's guide off; other stages switch it on.
    missionController().setFeatureGuide(missionId, stage != NewPlayerStage::None);
    missionController().newPlayerStage = stage;
}

void removeAccepted(int missionId) {
    std::erase_if(missionController().accepted, [&](const auto& progress) { return progress.missionId == missionId; });
}

void onAccepted(int missionId, int mark) {
    MissionController& missions = missionController();
    auto& guides = GuideFunctionController::getInstance();
    // May be null for an id without mission data. The lists, signs and guide are still updated
    // then, while chat, story and walk are left out.
    const Mission* mission = data().getMissionDataById(missionId);

    // A progress notice may have entered the mission already.
    if (!missions.isAccepted(missionId))
        missions.accepted.push_back({.missionId = missionId});
    post(notify::kUpdateNpcMissionSign);
    post(notify::kUpdateMissionItem);
    if (!isNewPlayerMission(missionId))
        post(notify::kAcceptMission);
    if (mission)
        tellInChat("missionEnter"_key, *mission);

    if (mark == MissionAcceptReply::kOpensEliteMissions) {
        guides.eliteMissionStep = EliteMissionStep::Activated;
        post(notify::kActiveEliteMission);
    }
    setNewPlayerStage(missionId, NewPlayerStage::Underway);
    if (isHudMission(missionId)) {
        missions.newPlayerPointer = true;
        post(notify::kUiLayerShowNewPlayer, IntPayload(missionId));
    }

    // The story is started inside this condition, so it has to stay even if the walk below is
    // changed.
    if (!mission || showStory(*mission, DialogueKind::AtAccept))
        return;
    // The walk would get in the way of a guide on screen, and some missions forbid it in their
    // data.
    if (!guides.isShowing() && !mission->noAutoWalk && !isHudMission(missionId))
        missions.findWay(MissionRules::targetAfterAccept(*mission));
}

void onAbandoned(int missionId) {
    // Removed before the notices go out, so that listeners no longer find the mission in the list.
    removeAccepted(missionId);
    post(notify::kUpdateNpcMissionSign);
    post(notify::kUpdateMissionItem);
    if (const Mission* mission = data().getMissionDataById(missionId))
        tellInChat("missionCancel"_key, *mission);
    setNewPlayerStage(missionId, NewPlayerStage::None);
    if (isHudMission(missionId))
        post(notify::kUiLayerHideNewPlayer);
    missionController().flushMissionList();
}

void Msg_STOC_So_Mission_Accept_Result(const MissionAcceptReply& reply) {
    // Noted ahead of the result test, so a refusal counts as an answer too.
    missionController().noteAnswered();
    if (reply.result != kSuccess) {
        refuse(reply.result, kAcceptRefusals);
        // The quest log locked its page for a give-up, which a refusal need not name.
        missionController().flushMissionList();
    } else if (reply.op == MissionOp::Accept)
        onAccepted(reply.missionId, reply.mark);
    else if (reply.op == MissionOp::Abandon)
        onAbandoned(reply.missionId);
}

// Lists items first, then experience and money. An item without data is skipped, and so is an
// amount of zero.
std::string describe(const MissionReward& reward) {
    std::string words = text("battleArenaGain"_key);
    for (const ItemStack& stack : reward.items)
        if (const SItemData* item = data().getItemDataById(stack.itemId))
            words = spaced({words, counted(item->name, stack.count)});
    if (reward.experience != 0)
        words = spaced({words, labelled(text("Cmn_Exp"_key, "exp"), reward.experience)});
    if (reward.money != 0)
        words = spaced({words, labelled(text("Cmn_Money"_key), reward.money)});
    return words;
}

void walkToSuccessor(const Mission& mission) {
    // Null when the finished mission has no successor in the data, and then the player stays where
    // he is.
    const Mission* next = data().getMissionDataById(mission.successorId);
    if (next && MissionRules::suitsLevel(mission) && !GuideFunctionController::getInstance().isShowing())
        missionController().findWay(MissionTarget::of(next->acceptNpc));
}

void Msg_STOC_So_Mission_Complete_Result(const MissionCompleteReply& reply) {
    MissionController& missions = missionController();
    missions.noteAnswered();
    if (reply.result != kSuccess)
        return refuse(reply.result, kHandInRefusals);

    // The mission changes lists before anything is posted, so listeners do not find it both
    // finished and still accepted.
    missions.completed.push_back(reply.missionId);
    removeAccepted(reply.missionId);
    post(notify::kUpdateNpcMissionSign);
    post(notify::kFinishMission);
    const Mission* mission = data().getMissionDataById(reply.missionId);
    if (mission) {
        post(notify::kUpdateMissionItem);
        tellInChat("missionFinish"_key, *mission, describe(reply.reward));
    }
    setNewPlayerStage(reply.missionId, NewPlayerStage::None);

    // Evaluated before the branch below because it also starts the story, which the recruit
    // mission would otherwise miss. That mission is followed by a direct request for the formation
    // mission instead of a walk.
    const bool storyShown = mission && showStory(*mission, DialogueKind::AtHandIn);
    if (reply.missionId == kRecruitMission)
        missions.sendAcceptMission(kFormationMission);
    else if (mission && !storyShown)
        walkToSuccessor(*mission);
}

// Builds one line with the kills for each required monster, such as 2/5 for one and 3/3 for the
// next, with the mission's name in front of the first. The line is shown now, kept for after the
// battle, or dropped, as the notice asks.
void promptProgress(const Mission& mission, const MissionUpdateNotice& notice) {
    const SItemPackData& monsters = mission.requiredMonsters;
    std::string words;
    bool allDone = true;
    for (int i = 0; i < SItemPackData::kSize; ++i) {
        const SActorData& monster = data().getActorDataById(monsters.ids[i]);
        // Unused slots are passed over and do not hold back allDone. It starts as true, so it
        // stays true when no slot names a monster.
        if (!monster.exists())
            continue;
        const uint32_t count = notice.progress.counts[i];
        words += game::format("%s %s", words.empty() ? mission.name : " ",
                              labelled(monster.name, game::format("%d/%d", count, monsters.counts[i])));
        // std::cmp_greater_equal compares by value even when one count is signed and the other is
        // not. Counts of 2/5 and 3/3 give false, 5/5 and 3/3 give true, and a count above the
        // requirement is enough as well.
        allDone = allDone && std::cmp_greater_equal(count, monsters.counts[i]);
    }
    if (allDone) {
        // With the kills complete there is nothing left to walk to, so the current way is ended.
        missionController().endWay();
        missionController().missionBattle = true;
    }

    if (notice.prompt == MissionUpdateNotice::Prompt::Now) {
        post(notify::kShowMissionPrompt, MissionPrompt(words));
        post(allDone ? notify::kBattleMapHideClose : notify::kBattleMapShowClose);
    } else if (notice.prompt == MissionUpdateNotice::Prompt::AfterBattle) {
        // Stored for the battle controller and not posted here.
        battleController().missionPrompt = words;
    }
}

void Msg_STOC_So_Mission_UpdateData(const MissionUpdateNotice& notice) {
    MissionController& missions = missionController();
    const SPlayerMissionData& progress = notice.progress;
    const auto known = std::ranges::find(missions.accepted, progress.missionId, &SPlayerMissionData::missionId);
    if (known == missions.accepted.end()) {
        missions.accepted.push_back(progress);
    } else if (std::exchange(*known, progress).counts != progress.counts) {
        if (const Mission* mission = data().getMissionDataById(progress.missionId))
            promptProgress(*mission, notice);
    }
    post(notify::kUpdateNpcMissionSign);
    post(notify::kUpdateMissionItem, IntPayload(progress.missionId));

    if (!isNewPlayerMission(progress.missionId))
        return;
    missions.setFeatureGuide(progress.missionId, true);
    // State 0 is a mission under way and 1 is one whose goals are met. Other values leave the
    // stage as it is.
    if (progress.state == 0) {
        missions.newPlayerStage = NewPlayerStage::Underway;
    } else if (progress.state == 1) {
        missions.newPlayerStage = NewPlayerStage::Done;
        missions.newPlayerPointer = false;
        post(notify::kUiLayerHideNewPlayer);
        post(notify::kUpdateSpecialMissionState);
    }
}

void Msg_STOC_So_Mission_Update_Complete(const MissionsCompletedNotice& notice) {
    auto& completed = missionController().completed;
    // Adds to the list without replacing it or looking for ids that are already there, and posts
    // nothing.
    completed.insert(completed.end(), notice.missionIds.begin(), notice.missionIds.end());
}

} // namespace

void addMissionReplies(ReplyTables& tables) {
    tables.community.add(Msg_STOC_So_Mission_Accept_Result);
    tables.community.add(Msg_STOC_So_Mission_Complete_Result);
    tables.community.add(Msg_STOC_So_Mission_UpdateData);
    tables.community.add(Msg_STOC_So_Mission_Update_Complete);
}

} // namespace game
