/*
 * Sends the player's lines to the chat server under the main player's id, and wraps each received
 * line in a payload for those who listen to notify::kChatLine. It keeps no state.
 */
#include "features/social/ChatController.h"

#include "app/Notify.h"
#include "data/player/GamePlayNetController.h"
#include "net/NetWorkGloble.h"

namespace game::ChatController {

void sendMsg(ChatChannel channel, const std::string& text) {
    CNetWorkGloble::sharedNetWork().chat.Msg_CTOS_ChatMsg(playerState().getMainPlayerDBID(), channel, text);
}

void sendMsg_Private(const std::string& targetName, const std::string& text) {
    CNetWorkGloble::sharedNetWork().chat.Msg_CTOS_ChatMsg_Private(playerState().getMainPlayerDBID(), targetName, text);
}

void receiveMsg(ChatChannel channel, std::string senderName, std::string text, int senderId, bool own) {
    ChatContent line;
    line.channel = channel;
    // Both strings came by value, so they can be moved into the line without another copy.
    line.senderName = std::move(senderName);
    line.text = std::move(text);
    line.senderId = senderId;
    line.own = own;
    post(notify::kChatLine, line);
}

} // namespace game::ChatController
