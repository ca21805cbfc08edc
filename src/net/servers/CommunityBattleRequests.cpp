/*
 * Sends the community server's requests for stages, sweeps, the tower-like Fulong floors, the
 * arena, the world boss and the cross-server contest. Each method packs its arguments into one
 * message and passes it to send(). None waits for a reply, checks a value or changes local state,
 * so validation is up to the caller.
 */
#include "net/servers/CommunityServer.h"
#include "protocol/community/ArenaMessages.h"
#include "protocol/community/CrossServerMessages.h"
#include "protocol/community/StageMessages.h"
#include "protocol/community/StarChallengeMessages.h"
#include "protocol/community/WorldBossMessages.h"

namespace game {

using namespace protocol;

// Both numbers are 16 bits wide: a larger int passed by a caller wraps silently, so 65537 arrives
// as 1.
void CNetTransForCommunityServer::Msg_CTOS_Passed_Award(uint16_t scene, uint16_t map) {
    send(PassedAwardRequest{scene, map});
}

void CNetTransForCommunityServer::Msg_CTOS_Sweep_begin(const SweepPlan& plan) {
    send(SweepBeginRequest{plan});
}

void CNetTransForCommunityServer::Msg_CTOS_Sweep_Cancel() {
    send(SweepCancelRequest{});
}

void CNetTransForCommunityServer::Msg_CTOS_Fulong_Enter() {
    send(FulongEnterRequest{});
}

void CNetTransForCommunityServer::Msg_CTOS_Fulong_ChooseBuff(int32_t choice) {
    send(FulongChooseBuffRequest{choice});
}

void CNetTransForCommunityServer::Msg_CTOS_Fulong_ChooseDifficulty(int32_t difficulty) {
    send(FulongChooseDifficultyRequest{difficulty});
}

void CNetTransForCommunityServer::Msg_CTOS_Fulong_WinEnter() {
    send(FulongWinEnterRequest{});
}

// One message serves both reset and revive; `op` alone tells them apart.
void CNetTransForCommunityServer::Msg_CTOS_Fulong_Reset_Revive(FulongRestart op) {
    send(FulongResetReviveRequest{op});
}

void CNetTransForCommunityServer::Msg_CTOS_Fulong_Sweep(uint16_t floor, bool autoSell) {
    send(FulongSweepRequest{floor, autoSell});
}

void CNetTransForCommunityServer::Msg_CTOS_Fulong_Leave() {
    send(FulongLeaveRequest{});
}

void CNetTransForCommunityServer::Msg_CTOS_Arena_Enter() {
    send(ArenaEnterRequest{});
}

// The fight is requested here on the community connection, although the opponents are fetched
// through CNetTransForArenaServer.
void CNetTransForCommunityServer::Msg_CTOS_Arena_Battle(int32_t opponentId) {
    send(ArenaBattleRequest{opponentId});
}

void CNetTransForCommunityServer::Msg_CTOS_Arena_ClearTime() {
    send(ArenaClearTimeRequest{});
}

void CNetTransForCommunityServer::Msg_CTOS_Arena_GetAward() {
    send(ArenaGetAwardRequest{});
}

void CNetTransForCommunityServer::Msg_CTOS_WorldBoss_Battle() {
    send(WorldBossBattleRequest{});
}

void CNetTransForCommunityServer::Msg_CTOS_WorldBoss_AutoBattle() {
    send(WorldBossAutoBattleRequest{});
}

// The operation and the way of paying travel in the same message, so there is no separate payment
// step.
void CNetTransForCommunityServer::Msg_CTOS_WorldBoss_Inspire_Life(InspireOp op, InspirePayment payment) {
    send(WorldBossInspireRequest{op, payment});
}

void CNetTransForCommunityServer::Msg_CTOS_Enter_Challenge() {
    send(EnterChallengeRequest{});
}

void CNetTransForCommunityServer::Msg_CTOS_Enter_Guess(int32_t stage) {
    send(EnterGuessRequest{stage});
}

void CNetTransForCommunityServer::Msg_CTOS_Guess_Bet(int32_t stage, BetSide side, BetCurrency currency,
                                                     uint32_t amount) {
    // The braces fill the message by position, so the arguments must keep the order of its fields.
    // They also refuse narrowing: a field made smaller than its parameter stops compiling. The
    // amount is unsigned, and a negative int from a caller would arrive as a huge bet.
    send(GuessBetRequest{stage, side, currency, amount});
}

void CNetTransForCommunityServer::Msg_CTOS_Cross_Battle(int32_t stage) {
    send(CrossBattleRequest{stage});
}

void CNetTransForCommunityServer::Msg_CTOS_Hof_Info(int32_t stage) {
    send(HofInfoRequest{stage});
}

void CNetTransForCommunityServer::Msg_CTOS_Champion_Info(int32_t stage) {
    send(ChampionInfoRequest{stage});
}

} // namespace game
