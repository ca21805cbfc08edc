/*
 * Connects to the chat centre and to the chat server, and wraps each chat line in the message for
 * its kind. Build() only connects; the login is a separate Msg_CTOS_AddConnect() that the caller
 * sends afterwards.
 */
#include "net/servers/ChatServers.h"

#include "protocol/chat/ChatCenterMessages.h"
#include "protocol/chat/ChatMessages.h"

namespace game {

using namespace protocol;

bool CChatCenterTransForChatServer::Build() {
    return connect(&ServerConfig::chat);
}

void CChatCenterTransForChatServer::Msg_CTOS_AddConnect(int32_t playerId) {
    send(ChatCenterConnectRequest{playerId});
    // Only the centre's login is followed by awaitReply(); the chat server's login below is sent
    // without it.
    awaitReply();
}

bool CNetTransForChatServer::Build(const NextServer& address) {
    // Host and port come from the caller, while the centre's address is read from ServerConfig.
    return connect({address.host, address.port});
}

void CNetTransForChatServer::Msg_CTOS_AddConnect(int32_t playerId, const std::string& nickname) {
    send(ChatConnectRequest{playerId, nickname});
}

void CNetTransForChatServer::Msg_CTOS_PingTest(uint32_t seconds) {
    send(ChatPingRequest{seconds});
}

void CNetTransForChatServer::Msg_CTOS_ChatMsg(int32_t playerId, ChatChannel channel, const std::string& line) {
    if (!line.empty())
        send(ChannelChatRequest{playerId, channel, line});
}

void CNetTransForChatServer::Msg_CTOS_ChatMsg_Private(int32_t playerId, const std::string& addressee,
                                                      const std::string& line) {
    if (!addressee.empty() && !line.empty())
        send(PrivateChatRequest{playerId, addressee, line});
}

void CNetTransForChatServer::Msg_CTOS_FriendChat_MsgSend(int32_t playerId, int32_t friendId, const std::string& line) {
    send(FriendChatRequest{playerId, friendId, line});
}

} // namespace game
