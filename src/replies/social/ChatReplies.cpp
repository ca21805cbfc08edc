/*
 * Takes the replies of the chat centre and of the chat server. The centre's reply starts the
 * chain: its connection is released, one to the named chat server is built, and the login goes out
 * on that. Lines of chat that arrive later are handed to the friend controller or the chat
 * controller by channel. The last function enters the handlers in the table of the connection they
 * belong to, and marks the messages that need no handling as ignored.
 */
#include "data/player/GamePlayNetController.h"
#include "engine/base/Log.h"
#include "features/social/ChatController.h"
#include "features/social/FriendController.h"
#include "net/NetWorkGloble.h"
#include "protocol/chat/ChatCenterMessages.h"
#include "replies/ReplyTable.h"

namespace game {
namespace {

using namespace protocol;

/// The chat centre has named a chat server, and is needed no longer.
void Msg_STOC_ChatCenter_AddConnectReturn(const ChatCenterConnectReply& reply) {
    // On a refusal nothing is touched, so the connection to the centre stays as it was.
    if (reply.result != kSuccess)
        return;
    auto& network = CNetWorkGloble::sharedNetWork();
    logLine("ip:%s, port:%d", reply.chatServer.host.c_str(), reply.chatServer.port);
    network.chatCenter.Release();
    if (network.chat.Build(reply.chatServer))
        network.chat.Msg_CTOS_AddConnect(playerState().getMainPlayerDBID(), playerState().getMainPlayerNickName());
    else
        logLine("bOK = false！");
}

const char* refusalReason(int result) {
    switch (result) {
    case 10001: return "the chat server is full";
    case 10002: return "the chat record was not found";
    case 10003: return "ChatInfoID Invalid";
    case 10004: return "szUserName Invalid";
    case 10005: return "szPlayerName Invalid";
    case 10006: return "MovePlayer failed";
    default: return "unknown reason";
    }
}

void Msg_STOC_AddConnectReturn(const ChatConnectReply& reply) {
    if (reply.result != kSuccess)
        logLine("The chat server refused the login (%d): %s", reply.result, refusalReason(reply.result));
}

void Msg_STOC_ChatMsg(const ChatLineNotice& notice) {
    if (!notice.isValid())
        return;
    // The two branches want opposite flags: the friend controller is given `!own`, the chat
    // controller `own` itself.
    const bool own = notice.senderId == playerState().getMainPlayerDBID();
    if (notice.channel == ChatChannel::Friend)
        FriendController::sharedFriendController().addMessage({notice.senderId, notice.senderName, notice.line}, !own);
    else
        ChatController::receiveMsg(notice.channel, notice.senderName, notice.line, notice.senderId, own);
}

} // namespace

void addChatReplies(ReplyTables& tables) {
    tables.chatCenter.add(Msg_STOC_ChatCenter_AddConnectReturn);
    tables.chatCenter.ignore<ChatCenterPingReply>();
    tables.chat.add(Msg_STOC_AddConnectReturn);
    tables.chat.add(Msg_STOC_ChatMsg);
    tables.chat.ignore<ChatPingReply, PrivateChatFailedNotice>();
}

} // namespace game
