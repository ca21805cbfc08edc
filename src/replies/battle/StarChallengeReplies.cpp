// The star challenge's offers and results.
#include "app/text/Text.h"
#include "features/battle/BattleController.h"
#include "protocol/community/StarChallengeMessages.h"
#include "replies/Refusals.h"
#include "replies/ReplyTable.h"
#include "ui/GlobalUIController.h"

namespace game {
namespace {

using namespace protocol;

StarChallengeState& challenge() {
    return battleController().starChallenge;
}

void Msg_STOC_Fulong_EnterResult(const FulongEnterReply& reply) {
    // A defeat is the one result that leads on, to the revive panel. The others free the lock, and
    // those without a text, here all but 4 and 5, do so silently.
    if (reply.result != FulongEnterReply::kDefeated) {
        battleController().requestLock = false;
        return showRefusal(reply.result, {{4, "commonMessageLevelIsNotEnough"_key}, {5, kUnknownRefusal}});
    }
    challenge().entriesUsed = reply.entriesUsed;
    challenge().showPanel(StarChallengePanel::Revive);
}

/// Empty when none rose. A negative bonus is one that was not known yet.
std::string describeRises(const AttributeBonuses& before, const AttributeBonuses& after) {
    std::string rises;
    // Only rises from a known value count. From 10 to 15 gives the name with "+5%"; from -1 to 15
    // and from 15 to 10 give nothing. Each piece ends in a space, which separates it from the
    // next.
    for (size_t i = 0; i < kBonusNames.size(); ++i)
        if (before[i] >= 0 && after[i] > before[i])
            rises += game::format("%s+%d%% ", text(kBonusNames[i]), after[i] - before[i]);
    return rises;
}

void Msg_STOC_Fulong_ChooseDifficultyResult(const FulongChooseDifficultyReply& reply) {
    // Compares with the stored offer, so it must run before that offer is replaced below;
    // afterwards both sides would be equal and no rise would be found.
    const std::string rises = describeRises(challenge().difficultyOffer.attributeBonus, reply.offer.attributeBonus);
    // An open sweep dialog holds back the toast only. The new offer is stored and shown either
    // way.
    if (!rises.empty() && !battleController().sweep.dialogOpen)
        globalUi().showSimpleTextToast(rises, kGreen);
    challenge().difficultyOffer = reply.offer;
    challenge().entriesUsed = reply.entriesUsed;
    challenge().showPanel(StarChallengePanel::Difficulty);
}

void Msg_STOC_Fulong_ChooseBuffResult(const FulongChooseBuffReply& reply) {
    challenge().buffOffer = reply.offer;
    challenge().entriesUsed = reply.entriesUsed;
    // showPanel is told just which panel to show, so the offer and the entry count are stored
    // first.
    challenge().showPanel(StarChallengePanel::Buff);
}

// Whatever the refusal, the screen locked its buttons for the choice.
void Msg_STOC_Fulong_ChooseBuffError(const FulongChooseBuffErrorReply& reply) {
    // One code has a text of its own; the rest share the unknown one, so a toast appears for each
    // refusal.
    NetHubMsgToast::showFailure(reply.code == FulongChooseBuffErrorReply::kNotEnoughStars
                                    ? "commonMessageFulongStartIsNotEnough"_key
                                    : kUnknownRefusal);
    challenge().fulongUnlockButton();
}

// A reset or a revival is followed by the offer that the panel waits for; anything else gives the buttons back.
void Msg_STOC_Fulong_Reset_Revive(const FulongResetReviveReply& reply) {
    using enum FulongResetReviveReply::Code;
    // Both good outcomes return early and leave the buttons locked, so that the player can't press
    // again before the next offer.
    if (reply.code == Reset)
        return NetHubMsgToast::showSuccess("battleResetResult"_key);
    if (reply.code == Revived)
        return NetHubMsgToast::showSuccess("battleReviveResult"_key);
    NetHubMsgToast::showFailure(reply.code == NotEnoughGold ? "Cmn_NotEnough_Gold"_key : kUnknownRefusal);
    challenge().fulongUnlockButton();
}

void Msg_STOC_Fulong_BattleResult(const FulongBattleResultNotice& notice) {
    // A refusal is marked on the notice and not in the battle's header, so it is turned into an
    // outcome here. Otherwise the script would begin with whatever the header of an unfought
    // battle holds.
    battleController().script.begin(notice.isRefused() ? BattleOutcome::Refused : notice.battle.header.outcome);
    challenge().result = notice.battle;
    if (notice.isRefused()) {
        NetHubMsgToast::showFailure("commonMessageLevelIsNotEnough"_key);
        // No battle follows a refusal, so the buttons have to be freed here.
        challenge().fulongUnlockButton();
    } else if (!notice.battle.header.isWon()) {
        // The count is taken from the notice only after a lost battle. After a win the stored
        // count stays until an offer brings the next one.
        challenge().entriesUsed = notice.entriesUsed;
    }
}

} // namespace

void addStarChallengeReplies(ReplyTables& tables) {
    ReplyTable& table = tables.community;
    table.add(Msg_STOC_Fulong_EnterResult);
    table.add(Msg_STOC_Fulong_ChooseDifficultyResult);
    table.add(Msg_STOC_Fulong_ChooseBuffResult);
    table.add(Msg_STOC_Fulong_ChooseBuffError);
    table.add(Msg_STOC_Fulong_Reset_Revive);
    table.add(Msg_STOC_Fulong_BattleResult);
    // These two replies are registered without a handler, so their arrival changes nothing in the
    // challenge.
    table.ignore<FulongChooseYesterdayBuffReply, FulongAwardReply>();
}

} // namespace game
