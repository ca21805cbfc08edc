/*
 * Holds the friend list, search results and conversations in memory and sends the player's
 * requests to the server. An add or delete occupies one pending slot until confirmOperation frees
 * it, and a confirmed delete removes both friend and conversation. A chat line goes out through
 * sendMessage but is stored by addMessage, which also raises the unread marks. Those marks live
 * twice, on the conversation and on the friend's entry, and reading a conversation clears both.
 * Screens learn of changes through notifications.
 */
#include "features/social/FriendController.h"

#include "app/Notify.h"
#include "data/items/EquipLocation.h"
#include "data/player/GamePlayNetController.h"
#include "data/rules/Lookup.h"
#include "features/ExchangeSort.h"
#include "features/hub/NetHub.h"
#include "net/NetWorkGloble.h"
#include "protocol/community/FriendMessages.h"

namespace game {
namespace {

using protocol::FriendOp;

// The pointer leads into the list itself, so it goes stale once the list grows or shrinks.
auto* findIn(auto& records, const auto& value, auto field) {
    const auto found = std::ranges::find(records, value, field);
    return found == records.end() ? nullptr : &*found;
}

} // namespace

int detailsSlotOf(EquipType type) {
    constexpr int kShoesSlot = 5;
    return type == EquipType::Treasure ? kShoesSlot : equipPositionOf(type);
}

FriendController& FriendController::sharedFriendController() {
    static FriendController controller;
    return controller;
}

void FriendController::askForFriendList() {
    NetHub::FriendList_Request();
}

void FriendController::doSearchFriend(const std::string& name) {
    if (!name.empty())
        NetHub::FriendOperation_Request(FriendOp::Search, 0, name);
}

void FriendController::doAddFriend(int id) {
    sendOperation(FriendOp::Add, id);
}

void FriendController::doDeleteFriend(int id) {
    sendOperation(FriendOp::Delete, id);
}

void FriendController::sendOperation(FriendOp op, int id) {
    // The slot is taken only when the request returns 0; otherwise the player can try again at
    // once.
    if (id != kNoId && !m_pendingId && NetHub::FriendOperation_Request(op, id, {}) == 0)
        m_pendingId = id;
}

// Page 1 is petIds[0], taken from the details that are loaded now, so the player's own page has to
// come first. A page past the list sends nothing. The added offsets tell a player's request from a
// pet's.
void FriendController::showFriendDetails(int playerId, int petPage) const {
    if (petPage == 0)
        NetHub::Friend_ShowDetails_Request(playerId + protocol::kPlayerDetailsOffset, playerId);
    else if (hasIndex(details.petIds, petPage - 1))
        NetHub::Friend_ShowDetails_Request(details.petIds[petPage - 1] + protocol::kPetDetailsOffset, playerId);
}

const Friends* FriendController::getAFriendByID(int id) const {
    return findIn(m_friends, id, &Friends::dbId);
}

int FriendController::countOnlineFriends() const {
    return static_cast<int>(std::ranges::count_if(m_friends, &Friends::online));
}

bool FriendController::isTheSpecifiedFriendOnline(int id) const {
    const Friends* listed = getAFriendByID(id);
    return listed && listed->online;
}

void FriendController::addAFriend(const protocol::FriendInfo& info) {
    // Only the online state is renewed, so the new-message mark and the sort weight of a listed
    // friend survive.
    if (Friends* listed = findIn(m_friends, info.dbId, &Friends::dbId))
        listed->online = info.online;
    else
        m_friends.push_back({info});
}

void FriendController::setTheSpecifiedFriendOnline(int id) {
    if (Friends* listed = findIn(m_friends, id, &Friends::dbId)) {
        listed->online = true;
        post(notify::kRefreshFriendList);
    }
}

// The passes run from the weakest rule to the strongest: the last one, for new messages, decides
// who stands in front.
void FriendController::sortFriendList() {
    std::ranges::stable_sort(m_friends, std::greater(), &Friends::sortWeight);
    exchangeToFront(m_friends, &Friends::online);
    exchangeToFront(m_friends, &Friends::newMessage);
}

void FriendController::confirmOperation(bool ok, FriendOp op, const std::string& name) {
    // The slot is emptied before the result is looked at, so a refused operation does not block
    // the next one.
    const std::optional<int> id = std::exchange(m_pendingId, std::nullopt);
    if (!ok || op != FriendOp::Delete)
        return;
    if (id)
        removeFriend(*id);
    else
        removeFriendByName(name);
}

void FriendController::removeFriendByName(const std::string& name) {
    if (const Friends* listed = findIn(m_friends, name, &Friends::name))
        removeFriend(listed->dbId);
}

void FriendController::removeFriend(int id) {
    std::erase_if(m_conversations, [&](const FriendConversation& talk) { return talk.friendId == id; });
    std::erase_if(m_friends, [&](const Friends& listed) { return listed.dbId == id; });
    post(notify::kStopFlashIcon);
}

void FriendController::addAFriendToSearchedList(const protocol::FriendInfo& info) {
    if (!findIn(m_searchResults, info.dbId, &Friends::dbId))
        m_searchResults.push_back({info});
}

void FriendController::openChat(int friendId) {
    // The higher weight moves the friend only at the next sortFriendList.
    if (Friends* listed = findIn(m_friends, friendId, &Friends::dbId))
        ++listed->sortWeight;
    m_openChatPartner = friendId;
}

void FriendController::sendMessage(int friendId, const std::string& text) {
    // Has to be set before the line is sent, since addMessage files the echo under it.
    m_sendPartner = friendId;
    createAConversation(friendId);
    CNetWorkGloble::sharedNetWork().chat.Msg_CTOS_FriendChat_MsgSend(playerState().getMainPlayerDBID(), friendId, text);
}

void FriendController::addMessage(ChatMessage message, bool incoming) {
    const int partner = incoming ? message.senderId : m_sendPartner;
    FriendConversation& talk = createAConversation(partner);
    // With ten lines held, the eleventh pushes out the oldest.
    if (talk.messages.size() >= FriendConversation::kMaxMessages)
        talk.messages.pop_front();
    talk.messages.push_back(std::move(message));
    // Must follow createAConversation, which has just marked the conversation as read. The
    // player's own line leaves it read.
    talk.unread = incoming;
    if (incoming) {
        setNewMsgComes(partner, true);
        post(notify::kFlashIconWhenMsgCome);
        post(notify::kRefreshFriendList);
    }
    if (partner == m_openChatPartner)
        post(notify::kFriendChatShowMessages);
}

FriendConversation FriendController::getConversationByIDs(int friendId) {
    FriendConversation* talk = findIn(m_conversations, friendId, &FriendConversation::friendId);
    if (!talk)
        return {};
    talk->unread = false;
    setNewMsgComes(friendId, false);
    // Copied after the mark is cleared and before the post, so the result does not depend on what
    // listeners do to the list.
    FriendConversation copy = *talk;
    post(notify::kStopFlashIcon);
    return copy;
}

bool FriendController::hasNewMsgAtSpecifiedID(int friendId) const {
    const FriendConversation* talk = findIn(m_conversations, friendId, &FriendConversation::friendId);
    return talk && talk->unread;
}

bool FriendController::hasMsgNotSee() const {
    return std::ranges::any_of(m_conversations, &FriendConversation::unread);
}

void FriendController::setNewMsgComes(int id, bool mark) {
    if (Friends* listed = findIn(m_friends, id, &Friends::dbId))
        listed->newMessage = mark;
}

Color FriendController::getPetColorByQuality(int quality) {
    constexpr Color kByQuality[] = {kGreen, {0, 174, 239}, {255, 0, 255}, {255, 169, 2}, {255, 169, 2}, {255, 169, 2}};
    // The lower bound matters too: a negative quality gives red instead of reading before the
    // table.
    return quality >= 0 && quality < static_cast<int>(std::size(kByQuality)) ? kByQuality[quality] : kRed;
}

FriendConversation& FriendController::createAConversation(int friendId) {
    // Called for its side effect of marking as read; the copy is dropped. The reference returned
    // below holds only until a conversation is added or removed.
    getConversationByIDs(friendId);
    if (FriendConversation* talk = findIn(m_conversations, friendId, &FriendConversation::friendId))
        return *talk;
    return m_conversations.emplace_back(FriendConversation{.friendId = friendId});
}

} // namespace game
