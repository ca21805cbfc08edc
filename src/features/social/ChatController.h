// The bridge between the chat server and the chat panel of the HUD.
#pragma once

#include "app/Prelude.h"
#include "engine/base/Notifications.h"
#include "protocol/chat/ChatMessages.h"

namespace game {

using protocol::ChatChannel;

/// A received line, carried by notify::kChatLine.
struct ChatContent : Payload {
    ChatChannel channel = ChatChannel::World;
    std::string senderName, text;
    int senderId = 0;
    /// The player wrote it.
    bool own = false;
};

namespace ChatController {

// An empty line is not sent.
void sendMsg(ChatChannel channel, const std::string& text);
void sendMsg_Private(const std::string& targetName, const std::string& text);

/// Posts notify::kChatLine. A line that no panel hears is lost.
void receiveMsg(ChatChannel channel, std::string senderName, std::string text, int senderId, bool own);

} // namespace ChatController
} // namespace game
