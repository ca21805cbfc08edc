/*
 * Covers what players do between battles: meet in a city, take missions, buy vim, collect the
 * online award and chat. The tests log on bots, send requests, read the answers from the inboxes
 * and then look at the player that the server holds. States that would take long to reach are
 * written straight into that player with editPlayer(), and waits are made by advancing the clock.
 * The numeric results tell one refusal from another, so a request turned down for a different
 * reason fails too.
 */
#include "Fixture.h"
#include "data/rules/PlayerRules.h"
#include "engine/tilemap/TmxFile.h"
#include "protocol/chat/ChatCenterMessages.h"
#include "protocol/community/BagMessages.h"
#include "protocol/community/FriendMessages.h"
#include "protocol/community/MissionMessages.h"
#include "protocol/community/PlayerMessages.h"
#include "protocol/community/RewardMessages.h"

namespace devserver {
namespace {

int32_t accept(Bot& bot, int mission, MissionOp op = MissionOp::Accept) {
    return bot.send(MissionAcceptRequest{op, mission}).last<MissionAcceptReply>().result;
}

int32_t handIn(Bot& bot, int mission) {
    return bot.send(MissionCompleteRequest{mission}).last<MissionCompleteReply>().result;
}

TEST_F(StandIn, PlayersInOneCitySeeEachOtherComeWalkAndGo) {
    const Player veteran = server.player("veteran");
    Bot watcher(server), walker(server);
    // The watcher enters first, so that it is told of the other's arrival; the one who comes later
    // is told who is there.
    watcher.enter("newcomer");
    EXPECT_EQ(walker.enter("veteran").last<CreatePersonNotice>().person.nickname, "Wren");
    EXPECT_EQ(watcher.last<CreatePersonNotice>().person.dbId, veteran.dbId);
    EXPECT_EQ(watcher.last<ShowFollowPetReply>().petLibId, veteran.followingPet);

    const WalkPath path{{{256, 352}, {288, 320}}};
    EXPECT_THAT(walker.send(PersonMoveRequest{path}).take<PersonMoveReply>(), IsEmpty());
    // A path that is no number or far off the map must leave the watcher's last path and the
    // stored place as they were.
    walker.send(PersonMoveRequest{{{{NAN, 1e9}}}});
    EXPECT_EQ(watcher.last<PersonMoveReply>().path, path);
    EXPECT_EQ(server.player("veteran").place, (Place{4, 288, 320}));

    walker.send(ShowFollowPetRequest{veteran.pets[2].dbId, true}).send(ShowFollowPetRequest{-5, true});
    EXPECT_EQ(watcher.last<ShowFollowPetReply>().petLibId, veteran.pets[2].libId);

    EXPECT_EQ(watcher.send(ChangeCityRequest{10005}).last<ChangeCityReply>().result, 0);
    EXPECT_EQ(walker.send(ChangeCityRequest{10005}).last<ChangeCityReply>().result, kSuccess);
    EXPECT_EQ(watcher.last<PersonDeleteNotice>().dbId, veteran.dbId);
    EXPECT_THAT(walker.send(PlayerEnterRoomRequest{}).take<CreatePersonNotice>(), IsEmpty());
    walker.send(ChangeCityRequest{4}).send(PlayerEnterRoomRequest{}).hangUp();
    EXPECT_THAT(watcher.take<PersonDeleteNotice>(), SizeIs(1));
}

TEST_F(StandIn, StrollersStepFromTileToTileAndNeverOntoOneThatTheMapBlocks) {
    const auto map = engine::TmxFile::load(support::assetsDir() / "gamemap/city/city_4/map_city_4.tmx");
    const engine::TmxLayer* walls = map.value().layer("physical");
    ASSERT_TRUE(walls);
    Bot bot(server);
    bot.enter("newcomer");
    std::map<int32_t, PathPoint> places;
    // Added one at a time with the bot already there, so that the latest notice belongs to this
    // stroller and gives its first place.
    for (int i = 0; i < 10; ++i) {
        const int32_t id = server.addStroller(4);
        const PersonInfo person = bot.last<CreatePersonNotice>().person;
        places[id] = {person.x, person.y};
    }
    int steps = 0;
    // Fifty rounds of 12 seconds make ten minutes, just enough for the one hint expected below.
    for (int round = 0; round < 50; ++round) {
        clock.advance(12s);
        for (const PersonMoveReply& walk : bot.take<PersonMoveReply>()) {
            for (auto to = walk.path.begin(); to != walk.path.end() && !to->isEnd(); ++to, ++steps) {
                // Puts the new point in the map and takes the old one out, so the chain of steps
                // goes on from one notice to the next.
                const PathPoint from = std::exchange(places.at(walk.dbId), *to);
                // The larger of the two offsets must be one tile of 32 pixels: straight and
                // diagonal steps pass, standing still and jumps fail.
                ASSERT_EQ(std::max(std::abs(to->x - from.x), std::abs(to->y - from.y)), 32);
                // Pixels become tiles by division, so (288, 320) is tile (9, 10); id 0 means that
                // the layer has no tile there.
                ASSERT_EQ(walls->tileAt(to->x / 32, to->y / 32).id(), 0u);
            }
        }
    }
    // Without this the test would pass if nobody had walked.
    EXPECT_GT(steps, 1000);
    EXPECT_THAT(bot.take<SystemAnnouncementNotice>(), SizeIs(1)) << "a hint every ten minutes";
}

TEST_F(StandIn, MissionsGoInOrderAndPayOnceWhenDone) {
    Bot bot(server);
    bot.enter("newcomer");
    EXPECT_EQ(accept(bot, 120622), 0);
    EXPECT_EQ(handIn(bot, 120621), 3);
    EXPECT_EQ(accept(bot, 120621), kSuccess);
    EXPECT_EQ(accept(bot, 120621, MissionOp::Abandon), 5);
    const uint32_t money = server.player("newcomer").money;
    EXPECT_EQ(handIn(bot, 120621), kSuccess);
    EXPECT_EQ(bot.last<UpdateMoneyNotice>().money, money + 200);
    EXPECT_EQ(handIn(bot, 120621), 3);
    EXPECT_EQ(accept(bot, 120621), 0);

    EXPECT_EQ(accept(bot, 120622), kSuccess);
    EXPECT_EQ(handIn(bot, 120622), 3);
    server.editPlayer("newcomer", [](Player& player) {
        // The mission handed in has left the list, so index 0 is 120622; its count is set here
        // instead of being fought for.
        player.missions[0].counts[0] = 3;
        std::ranges::fill(player.bag, Grid{10, 1});
    });
    // A full bag has no room for the reward: the mission stays open, and goes through once cell 5
    // is free.
    EXPECT_EQ(handIn(bot, 120622), 2);
    server.editPlayer("newcomer", [](Player& player) { player.bag[5] = {}; });
    EXPECT_EQ(handIn(bot, 120622), kSuccess);
    EXPECT_EQ(bot.last<BagGridNotice>().index, 5);

    const Player player = server.player("newcomer");
    EXPECT_EQ(bot.last<LevelUpNotice>().level, player.level);
    // Experience starts anew at each level, so the needs of the levels passed are added back: 60 +
    // 240 = 300 in all, whatever level that gives.
    uint32_t earned = player.experience;
    for (uint32_t level = 1; level < player.level; ++level)
        earned += game::PlayerRules::experienceNeeded(level);
    EXPECT_EQ(earned, 60u + 240);
}

TEST_F(StandIn, MissionsTakeTheirItemsGivePetsAndOpenCities) {
    server.editPlayer("newcomer", [](Player& player) {
        // The finished 120628 lets 120629 be accepted below; 120625 starts with its counts
        // reached, and 120624 waits for items.
        player.completedMissions = {120628};
        player.missions = {{120624}, {120625, {9, 9}}, {120640}};
    });
    Bot bot(server);
    EXPECT_THAT(bot.enter("newcomer").take<MissionUpdateNotice>(), SizeIs(3));
    EXPECT_EQ(handIn(bot, 120624), 3);
    server.editPlayer("newcomer", [](Player& player) { player.bag[0] = {2001, 50}; });
    EXPECT_EQ(handIn(bot, 120624), kSuccess);
    EXPECT_LT(server.player("newcomer").bag[0].count, 50u);
    EXPECT_EQ(handIn(bot, 120625), kSuccess);
    EXPECT_THAT(server.player("newcomer").pets, ElementsAre(Field(&Pet::libId, 3)));
    EXPECT_EQ(handIn(bot, 120640), 3);
    EXPECT_EQ(accept(bot, 120629), kSuccess);
    EXPECT_EQ(bot.send(ChangeCityRequest{10005}).last<ChangeCityReply>().travelFlag, 1);
}

TEST_F(StandIn, VimIsSoldWithinTheDaysLimitAndReturnsWithTime) {
    using namespace game::PlayerRules;
    Bot bot(server);
    const auto buy = [&bot] { return bot.send(ItemTradeRequest{TradeOp::BuyVim}).last<ItemTradeReply>(); };
    server.editPlayer("veteran", [](Player& player) {
        // Just the price of the day's first purchase, so the second is refused with 3 for want of
        // gold; the spent limit later gives 2.
        player.gold = vimPriceInGold(0);
        player.vim = 0;
    });
    bot.logOn("veteran");
    EXPECT_THAT(buy(), FieldsAre(kSuccess, TradeOp::BuyVim, 40u, 0u, _));
    EXPECT_EQ(buy().result, 3);
    server.editPlayer("veteran", [](Player& player) {
        player.gold = 1000;
        player.today.vimPurchases = getVimBuyCount(player.vip.level);
    });
    EXPECT_EQ(buy().result, 2);

    EXPECT_FALSE(bot.send(TimeRequest{}).last<TimeReply>().grantsVim());
    clock.advance(20min);
    // 40 bought and 5 regained in 20 minutes; asking again at once grants nothing.
    EXPECT_EQ(bot.send(TimeRequest{}).last<TimeReply>().vim, 45u);
    EXPECT_FALSE(bot.send(TimeRequest{}).last<TimeReply>().grantsVim());
    clock.advance(24h);
    EXPECT_EQ(buy().result, kSuccess);
}

TEST_F(StandIn, TheOnlineAwardIsPaidOnlyAfterItsWait) {
    Bot bot(server);
    const auto claim = [&bot] { return bot.send(OnlineAwardRequest{}).last<OnlineAwardReply>(); };
    const uint32_t money = server.player("newcomer").money;
    EXPECT_EQ(bot.enter("newcomer").last<OnlineAwardReply>().nextAward.time, 91100u);
    EXPECT_EQ(claim().result, OnlineAwardReply::kTooEarly);
    clock.advance(1min);
    EXPECT_EQ(claim().nextAward.time, 91600u);
    EXPECT_EQ(claim().result, OnlineAwardReply::kTooEarly);
    EXPECT_EQ(bot.last<UpdateMoneyNotice>().money, money + 500);
    // Six more tries an hour apart, after the one paid above, still bring the day to no more than
    // four awards.
    for (int i = 0; i < 6; ++i) {
        clock.advance(1h);
        claim();
    }
    EXPECT_EQ(server.player("newcomer").today.onlineAwards, 4u);
}

TEST_F(StandIn, AWorldLineReachesAllAndAWhisperOnlyItsTwo) {
    server.addAccount("ada", support::kDefaultPassword);
    Bot logons[] = {Bot(server), Bot(server), Bot(server)};
    Bot wren(server, Service::Chat), aldric(server, Service::Chat), ada(server, Service::Chat);
    EXPECT_NE(wren.joinChat("newcomer").last<ChatConnectReply>().result, kSuccess);
    logons[0].logOn("newcomer");
    logons[1].logOn("veteran");
    logons[2].logOn("ada").send(CreateNickNameRequest{"Ada"}).send(SetOccRequest{});
    const ChatCenterConnectRequest hello{server.player("ada").dbId};
    EXPECT_EQ(Bot(server, Service::ChatCenter).send(hello).last<ChatCenterConnectReply>().chatServer.port,
              server.ports().of(Service::Chat));
    aldric.joinChat("veteran");
    ada.joinChat("ada");

    // Wren sends Ada's id along; the line must still come out under Wren's name and with another
    // id, so the server goes by the account that joined.
    wren.joinChat("newcomer").send(ChannelChatRequest{hello.playerId, ChatChannel::World, "héllo"});
    for (Bot* bot : {&wren, &aldric, &ada})
        EXPECT_THAT(bot->last<ChatLineNotice>(), FieldsAre(_, Ne(hello.playerId), ChatChannel::World, "Wren", "héllo"));
    wren.send(PrivateChatRequest{0, "Ada", "psst"}).send(PrivateChatRequest{0, "Nobody", "lost"});
    EXPECT_THAT(ada.last<ChatLineNotice>(), FieldsAre(_, _, ChatChannel::Private, "Wren", "psst"));
    EXPECT_THAT(wren.last<ChatLineNotice>(), FieldsAre(_, Ne(hello.playerId), ChatChannel::Private, "Ada", "psst"));
    EXPECT_THAT(aldric.take<ChatLineNotice>(), IsEmpty());
    EXPECT_THAT(wren.take<PrivateChatFailedNotice>(), SizeIs(1));
}

} // namespace
} // namespace devserver
