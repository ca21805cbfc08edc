// The friend list, the results of a search by name, and the one-to-one conversations.
#pragma once

#include "features/social/FriendRecords.h"

#include <optional>

namespace protocol {
enum class FriendOp : uint32_t;
}

namespace game {

class FriendController {
public:
    static FriendController& sharedFriendController();

    /// The logout reset.
    void clearUp() { *this = {}; }

    static void askForFriendList();
    static void doSearchFriend(const std::string& name);
    // One add or delete at a time: until its reply, another does nothing.
    void doAddFriend(int id);
    void doDeleteFriend(int id);
    bool isOperationPending() const { return m_pendingId.has_value(); }
    /// Asks for a player's details, or with a page from 1 on for those of that player's pets.
    void showFriendDetails(int playerId, int petPage = 0) const;

    /// In the order shown.
    const std::vector<Friends>& friends() const { return m_friends; }
    /// Null when there is none. Good until the list changes.
    const Friends* getAFriendByID(int id) const;
    int countOnlineFriends() const;
    bool isTheSpecifiedFriendOnline(int id) const;
    /// Of a friend who is listed already, takes only whether they are online.
    void addAFriend(const protocol::FriendInfo& info);
    void setTheSpecifiedFriendOnline(int id);
    /// Friends with a new message first, then by and large those online, then those most talked to.
    void sortFriendList();
    /// The conversations stay.
    void clearFriendList() { m_friends.clear(); }
    /// The reply to the player's own add or delete.
    void confirmOperation(bool ok, protocol::FriendOp op, const std::string& name);
    /// For a friendship that the other player ended.
    void removeFriendByName(const std::string& name);

    const std::vector<Friends>& searchResults() const { return m_searchResults; }
    void addAFriendToSearchedList(const protocol::FriendInfo& info);
    void clearSearchResults() { m_searchResults.clear(); }

    /// The player has opened the chat window with this friend.
    void openChat(int friendId);
    /// The line joins the conversation only when the chat server echoes it.
    void sendMessage(int friendId, const std::string& text);
    void addMessage(ChatMessage message, bool incoming);
    /// Also marks the conversation as read. Empty when there is none.
    FriendConversation getConversationByIDs(int friendId);
    bool hasNewMsgAtSpecifiedID(int friendId) const;
    /// Keeps the HUD's friend icon blinking.
    bool hasMsgNotSee() const;

    SpecifiedFriendDetails details;

    /// The colour of a pet's name by its quality: green, blue, purple, orange, then red from 6 on.
    static Color getPetColorByQuality(int quality);

private:
    void sendOperation(protocol::FriendOp op, int id);
    void removeFriend(int id);
    void setNewMsgComes(int id, bool mark);
    /// Makes sure that the conversation exists, and marks it as read.
    FriendConversation& createAConversation(int friendId);

    std::vector<Friends> m_friends, m_searchResults;
    std::vector<FriendConversation> m_conversations;
    std::optional<int> m_pendingId;
    /// The echo of the player's own line does not say whom it went to.
    int m_sendPartner = kNoId;
    int m_openChatPartner = kNoId;
};

} // namespace game
