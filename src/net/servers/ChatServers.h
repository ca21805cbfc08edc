// The chat centre and the chat server that it hands out.
#pragma once

#include "net/servers/ServerConnection.h"

namespace protocol {
enum class ChatChannel : uint32_t;
struct NextServer;
} // namespace protocol

namespace game {

class CChatCenterTransForChatServer : public ServerConnection {
public:
    CChatCenterTransForChatServer() : ServerConnection("ChatCenter Connect failed") {}

    /// False also when already built.
    bool Build();

    void Msg_CTOS_AddConnect(int32_t playerId);
};

class CNetTransForChatServer : public ServerConnection {
public:
    CNetTransForChatServer()
        : ServerConnection("CNetTransForChatServer Connect failed", "pConnect->IsConnected() = false") {}

    /// False also when already built.
    bool Build(const protocol::NextServer& address);

    void Msg_CTOS_AddConnect(int32_t playerId, const std::string& nickname);
    void Msg_CTOS_PingTest(uint32_t seconds);
    /// Sends nothing for an empty line.
    void Msg_CTOS_ChatMsg(int32_t playerId, protocol::ChatChannel channel, const std::string& line);
    /// Sends nothing for an empty name or line.
    void Msg_CTOS_ChatMsg_Private(int32_t playerId, const std::string& addressee, const std::string& line);
    void Msg_CTOS_FriendChat_MsgSend(int32_t playerId, int32_t friendId, const std::string& line);
};

} // namespace game
