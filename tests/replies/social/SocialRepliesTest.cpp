/*
 * Plays the servers' side of friends, chat and the announcement banner, and checks what the shared
 * controllers keep, show and ask for. Friend and announcement replies use the fixture's default
 * connection, while chat lines and the chat centre's answers each name their own. A test usually
 * lists three friends first, lets lines or operation replies arrive, and then reads the list, the
 * unread marks, the posts and the toasts. The banner tests queue texts and take them out one at a
 * time.
 */
#include "features/shop/VIPController.h"
#include "features/social/AnnouncementController.h"
#include "features/social/ChatController.h"
#include "features/social/FriendController.h"
#include "protocol/chat/ChatCenterMessages.h"
#include "protocol/community/FriendMessages.h"
#include "replies/QueuedToasts.h"
#include "replies/ReplyFixture.h"

namespace game {
namespace {

using namespace protocol;
using namespace support;
using namespace testing;

class SocialReplies : public ReplyFixture {
protected:
    static FriendInfo person(int id, std::string name, bool online = false) {
        return {.dbId = id, .online = online, .name = std::move(name)};
    }
    // The list comes in two replies that share the total of 3; the second has one friend and an
    // empty place.
    void listThreeFriends() {
        receive(FriendListReply{3, 100, person(1, "Bo"), person(2, "Cy")});
        receive(FriendListReply{3, 102, person(3, "Di", true), {}});
    }
    // The player's own operation is answered with byDbId 0; another id means that this friend did
    // it to the player.
    void answer(FriendOp op, int result, std::string name, int byDbId = 0) {
        receive(FriendOperationReply{result, op, {}, std::move(name), byDbId});
    }
    void hear(ChatChannel channel, int senderId, std::string line) {
        // The chat connection is built here, so a test can let lines arrive without logging in to
        // chat first.
        net.chat.Build({"chat", 1});
        // The sender is called Bo whatever the id, so the tests tell speakers apart by id alone.
        receive(net.chat, ChatLineNotice{0, senderId, channel, "Bo", std::move(line)});
    }
    std::vector<int> shownIds() const {
        std::vector<int> ids;
        // Keeps the controller's order, which the sorting tests depend on.
        for (const Friends& listed : friends.friends())
            ids.push_back(listed.dbId);
        return ids;
    }
    /// "-" where the banner would close.
    std::string nextWords() {
        const auto next = banner.takeNextText();
        std::string words = next ? "" : "-";
        // The segments are joined without their colours. With no text the loop runs over an empty
        // list and leaves the dash.
        for (const ColoredText& segment : next ? next->segments : std::vector<ColoredText>())
            words += segment.text;
        return words;
    }

