// The cross-server contest: its phases, champions, bets, battles and hall of fame.
#include "app/Notify.h"
#include "data/rules/Lookup.h"
#include "features/battle/BattleController.h"
#include "protocol/community/IgnoredMessages.h"
#include "replies/Refusals.h"
#include "replies/ReplyTable.h"

namespace game {
namespace {

using namespace protocol;

// Shared by the handlers below, so what one reply stores is there for the next one and for the
// screens that a notification wakes.
ContestState& contest() {
    return battleController().contest;
}

// Stages come from the server and index both champions and bets, so the handlers test them here
// before touching either list. The length of champions decides for both, so bets has to be at
// least as long.
bool isStage(int stage) {
    return hasIndex(contest().champions, stage);
}

void Msg_STOC_Cross_State(const CrossStateNotice& notice) {
    using enum CrossStateNotice::State;
    if (notice.state == Closed) {
        contest().running = false;
        return post(notify::kHideCross);
    }
    // A state other than these two changes nothing: running and battlePhase keep what the last
    // known state gave them.
    if (notice.state != Betting && notice.state != Battles)
        return;
    contest().running = true;
    contest().battlePhase = notice.state == Battles;
    post(notify::kShowCross);
}

// A First reply fills an empty slot but leaves a stored champion alone, while an Update overwrites
// it. With a champion already stored for stage 2, a First for stage 2 changes only the seconds
// left. An unknown mode is dropped together with a bad stage, before anything is written.
void storeChampion(const EnterChallengeReply& reply) {
    const bool first = reply.mode == EnterChallengeReply::Mode::First;
    if (!isStage(reply.stage) || (!first && reply.mode != EnterChallengeReply::Mode::Update))
        return;
    contest().setSecondsLeft(reply.secondsLeft);
    if (auto& champion = contest().champions[reply.stage]; !champion || !first)
        champion = reply.champion;
    // Lower stages are stored silently. The top stage is the signal to build or refresh the
    // screen, which then finds whatever the other stages have stored so far.
    if (reply.stage != kTopCrossStage)
        return;
    if (first)
        contest().createCross();
    else
        post(notify::kCrossUpdateChampion);
}

void Msg_STOC_Enter_Challenge(const EnterChallengeReply& reply) {
    if (reply.result != kSuccess) {
        battleController().requestLock = false;
        // The table has no fallback, so a code other than 0 and 2 frees the lock without a toast.
        showRefusal(reply.result, {{0, kUnknownRefusal}, {2, "Cmn_LevelLimit"_key}});
    } else if (reply.stage == EnterChallengeReply::kNotes) {
        // Tested before storeChampion because a reply for kNotes carries note text and no
        // champion. Assigning replaces the earlier notes.
        contest().notes.assign(reply.notes.begin(), reply.notes.end());
    } else {
        storeChampion(reply);
    }
}

void Msg_STOC_Enter_Guess(const EnterGuessReply& reply) {
    // Here 0 is the one failure; other results go on to the stage check.
    if (reply.result == 0)
        return NetHubMsgToast::showFailure(kUnknownRefusal);
    if (!isStage(reply.stage))
        return;
    const bool first = reply.mode == EnterGuessReply::Mode::First;
    // The same rule as for champions: a First keeps a bet that is already stored, so it can't undo
    // a newer one, and an Update replaces it.
    if (auto& bet = contest().bets[reply.stage]; !bet || !first)
        bet = reply.guess;
    // An update names its stage so that one entry can be redrawn. A first fill stays quiet until
    // the top stage arrives.
    if (!first)
        post(notify::kCrossUpdateGuess, IntPayload(reply.stage));
    else if (reply.stage == kTopCrossStage)
        post(notify::kCrossCreateGuess);
}

void Msg_STOC_Guess_Bet(const GuessBetReply& reply) {
    if (reply.result != kSuccess)
        return showRefusal(reply.result, {{0, kUnknownRefusal},
                                          {2, "Cmn_NotEnough_Money"_key},
                                          {3, "Cmn_NotEnough_Gold"_key},
                                          {4, "crossGuessTimeOut"_key},
                                          {5, "crossGuessParticipated"_key}});
    if (!isStage(reply.stage))
        return;
    auto& stored = contest().bets[reply.stage];
    // A bet may be confirmed for a stage without a stored record, so one is created when needed.
    // An existing record keeps its other fields, as only the side, the amount and the odds are
    // written.
    SCrossGuessInfo& bet = stored ? *stored : stored.emplace();
    bet.betSide = reply.side;
    bet.betAmount = reply.amount;
    bet.winOdds = reply.winOdds;
    bet.loseOdds = reply.loseOdds;
    post(notify::kCrossUpdateGuess, IntPayload(reply.stage));
}

void Msg_STOC_Guess_Result(const GuessResultNotice& notice) {
    // The winnings aren't kept in the contest state; this payload is their only carrier.
    post(notify::kCrossGuessResult, IntPayload(static_cast<int>(notice.winnings)));
}

void Msg_STOC_Cross_Battle(const CrossBattleReply& reply) {
    if (reply.form == CrossBattleReply::Form::Refused) {
        showRefusal(reply.refusal, {{0, kUnknownRefusal},
                                    {2, kUnknownRefusal},
                                    {3, kUnknownRefusal},
                                    {4, "crossErrorLevel"_key},
                                    {5, "crossMoneyNotEnough"_key},
                                    {6, "crossTimeOut"_key},
                                    {7, "crossYouAreChampion"_key},
                                    {8, "crossYouAreHof"_key}});
    } else if (reply.form == CrossBattleReply::Form::Fought) {
        // The script takes just the outcome, while the whole report is kept in the contest's
        // result. The notification comes last so that its listeners find both in place.
        battleController().script.begin(reply.battle.header.outcome);
        contest().result = reply.battle;
        post(notify::kCrossCloseChampionInfo);
    }
}

void Msg_STOC_Hof_Info(const HofInfoReply& reply) {
    // The hall arrives in several replies and an empty one marks the end, which is when the screen
    // is created.
    if (reply.entries.empty())
        return post(notify::kCrossCreateHof);
    auto& hall = contest().hallOfFame;
    // Entries are appended in the order of arrival. Nothing here empties the hall, so entries from
    // an earlier request stay in front.
    hall.insert(hall.end(), reply.entries.begin(), reply.entries.end());
}

void Msg_STOC_Champion_Info(const ChampionInfoReply& reply) {
    if (!isStage(reply.stage))
        return;
    // These two fields aren't kept per stage: they describe the stage of the latest reply, which
    // the payload names.
    contest().championLevel = reply.championLevel;
    contest().stakeTotal = reply.stakeTotal;
    post(notify::kCrossShowChampionInfo, IntPayload(reply.stage));
}

} // namespace

void addContestReplies(ReplyTables& tables) {
    ReplyTable& table = tables.community;
    // No message id is given, so a handler's parameter type is what ties it to its message.
    table.add(Msg_STOC_Cross_State);
    table.add(Msg_STOC_Enter_Challenge);
    table.add(Msg_STOC_Enter_Guess);
    table.add(Msg_STOC_Guess_Bet);
    table.add(Msg_STOC_Guess_Result);
    table.add(Msg_STOC_Cross_Battle);
    table.add(Msg_STOC_Hof_Info);
    table.add(Msg_STOC_Champion_Info);
    table.ignore<CrossBattleExitNotice>();
}

} // namespace game
