/*
 * Handles the server's messages about timed activities, the peach game and the experience gained
 * while sitting or offline. Activity texts are converted from GBK and the packed outline is
 * unfolded into a list of rewards before the activity controller gets them. The peach handlers
 * fill PeachController first and then post, since most of these posts carry no data and listeners
 * have to read it there. One message, Msg_STOC_Ask_Info_Result, serves both sitting and peach
 * progress and shares updateBasket with the peach replies.
 */
#include "app/Notify.h"
#include "app/text/Encoding.h"
#include "app/text/ResultText.h"
#include "app/text/Words.h"
#include "data/player/GamePlayNetController.h"
#include "features/battle/BattleController.h"
#include "features/hub/NotifyObjects.h"
#include "features/shop/ActivityController.h"
#include "features/shop/PeachController.h"
#include "protocol/community/CityMessages.h"
#include "replies/ReplyTable.h"
#include "replies/hub/NetHubMsgToast.h"
#include "ui/GlobalUIController.h"

namespace game {
namespace {

using namespace protocol;

ActivityController& activities() {
    return ActivityController::sharedActivityController();
}

/// A full field may end in half a character. A text that is not GBK at all stays as it is.
std::string fromGbk(const std::string& words) {
    // The whole text is tried first, so one that fits its field loses nothing.
    if (auto whole = Encoding::iconv_encoding_gbk_to_utf8(words))
        return *whole;
    // Dropping one byte is enough, as a GBK character takes two bytes at most here: a field cut
    // after the first byte of its last character converts without it. If that fails as well,
    // value_or gives back the unconverted text. With an empty text the length wraps round to the
    // largest size_t, which substr cuts back to the text's end.
    return Encoding::iconv_encoding_gbk_to_utf8(words.substr(0, words.size() - 1)).value_or(words);
}

ActivityReward rewardOf(const ActivityNotice& outline, size_t order) {
    constexpr int kTargetBits = 24;
    ActivityReward reward{.target = outline.targets[order], .units = {}, .order = static_cast<int>(order)};
    // The prizes of all rewards lie in one flat array, kPrizesPerReward to a reward, so reward 2
    // starts at 2 * kPrizesPerReward. The order must stay below kActivityRewards, which the loop
    // in activityOf sees to.
    std::copy_n(outline.prizes.begin() + order * kPrizesPerReward, kPrizesPerReward, reward.units.begin());
    if (outline.targetMode == outline.kSplitTargets) {
        // In split mode one number holds two: the top 8 bits are the extra target and the low 24
        // the target itself. 0x05000064 gives an extra of 5 and a target of 100. The shift is done
        // unsigned so that a set top bit isn't dragged along: 0x85000064 gives 133, not a negative
        // number. The extra must be read before the next line masks it away.
        reward.targetExtra = static_cast<int>(static_cast<uint32_t>(reward.target) >> kTargetBits);
        reward.target &= (1 << kTargetBits) - 1;
    }
    return reward;
}

SActivityData activityOf(const ActivityNotice& outline) {
    SActivityData activity;
    activity.id = outline.id;
    activity.name = fromGbk(outline.name);
    activity.conditionText = fromGbk(outline.conditionText);
    activity.recommend = outline.recommend != 0;
    activity.beginTime = outline.beginTime;
    activity.endTime = outline.endTime;
    activity.splitTargets = outline.targetMode == outline.kSplitTargets;
    // A target of -1 ends the list early, and whatever follows it is ignored: 10, 20, -1, 30 gives
    // two rewards, with orders 0 and 1. The bound is tested first, so a full list isn't read past
    // its end. The test sees the raw target, before rewardOf splits it.
    for (size_t order = 0; order < kActivityRewards && outline.targets[order] != -1; ++order)
        activity.rewards.push_back(rewardOf(outline, order));
    return activity;
}

void Msg_STOC_Activity(const ActivityNotice& notice) {
    // Once an activity has ended, neither its outline nor its texts are taken in any more.
    if (activities().IsRecActivityDataEndByID(notice.id))
        return;
    // An activity comes in two forms: the outline makes the entry, and the other form brings the
    // long texts, matched to it by id.
    if (notice.form == ActivityNotice::Form::Outline)
        activities().addActivity(activityOf(notice));
    else
        activities().setActivityContent(fromGbk(notice.content), fromGbk(notice.warmTip), notice.id);
}

void Msg_STOC_ActivityTimeOver(const ActivityTimeOverNotice& notice) {
    activities().clearSpecifiedActivityByID(notice.activityId);
}

void Msg_STOC_ActivityRewardGet_Response(const ActivityRewardReply& reply) {
    if (reply.result == kSuccess) {
        // Marked as taken before the posts, so that the icon and the right-hand panel are redrawn
        // from the new state.
        activities().setHasGetActivity(reply.activityId, reply.order);
        post(notify::kActivityIconShow);
        return post(notify::kActivityUpdateRight);
    }
    const std::string reason = resultText(reply.result,
                                          {{4, "Activity_NoPower"_key},
                                           {6, "Activity_HasGet"_key},
                                           {7, "Activity_TimeNotReach"_key},
                                           {8, "Activity_TimeOver"_key}},
                                          "Activity_Get_Reward_Tip"_key);
    MutiToastDisplayController::shareMutiToastDisplayController().addToastByContent(
        reason, ToastKind::Failure, globalUi().getGlobalSpecialToastNode());
}

void Msg_STOC_ActivityProgress_Response(const ActivityProgressReply& reply) {
    // Progress per reward is stored whatever the result, while the single figure below waits for
    // success. A failed reply posts nothing in either case.
    if (reply.perReward)
        activities().finishProgressMore = reply.rewardProgress;
    if (reply.result != kSuccess)
        return;
    if (!reply.perReward)
        activities().finishProgress = reply.progress;
    post(reply.perReward ? notify::kActivityUpdateFinishMoreProgress : notify::kActivityUpdateFinishProgress);
}

void Msg_STOC_Peach_Create_Result(const PeachCreateReply& reply) {
    // Released before the result is looked at; otherwise a refused request would leave the lock
    // on. Msg_STOC_Peach_Main_Result does the same.
    battleController().requestLock = false;
    if (reply.result != kSuccess)
        return NetHubMsgToast::showFailure("warningUnknow"_key);
    auto& peach = PeachController::getInstance();
    peach.playCount = reply.playCount;
    peach.boxFlags = reply.boxBits;
    peach.peachCount = static_cast<uint16_t>(reply.peachCount);
    peach.peopleCount = static_cast<uint32_t>(reply.peopleCount);
    // Comes last, once the counts and box flags it may draw on are in place.
    peach.createPeach();
}

void Msg_STOC_Peach_Start(const PeachStartReply& reply) {
    if (reply.result != kSuccess) {
        NetHubMsgToast::showFailure("warningUnknow"_key);
        // The scene opens its start button again.
        return post(notify::kPeachCount);
    }
    auto& peach = PeachController::getInstance();
    peach.wavePeaches = reply.wavePeaches;
    peach.boxFlags = reply.boxBits;
    // Taken from the local clock when the reply arrives; the reply's own fields give the waves and
    // the boxes.
    peach.startTime = Clock::now();
    post(notify::kPeachStartGame);
}

/// The payload makes the scene change its talk bubble too.
void updateBasket(uint32_t peachCount, uint32_t peopleCount, const Payload* picked = nullptr) {
    auto& peach = PeachController::getInstance();
    // With the scene closed the counts are dropped, not kept for later.
    if (!peach.sceneOpen)
        return;
    peach.peachCount = peachCount;
    peach.peopleCount = peopleCount;
    post(notify::kPeachUpdateBasket, picked);
}

void Msg_STOC_Peach_Main_Result(const PeachMainReply& reply) {
    battleController().requestLock = false;
    auto& peach = PeachController::getInstance();
    if (reply.result != kSuccess) {
        globalUi().showSimpleTextToast(resultText(reply.result,
                                                  {{3, "peachUnopen"_key},
                                                   {7, "Cmn_LevelLimit"_key},
                                                   {10, "peachUnget"_key},
                                                   {12, "Cmn_BagFull"_key},
                                                   {13, "Cmn_NotEnough_Gold"_key}},
                                                  "warningUnknow"_key),
                                       kRed);
    } else if (reply.op != PeachOp::BoxAward) {
        const Payload picked;
        // Only this path hands updateBasket a payload. Progress that comes through
        // Msg_STOC_Ask_Info_Result passes none.
        updateBasket(reply.peachCount, reply.peopleCount, &picked);
    } else if (peach.sceneOpen) {
        // An award from a box changes the box flags alone, so the peach and people counts are left
        // as they are and updateBasket is bypassed.
        peach.boxFlags = reply.boxBits;
        post(notify::kPeachUpdateBasket);
    }
}

void gainedWhileSeated(const AskInfoReply& reply) {
    // Without a gain there is no toast, and the dialog keeps the total it shows.
    if (reply.experienceGained == 0)
        return;
    globalUi().showSimpleTextToast(labelled(text("Cmn_Obain_Exp"_key), reply.experienceGained), kGreen);
    post(notify::kUpdateSitDialog, IntPayload(static_cast<int>(reply.experienceTotal)));
}

void Msg_STOC_Ask_Info_Result(const AskInfoReply& reply) {
    IdleState& idle = playerState().idle;
    // Tested ahead of the general check, which returns without a word and would leave the dialog
    // open.
    if (reply.result == reply.kRestEnded) {
        idle.sitRefused = true;
        return post(notify::kHideSitDialog);
    }
    if (reply.result != kSuccess)
        return;
    switch (reply.kind) {
    case AskInfoKind::SitExperience: return gainedWhileSeated(reply);
    case AskInfoKind::PeachProgress: return updateBasket(reply.peachCount, reply.peopleCount);
    case AskInfoKind::Seated:
        // Both flags are set, so that a seat the server reports counts as requested too, and the
        // poll timer starts again from zero.
        idle.seated = idle.sitRequested = true;
        idle.sitPollMilliseconds = 0;
        return post(notify::kShowSitDialog, NotifySitObject(reply.experienceTotal, false));
    case AskInfoKind::OfflineExperience:
        // The same dialog serves both cases. The flag is true for experience gained offline and
        // false for sitting down now.
        return post(notify::kShowSitDialog, NotifySitObject(reply.experienceTotal, true));
    }
}

} // namespace

// The handlers sit in an unnamed namespace, so this registration is the only way to them from
// outside.
void addEventReplies(ReplyTables& tables) {
    tables.community.add(Msg_STOC_Activity);
    tables.community.add(Msg_STOC_ActivityTimeOver);
    tables.community.add(Msg_STOC_ActivityRewardGet_Response);
    tables.community.add(Msg_STOC_ActivityProgress_Response);
    tables.community.add(Msg_STOC_Peach_Create_Result);
    tables.community.add(Msg_STOC_Peach_Start);
    tables.community.add(Msg_STOC_Peach_Main_Result);
    tables.community.add(Msg_STOC_Ask_Info_Result);
}

} // namespace game
