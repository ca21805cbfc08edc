// A friend, the conversation with one, and the details of the player being looked at.
#pragma once

#include "data/Records.h"
#include "data/tables/ItemTable.h"
#include "protocol/records/SocialRecords.h"

#include <deque>

namespace game {

/// An entry of the friend list or of the search results.
struct Friends : protocol::FriendInfo {
    bool newMessage = false;
    /// How often the player has opened the chat with this friend.
    int sortWeight = 0;
};

struct ChatMessage {
    int senderId = kNoId;
    std::string senderName, text;
};

struct FriendConversation {
    static constexpr size_t kMaxMessages = 10;

    int friendId = kNoId;
    /// The oldest first.
    std::deque<ChatMessage> messages;
    bool unread = false;
};

struct SpecifiedFriendDetails {
    /// The player or pet whose equipment this is.
    int viewedId = kNoId;
    std::array<SCommunityEquipGridInfo, 20> equipment;
    std::vector<int32_t> petIds;
    SPlayerAttrib player;
    int playerSkillId = kNoId;
    /// Of the pet whose details came last.
    SDBCommunityAttr pet;
};

/// The slot of the details that shows a piece: the character panel's six positions, with the treasure beside the shoes.
/// -1 for what is not worn.
int detailsSlotOf(EquipType type);

} // namespace game