    FriendController& friends = FriendController::sharedFriendController();
    AnnouncementController& banner = AnnouncementController::sharedAnnoucementController();
};

TEST_F(SocialReplies, TheChatCentreHandsThePlayerOver) {
    net.chatCenter.Build();
    // A refusal keeps the connection to the centre open; the accepted reply below closes it and
    // sends the player's login to the chat server.
    receive(net.chatCenter, ChatCenterConnectReply{0, {}});
    EXPECT_TRUE(net.chatCenter.isBuilt());
    receive(net.chatCenter, ChatCenterConnectReply{1, {"chat", 7000}});
    EXPECT_FALSE(net.chatCenter.isBuilt());
    EXPECT_THAT(sentToChat.last<ChatConnectRequest>(), Optional(FieldsAre(kPlayerId, "Ann", _)));

    ChatController::sendMsg_Private("Bo", "psst");
    EXPECT_THAT(sentToChat.last<PrivateChatRequest>(), Optional(FieldsAre(kPlayerId, "Bo", "psst")));
}

TEST_F(SocialReplies, LinesGoToThePanelOrToTheFriendsByTheirChannel) {
    // This has to be set up before the lines arrive, and stays empty until one is posted to the
    // panel.
    const auto& line = payloadOf<ChatContent>(notify::kChatLine);
    // A line on a channel that is not handled is dropped, and a friend's line goes into a
    // conversation, so neither reaches the panel.
    hear(ChatChannel{12}, 1, "lost");
    hear(ChatChannel::Friend, 1, "hi");
    EXPECT_FALSE(line);
    EXPECT_TRUE(friends.hasNewMsgAtSpecifiedID(1));
    hear(ChatChannel::World, kPlayerId, "hello");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text, "hello");
    EXPECT_TRUE(line->own);
}

TEST_F(SocialReplies, AConversationKeepsTenLinesAndIsUnreadUntilLookedAt) {
    listThreeFriends();
    // Eleven lines, "0" to "10", are one more than a conversation keeps, so "0" falls out and "1"
    // becomes the oldest.
    for (int i = 0; i < 11; ++i)
        hear(ChatChannel::Friend, 2, std::to_string(i));
    friends.sortFriendList();
    // Unread lines put friend 2 ahead of friend 3, who is online.
    EXPECT_EQ(shownIds().front(), 2);
    EXPECT_TRUE(friends.hasMsgNotSee());
    // Reading the conversation is what marks it as seen, so the unread check has to come before
    // this call.
    EXPECT_EQ(friends.getConversationByIDs(2).messages.front().text, "1");
    EXPECT_FALSE(friends.hasMsgNotSee());
    EXPECT_FALSE(friends.getAFriendByID(2)->newMessage);

    watch({notify::kFriendChatShowMessages, notify::kFlashIconWhenMsgCome});
    friends.openChat(3);
    friends.sendMessage(3, "mine");
    // The server echoes the player's own line with the player's id as sender. It must land in the
    // open conversation with 3, once, and must not flash the icon as a friend's line would.
    hear(ChatChannel::Friend, kPlayerId, "mine");
    EXPECT_THAT(takePosts(), ElementsAre(notify::kFriendChatShowMessages));
    EXPECT_THAT(friends.getConversationByIDs(3).messages, ElementsAre(FieldsAre(kPlayerId, _, "mine")));
}

TEST_F(SocialReplies, TheListIsSortedOnceItIsWholeAndAnEmptyOneHoldsNobody) {
    watch({notify::kUpdateFriendList});
    receive(FriendListReply{0, 100, {}, {}});
    EXPECT_THAT(shownIds(), IsEmpty());
    listThreeFriends();
    // Di is online and comes first, although she arrived last.
    EXPECT_THAT(shownIds(), ElementsAre(3, 2, 1));
    // One post is for the empty list and one for the whole list of three; the first half of that
    // list posts nothing.
    EXPECT_THAT(takePosts(), SizeIs(2));

    // For a friend already listed the online state is taken over but the name is not, so Bo now
    // counts as online beside Di.
    receive(FriendListReply{1, 100, person(1, "Renamed", true), {}});
    EXPECT_EQ(friends.getAFriendByID(1)->name, "Bo");
    EXPECT_EQ(friends.countOnlineFriends(), 2);
}

TEST_F(SocialReplies, ADeleteRemovesTheChosenFriendWhateverHappensMeanwhile) {
    listThreeFriends();
    friends.doDeleteFriend(2);
    // The first delete is still unanswered, so this one sends nothing.
    friends.doDeleteFriend(1);
    EXPECT_EQ(sent.last<FriendOperationRequest>()->dbId, 2);
    // The new line and the sort move friend 2 within the list before the answer comes. The delete
    // must follow the id, not the place, and take the unread line along.
    hear(ChatChannel::Friend, 2, "wait");
    friends.sortFriendList();
    answer(FriendOp::Delete, 1, "");
    EXPECT_THAT(shownIds(), UnorderedElementsAre(1, 3));
    EXPECT_FALSE(friends.hasMsgNotSee());
    EXPECT_FALSE(friends.isOperationPending());

    friends.doAddFriend(9);
    // A refused operation has to end the wait as well, or no later one could be sent.
    answer(FriendOp::Add, 6, "");
    EXPECT_FALSE(friends.isOperationPending());
    EXPECT_THAT(takeQueuedToasts(*this),
                ElementsAre(success(text("Friend_Oper_Tips10"_key)), failure(text("Friend_Oper_Tips4"_key))));
}

TEST_F(SocialReplies, BeingDeletedByAnotherLeavesThePlayersOwnOperationAlone) {
    listThreeFriends();
    hear(ChatChannel::Friend, 1, "bye");
    hear(ChatChannel::Friend, 2, "hi");
    friends.doDeleteFriend(2);
    // The list that comes back may be empty, and then has no reply: the open table is redrawn at once.
    watch({notify::kUpdateFriendList});
    // Friend 1 did the deleting. That conversation goes and the list is emptied and asked for
    // again, but the pending delete of friend 2 and the unread line from 2 stay.
    answer(FriendOp::Delete, 1, "Bo", 1);
    EXPECT_THAT(takePosts(), SizeIs(1));
    EXPECT_FALSE(friends.hasNewMsgAtSpecifiedID(1));
    EXPECT_TRUE(friends.hasNewMsgAtSpecifiedID(2));
    EXPECT_TRUE(friends.isOperationPending());
    EXPECT_THAT(shownIds(), IsEmpty());
    EXPECT_EQ(sent.ids().back(), FriendListRequest::kId);
    EXPECT_THAT(takeQueuedToasts(*this), ElementsAre(success("Bo is no longer your friend")));
}

TEST_F(SocialReplies, AFriendComingOnlineIsMarkedAndToasted) {
    listThreeFriends();
    // The name holds a format mark, which has to come out as plain text in the toast.
    receive(FriendOnlineNotice{1, "Bo%s"});
    EXPECT_TRUE(friends.isTheSpecifiedFriendOnline(1));
    EXPECT_THAT(takeQueuedToasts(*this), ElementsAre(success("Your friend Bo%s is online")));
}

TEST_F(SocialReplies, ASearchListsEachPlayerOnce) {
    // The same player found twice is listed once; the result 3 adds nobody and is toasted as a
    // failure.
    for (int result : {1, 1, 3})
        receive(FriendOperationReply{result, FriendOp::Search, person(5, "Eve"), {}});
    EXPECT_THAT(friends.searchResults(), SizeIs(1));
    EXPECT_THAT(takeQueuedToasts(*this), ElementsAre(failure(text("Friend_Oper_Tips1"_key))));
}

TEST_F(SocialReplies, DetailsArriveInParts) {
    FriendDetailsReply reply;
    reply.valid = true;
    reply.target = kPlayerDetailsOffset + 5;
    reply.grids[4].itemId = 40;
    reply.petIds = {8};
    // A part covers five places, so grid 4 of part 3 lands at 3 * 5 + 4 = 19. The other parts must
    // not disturb that place.
    for (int part : {3, 4, 99, -1}) {
        reply.part = part;
        receive(reply);
    }
    EXPECT_EQ(friends.details.equipment[19].itemId, 40);
    friends.showFriendDetails(5, 1);
    // There is one pet, so asking for a second sends nothing and the last request is still the one
    // for pet 8.
    friends.showFriendDetails(5, 2);
    EXPECT_THAT(sent.last<FriendDetailsRequest>(), Optional(FieldsAre(kPetDetailsOffset + 8, 5)));

    reply.target = kPetDetailsOffset + 8;
    reply.part = 0;
    // Details of another target clear the places of the one before, so the item at 19 is gone.
    receive(reply);
    EXPECT_EQ(friends.details.equipment[19].itemId, kNoItem);
    EXPECT_EQ(friends.details.viewedId, 8);
}

TEST_F(SocialReplies, SystemTextsGoBeforeBroadcastsWhichRepeat) {
    const auto& line = payloadOf<ChatContent>(notify::kChatLine);
    // The broadcast arrives first, its leading 2 asks for two showings, and its name holds
    // characters that look like colour or format marks.
    receive(GameAnnouncementNotice{{2, "R]|%s", "", 6, 1, 30}});
    receive(SystemAnnouncementNotice{"Restart soon"});
    EXPECT_EQ(line->channel, ChatChannel::Notice);
    const std::string broadcast = "R]|%s has reached level 30!";
    // Braced elements are evaluated from left to right, so the array holds the texts in the order
    // they were taken.
    EXPECT_THAT((std::array{nextWords(), nextWords(), nextWords(), nextWords()}),
                ElementsAre("Restart soon", broadcast, broadcast, "-"));
}

TEST_F(SocialReplies, TheSpinningWheelHoldsTheBannerBackAndAFullQueueDrops) {
    watch({notify::kOpenAnnouncement});
    VIPController::sharedVIPController().canUpdateData = false;
    // The inclusive bound offers one announcement more than the queue holds.
    for (size_t i = 0; i <= banner.kMaxQueued; ++i)
        banner.addAnnouncement({1, "Bo", "", 3, 1, 0});
    EXPECT_THAT(takePosts(), IsEmpty());
    // While the wheel spins the banner gets no text, though the queue is full.
    EXPECT_EQ(nextWords(), "-");

    VIPController::sharedVIPController().canUpdateData = true;
    banner.showAnnouncement();
    EXPECT_THAT(takePosts(), SizeIs(1));
    size_t left = 0;
    while (banner.takeNextText())
        ++left;
    EXPECT_EQ(left, banner.kMaxQueued - 1);
}

TEST_F(SocialReplies, ABroadcastsTextFollowsItsTypeAndValue) {
    // From 1000000 silver on the wording changes, and 999999 is the last value with the plain one.
    // The two rows with a dash have no text for their type.
    for (auto [type, subType, value, words] : {std::tuple{10, 3, 999999, "Bo has won 999999 silver!"},
                                               {10, 3, 1000000, "Bo has won a fortune of 1000000 silver!"},
                                               {9, 3, 2, "Bo has a new Purple companion: Fox!"},
                                               {12, 3, 2, "Bo is the Tourney's champion of level 50!"},
                                               {12, 1, 4, "-"},
                                               {7, 1, 0, "-"}}) {
        banner.addAnnouncement({1, "Bo", "Fox", type, subType, value});
        EXPECT_EQ(nextWords(), words);
    }
    // The companion's name is a segment of its own, in the colour that goes with the Purple of
    // value 2.
    EXPECT_EQ(banner.switch2Word({1, "Bo", "Fox", 9, 3, 2})[2],
              (ColoredText{CommonMethods::findColorByMark("PU"), "Fox"}));
}

} // namespace
} // namespace game
