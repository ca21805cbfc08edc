/*
 * Passes the community server's account messages on to the login flow and sets the game clock from
 * the times they carry. The handlers keep no state of their own: results, names and passwords go
 * straight to accountFlow(). Two of them hand a server time to the shared clock.
 */
#include "engine/base/Log.h"
#include "features/login/GameNetCommController.h"
#include "net/HttpHub.h"
#include "net/time/GameClock.h"
#include "protocol/community/AccountMessages.h"
#include "replies/ReplyTable.h"

namespace game {
namespace {

using namespace protocol;

void Msg_STOC_SO_UserRegister_Result(const UserRegisterReply& reply) {
    accountFlow().gameAccountRespond(reply.result, reply.account, reply.password);
}

void Msg_STOC_UserLogOn(const UserLogOnReply& reply) {
    logLine("CNetTransForCommunityServer::Msg_STOC_UserLogOn %d", reply.result);
    accountFlow().gameLogonRespond(reply.result);
    // Asked for after the login flow has taken the result, and skipped when the log-on failed.
    if (reply.result == kSuccess)
        HttpHub::QQGroup_Request();
}

void Msg_STOC_So_CreateNickName_Result(const CreateNickNameReply& reply) {
    accountFlow().gameNickNameRespond(reply.result, reply.nickname);
}

void Msg_STOC_PlayerEnterRoom(const PlayerEnterRoomNotice& notice) {
    // The clock is set before the flow hears of the entry, so whatever that call starts already
    // runs on the server's time.
    CGameClock::sharedGameClock().SetServerTime(notice.serverTime);
    accountFlow().gamePlayerEnterRoomRespond(notice.result, notice.sceneId);
}

void Msg_STOC_SO_ServerTime(const ServerTimeNotice& notice) {
    CGameClock::sharedGameClock().SetServerTime(notice.serverTime);
}

} // namespace

void addAccountReplies(ReplyTables& tables) {
    tables.community.ignore<PingTestReply>();
    tables.community.add(Msg_STOC_SO_UserRegister_Result);
    tables.community.add(Msg_STOC_UserLogOn);
    tables.community.add(Msg_STOC_So_CreateNickName_Result);
    tables.community.add(Msg_STOC_PlayerEnterRoom);
    tables.community.add(Msg_STOC_SO_ServerTime);
}

} // namespace game
