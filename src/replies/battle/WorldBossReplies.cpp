// The world boss: its opening, the player's attacks and inspiration, and how the fight stands.
#include "app/Notify.h"
#include "app/text/Text.h"
#include "app/text/Words.h"
#include "data/player/GamePlayNetController.h"
#include "features/battle/BattleController.h"
#include "features/hub/NotifyObjects.h"
#include "protocol/community/WorldBossMessages.h"
#include "replies/Refusals.h"
#include "replies/ReplyTable.h"
#include "ui/GlobalUIController.h"

namespace game {
namespace {

using namespace protocol;

// Result codes of the entry reply. The battle reply numbers its refusals differently: there 3 is
// shown as a boss that hasn't started, not a dead one.
constexpr int kDead = 3, kNotOpenYet = 4, kLevelTooLow = 6;
// The first is a code of the battle reply, the second the VIP level that its toast names.
constexpr int kVipTooLow = 7, kAutoBattleVipLevel = 3;
/// An inspiration that gives more than these percentages is a critical one.
constexpr int kUsualAttackRise = 5, kUsualCriticalRise = 1;

WorldBossState& worldBoss() {
    return battleController().worldBoss;
}

// The four values are matched by position with the members of BossInspiration, so a change to the
// order of those members must be made here too. A failed inspiration uses another layout and must
// not come through here.
BossInspiration toInspiration(const InspireValues& values) {
    return {values[0], values[1], values[2], values[3]};
}

void Msg_STOC_WorldBoss_Time(const WorldBossTimeNotice& notice) {
    // Stored before the notifications so that the button can read it. The number is also a signal:
    // 0 hides the button, 1 means that the boss can be entered, and another value, say 600, shows
    // the button with its countdown.
    worldBoss().openCountdown = notice.secondsToOpening;
    if (notice.secondsToOpening == 0)
        post(notify::kHideBossButton);
    else
        post(notice.secondsToOpening == 1 ? notify::kBossCanInto : notify::kShowBossButton);
}

void Msg_STOC_WorldBoss_Enter(const WorldBossEnterReply& reply) {
    WorldBossState& state = worldBoss();
    if (reply.result == kSuccess) {
        state.boss = reply.boss;
        state.inspiration = toInspiration(reply.inspireValues);
        state.reviveCooldown = static_cast<float>(reply.reviveCooldown);
    } else {
        showRefusal(
            reply.result,
            {{kDead, "bossIsDead"_key}, {kNotOpenYet, "bossTimeNot"_key}, {kLevelTooLow, "Cmn_LevelLimit"_key}});
        // A boss that isn't open yet is still to come, so its button stays. After another refusal
        // there is nothing to wait for.
        if (reply.result != kNotOpenYet)
            post(notify::kHideBossButton);
        state.canEnter = false;
    }
    // Cleared on success and refusal alike. Without this, a refused entry would leave the request
    // lock set and the player marked as changing city.
    state.entryAnnounced = false;
    battleController().requestLock = false;
    playerState().changingCity = false;
}

void Msg_STOC_WorldBoss_BattleResult(const WorldBossBattleReply& reply) {
    // Cleared before the code is looked at, so the player can attack again after whatever refusal.
    worldBoss().attackPending = false;
    // Kept out of the table because its text takes the VIP level as an argument, which showRefusal
    // can't pass.
    if (reply.code == kVipTooLow)
        globalUi().showSimpleTextToast(formatText("VIP_NoPowerTip"_key, kAutoBattleVipLevel), kRed);
    else
        showRefusal(reply.code, {{2, "bossReviving"_key}, {3, "bossUnstart"_key}, {8, "VIP_timeOverTip"_key}},
                    kUnknownRefusal);
}

void Msg_STOC_WorldBoss_Result(const WorldBossResultNotice& notice) {
    const StageResult& result = notice.battle;
    battleController().script.begin(result.header.outcome);
    battleController().script.stageResult = result;
    worldBoss().reviveCooldown = static_cast<float>(notice.reviveCooldown);
    // The rest is for automatic battles, whose gains are told in a toast. For other outcomes the
    // handler ends here with the script, the result and the cooldown set, and attackPending is
    // left alone.
    if (result.header.outcome != BattleOutcome::Automatic)
        return;
    globalUi().showSimpleTextToast(spaced({text("battleArenaGain"_key), labelled(text("Cmn_Money"_key), result.money),
                                           labelled(text("Cmn_Exp"_key), result.experience)}),
                                   kGreen);
    post(notify::kUpdateBossShowCdTime);
    worldBoss().attackPending = false;
}

void announceInspiration(InspireType type, int percent) {
    // Types other than these two aren't announced. The code below can therefore treat whatever
    // isn't Attack as Critical.
    if (type != InspireType::Attack && type != InspireType::Critical)
        return;
    const bool attack = type == InspireType::Attack;
    // The limits themselves still count as usual: an attack rise of 5 is a plain success and 6 a
    // critical one; for the critical chance these are 1 and 2.
    const bool critical = percent > (attack ? kUsualAttackRise : kUsualCriticalRise);
    const std::string how =
        critical ? text("bossInspireCrit"_key, "InspireCrit") : text("bossInspireSucceed"_key, "InspireSucceed");
    const std::string what = attack ? text("bossAddAct"_key, "AddAct") : text("bossAddCrit"_key, "AddCrit");
    post(notify::kShowMissionPrompt, MissionPrompt(game::format("%s %s+%d%%", how, what, percent), critical));
}

void Msg_STOC_WorldBoss_Inspire_Life(const WorldBossInspireReply& reply) {
    // A reference into the shared state, so the assignments below change what the panel reads.
    BossInspiration& inspiration = worldBoss().inspiration;
    // Handled apart from the other refusals because it changes the state: the two counts are
    // stored and the panel is refreshed, while the other two members keep their values.
    if (reply.result == WorldBossInspireReply::kInspireFailed) {
        // A failure is paid for and gives nothing, so its two values are the counts.
        inspiration.moneyCount = reply.inspireValues[0];
        inspiration.goldCount = reply.inspireValues[1];
        post(notify::kUpdateBossInspire);
        NetHubMsgToast::showFailure("bossInspireFail"_key);
    } else if (reply.result != kSuccess) {
        showRefusal(reply.result, {{2, "Cmn_NotEnough_Money"_key}, {3, "Cmn_NotEnough_Gold"_key}}, kUnknownRefusal);
    } else if (reply.op == InspireOp::Revive) {
        // A revival brings no inspiration values, so the stored ones are left alone; the payload
        // tells the listener that the cooldown ended by payment.
        post(notify::kUpdateBossClearCdTime, IntPayload(WorldBossState::kRevivedForGold));
    } else if (reply.op == InspireOp::Inspire) {
        inspiration = toInspiration(reply.inspireValues);
        announceInspiration(reply.type, reply.percent);
        post(notify::kUpdateBossInspire);
    }
}

/// Here and not in the panel, which does not exist yet while the boss's city loads.
void woundBoss(int32_t damage) {
    int32_t& hp = worldBoss().boss.hp;
    // The damage is read as unsigned, and the sum is done in 64 bits so that it can go below zero
    // and be cut off there. From 100, a damage of 30 leaves 70 and one of 150 leaves 0. In 32
    // bits, mixing signed and unsigned would wrap to a huge number instead.
    hp = static_cast<int32_t>(std::max<int64_t>(int64_t{hp} - static_cast<uint32_t>(damage), 0));
    // Listeners get the damage as it was sent, not the health left, which they have to read from
    // the state.
    post(notify::kUpdateBossHp, IntPayload(damage));
}

void Msg_STOC_WorldBoss_Info(const WorldBossInfoNotice& notice) {
    using enum WorldBossInfoNotice::Kind;
    switch (notice.kind) {
    // Despite its name, the notice's hp is the damage dealt and is subtracted, not stored.
    case Hp: return woundBoss(notice.hp);
    case Ranking: worldBoss().ranking = notice.ranking; return post(notify::kUpdateBossRank);
    case Survived:
    // Both endings are stored and shown in the same way; which of the two it was isn't passed on.
    case Killed: worldBoss().result = notice.awards; return post(notify::kShowBossResult);
    // Clears the awards of the last fight without telling a screen.
    case Reset: worldBoss().result = {}; return;
    }
}

} // namespace

void addWorldBossReplies(ReplyTables& tables) {
    ReplyTable& table = tables.community;
    table.add(Msg_STOC_WorldBoss_Time);
    table.add(Msg_STOC_WorldBoss_Enter);
    table.add(Msg_STOC_WorldBoss_BattleResult);
    table.add(Msg_STOC_WorldBoss_Result);
    table.add(Msg_STOC_WorldBoss_Inspire_Life);
    table.add(Msg_STOC_WorldBoss_Info);
}

} // namespace game
