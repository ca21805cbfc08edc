/*
 * Checks friendships, the details of players and pets, and private chat between several players
 * connected at once. New players are made through the messages of a real first logon, and their
 * bots are kept so that they stay online. A friendship is one bond seen from two sides: adding or
 * deleting on one side sends a message to the other and changes both lists, and it decides who
 * hears of a logon and who may receive a line.
 */
#include "Fixture.h"
#include "protocol/community/AccountMessages.h"
#include "protocol/community/FriendMessages.h"

namespace devserver {
namespace {

/// Logged on and in the city, with a character of that nickname.
Bot& newPlayer(StandIn& test, std::vector<std::unique_ptr<Bot>>& bots, const std::string& nickname) {
    // The account is added first, then come the logon, the nickname, the occupation and the entry
    // into the city. Each bot is held by pointer, so the returned reference stays valid when the
    // vector grows with the next player.
    test.server.addAccount(nickname, support::kDefaultPassword);
    Bot& bot = *bots.emplace_back(std::make_unique<Bot>(test.server));
    bot.logOn(nickname).send(CreateNickNameRequest{nickname}).send(SetOccRequest{});
    bot.send(PlayerEnterRoomRequest{}).forget();
    return bot;
}

// The other player is given by id, or by name with an id of 0, as in the search and the chat's
// menu.
FriendOperationReply operate(Bot& bot, FriendOp op, int32_t dbId, std::string name = {}) {
    return bot.send(FriendOperationRequest{op, dbId, std::move(name)}).last<FriendOperationReply>();
}

// Joins the messages into one list of names in the order sent. The second place of a message is
// read only when it is filled, as the last one of an odd list is not.
std::vector<std::string> listed(Bot& bot) {
    std::vector<std::string> names;
    for (const FriendListReply& reply : bot.send(FriendListRequest{}).take<FriendListReply>()) {
        names.push_back(reply.first.name);
        if (reply.hasSecond())
            names.push_back(reply.second.name);
    }
    return names;
}

TEST_F(StandIn, AFriendshipBindsBothAndTheListComesTwoAMessage) {
    std::vector<std::unique_ptr<Bot>> bots;
    Bot &ada = newPlayer(*this, bots, "Ada"), &bo = newPlayer(*this, bots, "Bo"), &cy = newPlayer(*this, bots, "Cy");
    const int32_t adaId = server.player("Ada").dbId, boId = server.player("Bo").dbId, cyId = server.player("Cy").dbId;
    // An empty list is answered with no message at all, not with an empty one.
    EXPECT_THAT(ada.send(FriendListRequest{}).take<FriendListReply>(), IsEmpty());

    EXPECT_THAT(operate(ada, FriendOp::Search, 0, "Bo"),
                FieldsAre(kSuccess, FriendOp::Search, Field(&FriendInfo::name, "Bo"), _, _));
    EXPECT_EQ(operate(ada, FriendOp::Search, 0, "Nobody").result, 3);
    EXPECT_EQ(operate(ada, FriendOp::Search, 0, "Ada").result, 5);

    // The one who asks gets the other's name and an id of 0; the other is told the name and the id
    // of the one who asked.
    EXPECT_THAT(operate(ada, FriendOp::Add, boId), FieldsAre(kSuccess, FriendOp::Add, _, "Bo", 0));
    EXPECT_THAT(bo.last<FriendOperationReply>(), FieldsAre(kSuccess, FriendOp::Add, _, "Ada", adaId));
    // The bond already holds for both, so adding it from the other side is refused.
    EXPECT_EQ(operate(bo, FriendOp::Add, adaId).result, 4);
    EXPECT_EQ(operate(ada, FriendOp::Add, adaId).result, 5);
    // The chat's name menu adds by name.
    EXPECT_EQ(operate(cy, FriendOp::Add, 0, "Ada").result, kSuccess);
    EXPECT_THAT(listed(ada), ElementsAre("Bo", "Cy"));

    newPlayer(*this, bots, "Di").send(FriendOperationRequest{FriendOp::Add, adaId, {}});
    const int32_t diId = server.player("Di").dbId;
    const auto replies = ada.send(FriendListRequest{}).take<FriendListReply>();
    // Three friends fill one message and half of the next.
    ASSERT_THAT(replies, SizeIs(2));
    EXPECT_THAT(replies[0], FieldsAre(3, 100, Field(&FriendInfo::dbId, boId), Field(&FriendInfo::dbId, cyId)));
    EXPECT_THAT(replies[1], FieldsAre(3, 102, Field(&FriendInfo::dbId, diId), _));
    EXPECT_FALSE(replies[1].hasSecond());
    EXPECT_TRUE(replies[0].first.online);

    EXPECT_THAT(operate(bo, FriendOp::Delete, adaId), FieldsAre(kSuccess, FriendOp::Delete, _, "Ada", 0));
    EXPECT_THAT(ada.last<FriendOperationReply>(), FieldsAre(kSuccess, FriendOp::Delete, _, "Bo", boId));
    // Bo ended the friendship, yet Ada's list has lost him too, and the other two keep their
    // order.
    EXPECT_THAT(listed(ada), ElementsAre("Cy", "Di"));
    EXPECT_THAT(listed(bo), IsEmpty());
    EXPECT_NE(operate(bo, FriendOp::Delete, adaId).result, kSuccess);

    // A further connection for Cy, which lasts only for this statement. His friend Ada hears of
    // it, while Bo, who has no friends left, doesn't.
    Bot(server).enter("Cy");
    EXPECT_THAT(ada.take<FriendOnlineNotice>(), ElementsAre(FieldsAre(cyId, "Cy")));
    EXPECT_THAT(bo.take<FriendOnlineNotice>(), IsEmpty());
}

TEST_F(StandIn, DetailsComeInPartsAndTheSittingPollStillAnswers) {
    Bot aldric(server);
    aldric.enter("veteran").forget();
    const Player veteran = server.player("veteran");
    // The offset tells the server that a player is meant, as another one does for a pet, and the
    // replies repeat the id with it.
    const int32_t target = veteran.dbId + kPlayerDetailsOffset;
    const auto parts = aldric.send(FriendDetailsRequest{target, veteran.dbId}).take<FriendDetailsReply>();
    ASSERT_THAT(parts, SizeIs(6));
    for (int32_t part = 0; part < 6; ++part)
        EXPECT_THAT(parts[part], FieldsAre(true, target, part, _, _, _, _, _));
    // The hat's grid is the third of the first part.
    EXPECT_FALSE(veteran.equipment[3].isEmpty());
    EXPECT_EQ(parts[0].grids[3], veteran.equipment[3]);
    EXPECT_THAT(parts[4].petIds, SizeIs(veteran.pets.size()));
    EXPECT_EQ(parts[5].player.level, veteran.level);
    EXPECT_GT(parts[5].player.hp, 0);

    const Pet& pet = veteran.pets.at(1);
    const auto petParts =
        aldric.send(FriendDetailsRequest{pet.dbId + kPetDetailsOffset, veteran.dbId}).take<FriendDetailsReply>();
    ASSERT_THAT(petParts, SizeIs(3));
    // Four grids go into a part, so the pet's slot 4 opens its second part, just as the hat's slot
    // 3 closes the player's first.
    EXPECT_EQ(petParts[1].grids[0], pet.equipment[4]);
    EXPECT_EQ(petParts[2].pet.libId, pet.libId);
    EXPECT_EQ(petParts[2].pet.level, pet.level);

    EXPECT_EQ(aldric.send(AskInfoRequest{AskInfoKind::SitExperience}).last<AskInfoReply>().result,
              AskInfoReply::kRestEnded);
}

TEST_F(StandIn, AFriendsLineReachesTheFriendAndComesBackToTheSenderOnly) {
    std::vector<std::unique_ptr<Bot>> bots;
    newPlayer(*this, bots, "Ada");
    Bot& bo = newPlayer(*this, bots, "Bo");
    newPlayer(*this, bots, "Cy");
    const int32_t adaId = server.player("Ada").dbId, boId = server.player("Bo").dbId, cyId = server.player("Cy").dbId;
    // The only friendship here. Cy stays a stranger to Ada, for the second half of the test.
    bo.send(FriendOperationRequest{FriendOp::Add, adaId, {}});
    // Chat has connections of its own, while the game connections of the three stay open in the
    // vector.
    Bot ada(server, Service::Chat), boChat(server, Service::Chat), cy(server, Service::Chat);
    ada.joinChat("Ada").forget();
    boChat.joinChat("Bo").forget();
    cy.joinChat("Cy").forget();

    // The accent and the mark with its bracket must come through unchanged.
    ada.send(FriendChatRequest{adaId, boId, "hé <#01"});
    EXPECT_THAT(boChat.take<ChatLineNotice>(), ElementsAre(FieldsAre(_, adaId, ChatChannel::Friend, "Ada", "hé <#01")));
    // The sender sees the line because the server returns it, so for a stranger neither of the two
    // gets anything.
    EXPECT_THAT(ada.take<ChatLineNotice>(), ElementsAre(FieldsAre(_, adaId, ChatChannel::Friend, "Ada", "hé <#01")));
    ada.send(FriendChatRequest{adaId, cyId, "not a friend"});
    EXPECT_THAT(cy.take<ChatLineNotice>(), IsEmpty());
    EXPECT_THAT(ada.take<ChatLineNotice>(), IsEmpty());
}

} // namespace
} // namespace devserver
