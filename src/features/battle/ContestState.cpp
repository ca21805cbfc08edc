/*
 * Keeps the contest's records between replies, sends its requests over the community connection,
 * and takes the linked screen through a replay. Entering the contest or the betting empties the
 * old records before asking, so screens read blank ones until new ones are stored. The time left
 * is worked out from the moment it was told, so secondsLeft and secondsLeftSince must change
 * together.
 */
#include "features/battle/ContestState.h"

#include "data/rules/Lookup.h"
#include "features/Screens.h"
#include "features/battle/ActivitySupport.h"
#include "features/battle/BattleController.h"

namespace game {

using activity::community;

namespace {

template <class Record>
Record recordAt(const std::array<std::optional<Record>, ContestState::kStageCount>& records, int stage) {
    // An index outside the table and a stage without a record give the same default record, so
    // callers need no check of their own.
    return hasIndex(records, stage) && records[static_cast<size_t>(stage)] ? *records[static_cast<size_t>(stage)]
                                                                           : Record{};
}

} // namespace

protocol::SCrossServerInfo ContestState::championOf(int stage) const {
    return recordAt(champions, stage);
}

protocol::SCrossGuessInfo ContestState::betOf(int stage) const {
    return recordAt(bets, stage);
}

void ContestState::setSecondsLeft(float seconds) {
    secondsLeft = seconds;
    secondsLeftSince = engine::Clock::now();
}

float ContestState::secondsLeftNow() const {
    return secondsLeft - engine::toSeconds(engine::Clock::now() - secondsLeftSince);
}

void ContestState::sendEnterCrossServer() {
    if (!community().IsConnecting())
        return;
    // Comes after the connection check, so a request that is not sent leaves the old champions in
    // place.
    champions = {};
    community().Msg_CTOS_Enter_Challenge();
}

void ContestState::sendCrossBattle(int stage) {
    community().Msg_CTOS_Cross_Battle(stage);
}

void ContestState::sendChampionInfo(int stage) {
    community().Msg_CTOS_Champion_Info(stage);
}

void ContestState::sendEnterGuess() {
    if (!community().IsConnecting())
        return;
    bets = {};
    community().Msg_CTOS_Enter_Guess(protocol::EnterGuessRequest::kAllStages);
}

void ContestState::sendUpdateGuess(int stage) {
    // Asks for one stage and clears nothing, so the other stages' bets stay readable.
    community().Msg_CTOS_Enter_Guess(stage);
}

void ContestState::sendGuessBet(int stage, protocol::BetSide side, protocol::BetCurrency currency, uint32_t amount) {
    community().Msg_CTOS_Guess_Bet(stage, side, currency, amount);
}

void ContestState::sendGetHofInfo(int stage) {
    if (!community().IsConnecting())
        return;
    hallOfFame.clear();
    community().Msg_CTOS_Hof_Info(stage);
}

void ContestState::createCross() {
    screens().openCrossServerContest();
    battleController().requestLock = false;
}

void ContestState::createCrossBattle() {
    if (!screen)
        return;
    activity::coverCity();
    screen.call(&ActivityView::startReplay);
}

void ContestState::crossBattleEnd() {
    // The link is tried again when the callback runs, so a screen that has gone by then is passed
    // over.
    if (screen)
        activity::endReplay([this] { screen.call(&ActivityView::showResult); });
}

void ContestState::crossRelease() {
    screen.reset();
    battleController().requestLock = false;
}

} // namespace game
