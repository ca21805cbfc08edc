// The arena as the community server runs it, and the arena server's opponents and rankings.
#include "app/Notify.h"
#include "features/battle/BattleController.h"
#include "protocol/community/ArenaMessages.h"
#include "protocol/community/RewardMessages.h"
#include "replies/Refusals.h"
#include "replies/ReplyTable.h"

namespace game {
namespace {

using namespace protocol;

// Three days, 259200 seconds, which a float holds exactly.
constexpr float kAwardPeriodSeconds = 3 * 24 * 60 * 60;

ArenaState& arena() {
    return battleController().arena;
}

void Msg_STOC_Arena_Enter(const ArenaEnterReply& reply) {
    if (!reply.isAccepted()) {
        // In this handler only a refusal releases the request lock; an accepted reply goes on to
        // arenaEnter() instead.
        battleController().requestLock = false;
        // Asked again from the result's OK, the open screen waits for its menus.
        arena().screen.call(&ArenaView::unlockAll);
        return showRefusal(reply.result, {{ArenaEnterReply::kLevelTooLow, "commonMessageLevelIsNotEnough"_key}},
                           kUnknownRefusal);
    }
    ArenaState& state = arena();
    state.rank = reply.rank;
    state.moneyAward = reply.moneyAward;
    state.prestigeAward = reply.prestigeAward;
    state.awardCountdown = static_cast<float>(reply.awardSeconds);
    state.challengeCount = reply.challengeCount;
    state.shownCount = reply.challengeCount;
    state.cooldown = static_cast<float>(reply.cooldown);
    state.logs = reply.logs;
    // Comes last, so that the arena opens on the values of this reply and not on those of an
    // earlier visit.
    state.arenaEnter();
}

/// Challenging and clearing the cool-down are refused with the same codes, and differ only in the cool-down's fault.
TextKey warningFor(int code, TextKey aboutCooldown) {
    // Code 4 is the one whose text the caller chooses. A code other than 3, 4 and 5 gives an empty
    // key, on which both callers show no warning.
    return resultKey(code,
                     {{3, "commonMessageLevelIsNotEnough"_key}, {4, aboutCooldown}, {5, "Cmn_NotEnough_Gold"_key}});
}

// Only a refusal is answered so, and whatever its code the player may choose again.
void Msg_STOC_Arena_Challenge(const ArenaChallengeReply& reply) {
    post(notify::kArenaUnlockAll);
    if (const TextKey warning = warningFor(reply.result, "battleArenaHasClearTime"_key); !warning.empty())
        arena().arenaWarning(warning);
}

void Msg_STOC_Arena_ClearTime(const ArenaClearTimeReply& reply) {
    if (reply.result == kSuccess)
        arena().arenaClearTime();
    else if (const TextKey warning = warningFor(reply.result, "battleArenaCDtimeZero"_key); !warning.empty())
        arena().arenaWarning(warning);
}

void Msg_STOC_Arena_GetAward_Result(const ArenaGetAwardReply& reply) {
    if (reply.result != kSuccess) {
        // The screen locked its buttons for the claim, and the player may try again later.
        arena().arenaAwardResult();
        // No key is given for other codes, so a refusal other than 0 only frees the buttons and
        // shows no toast.
        return showRefusal(reply.result, {{0, "bossTimeNot"_key}});
    }
    // The reply brings no new waiting time, so the full period is started here, before the notice
    // that the award time has changed goes out.
    arena().awardCountdown = kAwardPeriodSeconds;
    NetHubMsgToast::showRewards({.money = reply.money, .exploit = reply.exploit});
    post(notify::kUpdateArenaAwardTime);
    arena().arenaAwardClaimed();
    arena().arenaAwardResult();
}

void Msg_STOC_Arena_BattleResult(const ArenaBattleResultNotice& notice) {
    // Begins the script that the seat, order, attack and skill notices fill. The header stored
    // with the result on the next line is the one startWhenComplete() later checks the script
    // against in arena mode.
    battleController().script.begin(notice.battle.header.outcome);
    arena().result = notice.battle;
    arena().challengeSpent();
}

// Opponents arrive one to a message, each with its place in the list. The player's own rank is
// taken even from a refused reply.
void Msg_STOC_Arena_OppInfo(const ArenaOpponentReply& reply) {
    arena().rank = reply.ownRank;
    if (reply.result != kSuccess) {
        battleController().requestLock = false;
        arena().screen.call(&ArenaView::unlockAll);
        return NetHubMsgToast::showFailure(kUnknownRefusal);
    }
    // Keeps an index beyond the list from writing outside the array.
    if (reply.index >= ArenaOpponentReply::kOpponentCount)
        return;
    arena().opponents[reply.index] = reply.opponent;
    // The last place serves as the end signal. Arrivals are not counted, so the list is complete
    // at this point only if the lower places came first.
    if (reply.index == ArenaOpponentReply::kOpponentCount - 1)
        arena().arenaGetOpp();
}

// One message serves two rankings, told apart by kind. The range checks are part of the
// conditions, so an index too high for its ranking matches neither branch and the reply is
// dropped.
void Msg_STOC_Rank(const RankReply& reply) {
    if (reply.kind == RankKind::Arena && reply.index < RankReply::kArenaEntryCount) {
        arena().ranking[reply.index] = reply.entry;
        // The list is drawn when the last entry it shows arrives; an entry with a higher index is
        // stored without drawing again.
        if (reply.index == RankReply::kLastShownArenaEntry)
            arena().screen.call(&ArenaView::initRank);
    } else if (reply.kind == RankKind::StarChallenge && reply.index < RankReply::kGroupCount) {
        StarChallengeState& challenge = battleController().starChallenge;
        challenge.ranking[reply.index] = reply.group;
        if (reply.index == RankReply::kGroupCount - 1)
            challenge.screen.call(&StarChallengeView::initRank);
    }
}

} // namespace

// A handler is found only in the table of the server that sends its message. The opponents and
// both rankings, the star challenge's included, come from the arena server, the rest from the
// community server.
void addArenaReplies(ReplyTables& tables) {
    tables.community.add(Msg_STOC_Arena_Enter);
    tables.community.add(Msg_STOC_Arena_Challenge);
    tables.community.add(Msg_STOC_Arena_ClearTime);
    tables.community.add(Msg_STOC_Arena_GetAward_Result);
    tables.community.add(Msg_STOC_Arena_BattleResult);
    tables.arena.add(Msg_STOC_Arena_OppInfo);
    tables.arena.add(Msg_STOC_Rank);
}

} // namespace game
