/*
 * Deals with the server's replies about rewards: log-on bonus, online award, vitality, alchemy,
 * money tree, egg smashing, treasure hunt and activation codes. A typical handler stores the new
 * state, posts an object with the result and the gains, and then shows a toast for a refusal.
 * Several posts go out on failure too, carrying the result for their listeners to check. Some
 * amounts arrive as new totals and replace the stored ones, while the money tree's gains are added
 * to them, so the two must not be mixed up.
 */
#include "app/Notify.h"
#include "app/text/ResultText.h"
#include "data/player/GamePlayNetController.h"
#include "features/character/UserLogonBonusData.h"
#include "features/hub/NotifyObjects.h"
#include "features/shop/RestTime.h"
#include "features/shop/TreasureDigs.h"
#include "features/shop/VIPController.h"
#include "features/shop/VitalityController.h"
#include "protocol/community/RewardMessages.h"
#include "replies/Refusals.h"
#include "replies/ReplyTable.h"
#include "replies/hub/NetHubMsgToast.h"
#include "ui/GlobalUIController.h"

namespace game {
namespace {

using namespace protocol;
void Msg_STOC_HortationCue(const HortationCueNotice& notice) {
    NetHubMsgToast::showRewards(notice.reward);
}

void Msg_STOC_UpdateLogonData(const UpdateLogonDataNotice& notice) {
    // The bonus is taken over on success alone, but the notifications below go out either way,
    // without a payload.
    if (notice.result == kSuccess)
        UserLogonBonusData::sharedUserLogonBonusData().UpdateLogonBonusInfo(notice.bonus);
    post(notify::kUpdateLogonData);
    post(notify::kUpdateMoney);
    showRefusalOrCode(notice.result, "Login Bonus",
                      {{-6, "SvrMsgRspCode_LOGON_BOUNS_BagIsFull"_key},
                       {-5, "SvrMsgRspCode_LOGON_BOUNS_AlreadyReceived"_key},
                       {-4, "SvrMsgRspCode_LOGON_BOUNS_InvalidCount"_key},
                       {-3, "SvrMsgRspCode_LOGON_BOUNS_InvalidGift"_key}});
}

/// A date thousands of years away would overflow the count-down's caption.
constexpr std::chrono::years kLongestAwardWait{1};

// Sets the count-down to the next online award, or hides its button when that award is already
// due. The two refusals return early and leave the running count-down and the button untouched.
void Msg_STOC_OnlineAward(const OnlineAwardReply& reply) {
    if (reply.result == reply.kBagFull)
        return NetHubMsgToast::showFailure("Cmn_BagFull"_key);
    if (reply.result == reply.kTooEarly)
        return NetHubMsgToast::showFailure("Activity_TimeNotReach"_key);
    SCommunityTimeInfo due = reply.nextAward;
    // A time of zero names no next award, so the count-down stays as it is.
    if (due.time == 0)
        return;
    const SCommunityTimeInfo now = VIPController::serverTime();
    // An award may come with a time but no date, which then means today. The date has to be filled
    // in before timeBetween compares the two.
    if (due.date <= due.kEmptyDate)
        due.date = now.date;
    // The explicit seconds type lets std::min compare a span of seconds with one of years. An
    // award 90 seconds off gives 90, and one three years off is cut to 31556952, the length of a
    // chrono year. There is no lower limit, so a moment already past comes out negative and is
    // caught below.
    const auto seconds = std::min<std::chrono::seconds>(timeBetween(now, due), kLongestAwardWait).count();
    // Stored even when it is zero or less, so no older count-down runs on behind a hidden button.
    playerState().onlineAwardCountdown = static_cast<float>(seconds);
    if (seconds <= 0)
        return post(notify::kHideOnlineAwardButton);
    post(notify::kShowOnlineAwardButton);
    post(notify::kChangeOnlineButton, IntPayload(kOnlineAwardWaiting));
}

void Msg_STOC_VitalityInfo(const VitalityInfoNotice& notice) {
    // Replaces the whole state, so awards, points and task counts from an earlier notice don't
    // linger.
    VitalityController::getInstance() = {notice.awardedBits, notice.points, notice.taskCounts};
}

void Msg_STOC_VitalityAward(const VitalityAwardReply& reply) {
    if (reply.isGranted()) {
        // An award changes which rewards are taken and nothing else; points and task counts stay
        // until the next Msg_STOC_VitalityInfo.
        VitalityController::getInstance().awardedBits = reply.awardedBits;
        return post(notify::kVitalityUpdateRight);
    }
    globalUi().showSimpleTextToast(
        resultText(reply.result,
                   {{2, "vitalityNotEnough"_key}, {3, "vitalityVipNotEnough"_key}, {4, "Cmn_BagFull"_key}},
                   "warningUnknow"_key),
        kRed);
}

void Msg_STOC_Alchemy(const AlchemyReply& reply) {
    // Only the header is filled in here. After a refusal the object goes out without increases,
    // and the stored amounts stay as they were.
    MsgRspObject_UPDATEMONEY object{{reply.kId, reply.result}};
    if (object.succeeded()) {
        auto& info = playerState().baseInfo;
        // Old and new are compared in the same step that stores the new total, so the increase
        // can't be worked out again afterwards.
        object.moneyIncrease = increase(std::exchange(info.money, reply.money), reply.money);
        object.goldIncrease = increase(std::exchange(info.gold, reply.gold), reply.gold);
        info.worshipUsesToday = reply.worshipUsesToday;
    }
    // Posted for refusals as well, so listeners must look at the result before they treat it as a
    // gain.
    post(notify::kAlchemy, object);
    post(notify::kUpdateMoney, object);
    if (!object.succeeded())
        showRefusal(reply.result,
                    {{-6, "SvrMsgRspCode_ALCHEMY_Fail_ServerError"_key},
                     {-5, "SvrMsgRspCode_ALCHEMY_Fail_ServerError"_key},
                     {-4, "Cmn_NotEnough_Gold"_key},
                     {-3, "SvrMsgRspCode_ALCHEMY_Fail_CountLimit"_key},
                     {-2, "SvrMsgRspCode_ALCHEMY_Fail_VIPInforError"_key},
                     {-1, "SvrMsgRspCode_ALCHEMY_Fail_UserInforError"_key}},
                    "SvrMsgRspCode_ALCHEMY_Fail_Default"_key);
}

// Adds the gains of one shake to the stored amounts, so it must run once per reply: 50 money on
// top of 200 makes 250, and a second run would make 300. The shakes left are a plain total and are
// replaced.
void harvest(const MoneyTreeReply& reply) {
    auto& player = playerState();
    player.baseInfo.money += reply.moneyGain;
    player.baseInfo.prestige += reply.prestigeGain;
    player.baseInfo.vim += reply.vimGain;
    player.baseInfo.moneyTreeShakesLeft = reply.shakesLeft;
    // Without a hero the experience is passed over, while the other gains still count.
    if (GameCharacterPlayer* hero = player.getCharacterPlayer())
        hero->attrib.experience += reply.experienceGain;
    player.flushCharacterAttrib(kPlayerSlot);
}

// Operations other than a shake or clearing the cooldown show nothing. Of the two, clearing alone
// has a toast for success.
void toastMoneyTree(int result, MoneyTreeOp op) {
    if (op == MoneyTreeOp::Shake)
        showRefusalOrCode(result, "MoneyTree",
                          {{-2, "Cmn_LevelLimit"_key}, {-3, "SvrMsgRspCode_MONEYTREE_Fail_CD_Or_NotEnoughCount"_key}});
    else if (op == MoneyTreeOp::ClearCooldown && result == kSuccess)
        NetHubMsgToast::showSuccess("SvrMsgRspCode_MONEYTREE_Success_ClearCD"_key);
    else if (op == MoneyTreeOp::ClearCooldown)
        showRefusalOrCode(result, "MoneyTree ClearCD",
                          {{-4, "SvrMsgRspCode_MONEYTREE_Fail_NoNeedClearCD"_key}, {-5, "Cmn_NotEnough_Gold"_key}});
}

void Msg_STOC_MoneyTree(const MoneyTreeReply& reply) {
    auto& player = playerState();
    const MsgRspObject header{reply.kId, reply.result};
    // Read before the reply's gold is stored, as the difference posted below needs the old amount.
    const uint32_t goldBefore = player.getGold();
    MsgRspObject_MONEYTREE object{header, reply.op};
    // After a failure or for another operation the player's state is left alone, and the object
    // keeps just its header and operation.
    if (header.succeeded() && (reply.op == MoneyTreeOp::Shake || reply.op == MoneyTreeOp::ClearCooldown)) {
        player.baseInfo.gold = reply.gold;
        player.baseInfo.moneyTreeCooldown = reply.cooldown;
        player.updateLocalMoneyTreeNomalCDTime();
        // Clearing the cooldown changes gold and cooldown but yields no harvest, so the gains are
        // set for a shake only.
        if (reply.op == MoneyTreeOp::Shake) {
            harvest(reply);
            object = {header, reply.op, reply.moneyGain, reply.prestigeGain, reply.experienceGain, reply.vimGain};
        }
    }
    post(notify::kMoneyTree, object);
    // Widened to 64 bits before subtracting, so that gold spent comes out negative: from 100 to 80
    // gives -20, where 32-bit unsigned numbers would wrap to a huge gain. If nothing was stored
    // above, the difference is 0.
    post(notify::kUpdateMoney, MsgRspObject_UPDATEMONEY{header, object.money, int64_t{player.getGold()} - goldBefore});
    post(notify::kUpdateVim, MsgRspObject_UPDATEVIM{header, static_cast<int>(object.vim)});
    post(notify::kUpdateLevel);
    post(notify::kUpdatePlayerExp);
    toastMoneyTree(reply.result, reply.op);
}

void Msg_STOC_LuckyDrawResult(const LuckyDrawReply& reply) {
    // The prize isn't added to any stored state here. Listeners get it in the object, with a flag
    // that tells a pet from the other prizes.
    const MsgRspObject_LUCKYDRAW object{{reply.kId, reply.result},
                                        reply.egg,
                                        reply.prizeType == LuckyDrawReply::Prize::Pet,
                                        reply.prizeId,
                                        reply.count};
    post(notify::kLuckyDraw, object);
    showRefusalOrCode(reply.result, "Smash Eggs",
                      {{0, "Cmn_DataException"_key, "Data Exception"},
                       {-4, "Cmn_NotPet"_key, "Not Pet"},
                       {-3, "Cmn_PetDataNotFound"_key, "Pet Data Not Found"},
                       {-2, "Cmn_RewardDataNotFound"_key, "Reward Data Not Found"},
                       {-1, "Cmn_NotEnough_Gold"_key, "Not Enough Gold"}});
}

void Msg_STOC_PlayerTreasureHunt_Response(const TreasureHuntReply& reply) {
    if (reply.result != kSuccess)
        return globalUi().queueToast(resultText(reply.result, {{3, "commonMessageNotEnoughSpaceInPropsBag"_key}}),
                                     ToastKind::Failure);
    // Filled before the post, which carries no data, so listeners have to read the digs from here.
    // A refused hunt returns above and keeps the previous ones.
    TreasureDigs::getInstance() = {static_cast<int>(reply.silverUsed), static_cast<int>(reply.goldUsed), reply.stoneId};
    post(notify::kTreasureHuntShow);
}

void Msg_STOC_Activation_Result(const ActivationNotice& notice) {
    globalUi().queueToast(resultText(notice.result, {{2, "missionActivationInvalid"_key},
                                                     {3, "missionActivationUsed"_key},
                                                     {4, "missionActivationBagFull"_key},
                                                     {5, "missionActivationDrawed"_key},
                                                     {6, "missionActivationOffDay"_key}}),
                          ToastKind::Failure);
}

} // namespace

void addRewardReplies(ReplyTables& tables) {
    tables.community.add(Msg_STOC_HortationCue);
    tables.community.add(Msg_STOC_UpdateLogonData);
    tables.community.add(Msg_STOC_OnlineAward);
    tables.community.add(Msg_STOC_VitalityInfo);
    tables.community.add(Msg_STOC_VitalityAward);
    tables.community.add(Msg_STOC_Alchemy);
    tables.community.add(Msg_STOC_MoneyTree);
    tables.community.add(Msg_STOC_LuckyDrawResult);
    tables.community.add(Msg_STOC_PlayerTreasureHunt_Response);
    tables.community.add(Msg_STOC_Activation_Result);
}

} // namespace game
