// Campaign progress, pass awards and sweeps.
#include "app/Notify.h"
#include "data/rules/Lookup.h"
#include "features/battle/BattleController.h"
#include "protocol/community/StarChallengeMessages.h"
#include "replies/Refusals.h"
#include "replies/ReplyTable.h"

#include <algorithm>

namespace game {
namespace {

using namespace protocol;

void Msg_STOC_SO_RepitionData_Result(const StageProgressPageNotice& notice) {
    auto& entries = battleController().progress.entries;
    const auto pageSize = std::ssize(notice.entries);
    // Only pages that fit completely are copied. With 45 entries and pages of 10 the division
    // gives 4, so pages 0 to 3 pass and page 4, which would run past the end, is dropped.
    if (notice.page >= 0 && notice.page < std::ssize(entries) / pageSize)
        std::ranges::copy(notice.entries, entries.begin() + notice.page * pageSize);
}

void Msg_STOC_Update_reperirion_info(const StageProgressNotice& notice) {
    BattleController& battle = battleController();
    if (!hasIndex(battle.progress.entries, notice.index))
        return;
    // Compares an entry with the scene, map and stage that the player is fighting at, so that the
    // same test can be put to the old and the new entry.
    const auto isAtFoughtStage = [&battle](const StageProgress& entry) {
        return entry.scene == battle.currentSceneId && entry.map == battle.campaign.mapId &&
               entry.stageReached == battle.campaign.stageNumber;
    };
    StageProgress& entry = battle.progress.entries[notice.index];
    // Must run before the entry is overwritten, because it looks for the change itself. While
    // stage 3 is fought, a rise from 2 to 3 sets mapAdvanced, but a repeated 3 does not. The flag
    // is only raised here, not cleared.
    if (!isAtFoughtStage(entry) && isAtFoughtStage(notice.entry()))
        battle.campaign.mapAdvanced = true;
    entry = notice.entry();
}

void Msg_STOT_Passed_Award_Result(const PassedAwardReply& reply) {
    if (reply.result != kSuccess)
        return showRefusal(reply.result, {{0, kUnknownRefusal},
                                          {2, "battleSandtableUnGetAward"_key},
                                          {3, "battleSandtableGetAwarded"_key},
                                          {4, "Cmn_BagFull"_key}});
    // The scene and map come from the reply and not from the current campaign, so the right award
    // is marked even if the player has moved on.
    battleController().progress.markAwardTaken(reply.scene, reply.map);
    post(notify::kUpdatePassedAward);
}

void Msg_STOC_Sweep_begin(const SweepBeginReply& reply) {
    // Neither a start nor a refusal, so it leaves before both: no toast, no new cooldown and no
    // kSweepBegin.
    if (reply.result == SweepBeginReply::kSpedUp)
        return;
    if (reply.result != kSuccess)
        return showRefusal(reply.result,
                           {{2, "battleVimUnEnoughMoney"_key},
                            {6, "onhookSweeping"_key},
                            {7, "Cmn_NotEnough_Gold"_key},
                            {9, "onhookSpeeduping"_key}},
                           kUnknownRefusal);
    battleController().sweep.cooldown = reply.cooldown;
    post(notify::kSweepBegin);
}

// The notice's content isn't read: its arrival alone means that the bag is full. The cancel is
// sent back to the server before the screen and the player are told.
void Msg_STOC_Sweep_Cancel(const SweepCancelNotice&) {
    battleController().sweep.sendSweepCancel();
    post(notify::kSweepCancel);
    NetHubMsgToast::showFailure("Cmn_BagFull"_key);
}

void Msg_STOC_Sweep_Info(const SweepInfoNotice& notice) {
    SweepState& sweep = battleController().sweep;
    sweep.cooldown = notice.cooldown;
    // The notice replaces the whole picture, so old runs and the old plan go first. Chapter 0
    // means that no sweep is running, and the early return then leaves the plan empty.
    sweep.stageResults.clear();
    sweep.running.reset();
    if (notice.plan.chapter == 0)
        return;
    sweep.running = notice.plan;
    // The stored count is one more than the one sent: a plan that arrives with 4 is kept as 5.
    ++sweep.running->count;
}

// Shared by the single result and the quick batch. The run is stored before the notifications, so
// the left side can read it from the list, while the right side gets the runs left as a payload. A
// batch of five runs posts ten notifications.
void addRun(const SSweepResult& run) {
    battleController().sweep.stageResults.push_back(run);
    post(notify::kUpdateSweepLeft);
    post(notify::kUpdateSweepRight, IntPayload(run.runsLeft));
}

void Msg_STOC_Sweep_Result(const SweepResultNotice& notice) {
    battleController().sweep.cooldown = notice.cooldown;
    addRun(notice.run);
}

void Msg_STOC_Sweep_Quick(const SweepQuickNotice& notice) {
    // Runs are added in the order sent. Unlike Msg_STOC_Sweep_Result, this leaves the cooldown
    // alone.
    std::ranges::for_each(notice.runs, addRun);
}

void Msg_STOC_Fulong_Sweep(const FulongSweepReply& reply) {
    if (reply.result != kSuccess)
        return showRefusal(
            reply.result,
            {{0, kUnknownRefusal}, {2, "onhookMinVip5"_key}, {3, "Cmn_BagFull"_key}, {4, "onhookStartFirst"_key}});
    // Star challenge runs have a list of their own, so they don't mix with the stage results that
    // Msg_STOC_Sweep_Info clears.
    battleController().sweep.starChallengeResults.push_back(reply.run);
    post(notify::kUpdateSweepLeft);
    // The same notification as in addRun but with another payload: the run itself instead of a
    // number. Its listener has to tell the two types apart.
    post(notify::kUpdateSweepRight, SweepResult(reply.run));
}

} // namespace

void addStageReplies(ReplyTables& tables) {
    ReplyTable& table = tables.community;
    table.add(Msg_STOC_SO_RepitionData_Result);
    table.add(Msg_STOC_Update_reperirion_info);
    table.add(Msg_STOT_Passed_Award_Result);
    table.add(Msg_STOC_Sweep_begin);
    table.add(Msg_STOC_Sweep_Cancel);
    table.add(Msg_STOC_Sweep_Info);
    table.add(Msg_STOC_Sweep_Result);
    table.add(Msg_STOC_Sweep_Quick);
    table.add(Msg_STOC_Fulong_Sweep);
}

} // namespace game
