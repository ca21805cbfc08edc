/*
 * Checks, word by word, the bodies that the request builders produce. support::SentRequests
 * catches what a connection sends; it is made before the connection is built, because building
 * some connections already sends a request. take() hands over the single request sent since the
 * last call, checks its closing time stamp and returns the other 32-bit words. Expected values are
 * written as words too, with halves() for packed 16-bit pairs and padded() for runs of zeros.
 */
#include "net/NetWorkGloble.h"
#include "net/time/GameClock.h"
#include "protocol/battle/ArenaServerMessages.h"
#include "protocol/battle/InstanceMessages.h"
#include "protocol/chat/ChatMessages.h"
#include "protocol/community/AccountMessages.h"
#include "protocol/community/BagMessages.h"
#include "protocol/community/CharacterMessages.h"
#include "protocol/community/CrossServerMessages.h"
#include "protocol/community/EquipMessages.h"
#include "protocol/community/FriendMessages.h"
#include "protocol/community/HoroscopeMessages.h"
#include "protocol/community/StageMessages.h"
#include "protocol/community/TalismanMessages.h"
#include "protocol/community/WorkshopMessages.h"
#include "support/SentRequests.h"

#include <gmock/gmock.h>

#include <bit>

namespace game {
namespace {

using namespace protocol;
using testing::ElementsAre;
using Words = std::vector<int32_t>;

/// Two 16-bit values, or two units of text, in one word.
constexpr int32_t halves(int32_t first, int32_t second) {
    // The first value takes the low half: halves(1, 4) is 1 + 4 * 65536 = 262145.
    return first | second << 16;
}

// padded({1, 2}, 3, {9}) gives 1, 2, 0, 0, 0, 9.
Words padded(Words words, size_t zeros, const Words& rest = {}) {
    words.resize(words.size() + zeros);
    words.insert(words.end(), rest.begin(), rest.end());
    return words;
}

/// The one request sent since the last call, without its closing date and time.
Words take(support::SentRequests& sent) {
    EXPECT_EQ(sent.bodies().size(), 1u);
    // Copied, because clear() below empties the list it comes from. With nothing sent, at() throws
    // and ends the test.
    const Body body = sent.bodies().at(0);
    sent.clear();
    EXPECT_EQ(body.size() % 4, 0u);
    // The last two words are the date and time, which are read separately as the stamp.
    Words words(body.size() / 4 - 2);
    SCommunityTimeInfo stamp;
    Codec io = Codec::reading(body);
    for (int32_t& word : words)
        io(word);
    io(stamp);
    EXPECT_EQ(stamp, CGameClock::sharedGameClock().timeInfo());
    return words;
}

class Requests : public testing::Test {
protected:
    CNetWorkGloble network;
    CNetTransForCommunityServer& community = network.community;
};

TEST_F(Requests, CommunityBuildersPutEachArgumentInItsPlace) {
    support::SentRequests sent(community);
    ASSERT_TRUE(network.BuildNetTransForCommunity());
    auto& c = community;
    // Arguments mostly differ within a case, so that two in swapped places show. Some builders
    // share an id: the three warehouse ones differ in the operation that follows it, and melting a
    // gem is an upgrade with -1 as first and fourth value.
    const std::pair<std::function<void()>, Words> cases[] = {
        {[&] { c.Msg_CTOS_SetOcc(2, 1); }, {910085, 2, 1}},
        {[&] { c.Msg_CTOS_SO_Equip_On(17, EquipSource::Bag, 5); }, {910056, 17, 1, 5}},
        {[&] { c.Msg_CTOS_SO_Equip_Off(17, EquipSource::Bag, -1); }, {910058, 17, 1, -1}},
        {[&] { c.Msg_CTOS_PetEquipOn(70, 3, 5, EquipSource::Purchase); }, {910255, 70, 3, 5, 2}},
        {[&] { c.Msg_CTOS_PetEquipOff(70, 3, 5); }, {910257, 70, 3, 5}},
        {[&] { c.Msg_CTOS_Open_Battle_Lingup(LineupOp::OpenSeat, 4); }, {910356, halves(1, 4)}},
        {[&] { c.Msg_CTOS_Train_Attribute(3, true, 70); }, {910306, 3, 1, 70}},
        {[&] { c.Msg_CTOS_Dan_Yao_Item_Brew(70, 2, 7, 9, true); }, {910311, 70, 2, 7, 9, 1}},
        {[&] { c.Msg_CTOS_Xian_Jue_All_Request(HoroscopeOp::PetEquipOn, 4, 5, 70); }, {910139, 16, 4, 5, 70}},
        {[&] { c.Msg_CTOS_TalismanOP(TalismanOp::EquipOn, 8, 1); }, {910389, 3, 8, 1}},
        {[&] { c.Msg_CTOS_SO_Item_Move(4, 9); }, {910050, 0, 4, 9}},
        {[&] { c.Msg_CTOS_SO_Item_Sort(); }, {910052, 0}},
        {[&] { c.Msg_CTOS_SO_Item_Use(4, -1); }, {910070, 4, -1}},
        {[&] { c.Msg_CTOS_Item_Trade(TradeOp::Buy, 12, -1, 5, 3, 20); }, {910072, 1, 12, -1, 5, 3, 20}},
        {[&] { c.Msg_CTOS_PropsMove_Bag_Or_Warehouse(WarehouseOp::Move, 4, 9); }, {910346, 5, 4, 9}},
        {[&] { c.Msg_CTOS_Warehouse_Unlock(23); }, {910346, 4, 23, -1}},
        {[&] { c.Msg_CTOS_Warehouse_Sort(); }, {910346, 3, -1, -1}},
        {[&] { c.Msg_CTOS_Equip_Strengthen(70, 3, true); }, {910068, 70, 1, 3, -1, -1, 1}},
        {[&] { c.Msg_CTOS_EquipUpgrade(70, 500, 2, 100003, 1); }, {910066, 70, 500, 2, 100003, 1}},
        {[&] { c.Msg_CTOS_Talisman_MeltingGemStone(500, 2, 1); }, {910066, -1, 500, 2, -1, 1}},
        {[&] {
             c.Msg_CTOS_Talisman_MosaicGemStoneOnEquip(MosaicOp::SetGem, 3, 70, {5, 6, 7, 8});
         },
         {910120, 1, 3, 70, 5, 6, 7, 8}},
        {[&] {
             // Each of the five flags becomes a word: an unset one gives its index, a set one
             // gives -1. Flags 1 and 4 are set, hence 0, -1, 2, 3, -1.
             c.Msg_CTOS_EquipPurification(70, PurifyOp::ByGold, 3, {false, true, false, false, true});
         },
         {910164, 70, 2, 3, 0, -1, 2, 3, -1}},
        {[&] { c.Msg_CTOS_Passed_Award(3, 2); }, {910373, halves(3, 2)}},
        {[&] { c.Msg_CTOS_Fulong_Sweep(30, true); }, {910400, halves(30, 1)}},
        {[&] { c.Msg_CTOS_Guess_Bet(9, BetSide::ChampionLoses, BetCurrency::Money, 50); }, {910406, 9, 1, 0, 50}},
        {[&] { c.Msg_CTOS_FriendDetails_Request(100007, 7); }, {910122, 100007, 7}},
        {[&] { c.Msg_CTOS_FriendOperation_Request(FriendOp::Delete, 7, ""); }, padded({910284, 2, 7, -1}, 24)},
    };
    for (const auto& [build, expected] : cases) {
        build();
        EXPECT_EQ(take(sent), expected);
    }
}

TEST_F(Requests, AWalkAlwaysHoldsTenPointsInPixels) {
    support::SentRequests sent(community);
    ASSERT_TRUE(community.Build());
    // Coordinates travel as floats, so the words hold their bit patterns, and the filler is -1.0f
    // rather than the integer -1.
    const auto bits = [](float value) { return std::bit_cast<int32_t>(value); };

    community.Msg_CTOS_PersonMove(std::vector<Vec2>{{1, 2}, {3, 4}}, {32, 16});
    // Each point is multiplied by the tile size: (1, 2) becomes (32, 32) and (3, 4) becomes (96,
    // 64). Ten points and the id make 21 words; unused ones hold -1.
    Words expected{910302, bits(32), bits(32), bits(96), bits(64)};
    expected.resize(21, bits(-1));
    EXPECT_EQ(take(sent), expected);

    // Of 14 points the last four are cut off. Every coordinate left is 32, from 1 * 32 and 2 * 16.
    community.Msg_CTOS_PersonMove(std::vector<Vec2>(14, {1, 2}), {32, 16});
    expected.assign(21, bits(32));
    expected[0] = 910302;
    EXPECT_EQ(take(sent), expected);
}

TEST_F(Requests, ALogonCarriesItsThreeTextsAndARandomBit) {
    support::SentRequests sent(community);
    ASSERT_TRUE(community.Build());
    std::set<int32_t> bits;
    // With a fair random bit, 64 rounds all but rule out that one of the two values fails to turn
    // up.
    for (int i = 0; i < 64; ++i) {
        community.Msg_CTOS_UserLogOn("ab", "cd", "efgh");
        const Words words = take(sent);
        bits.insert(words.at(3));
        // The random word is compared with itself here and checked after the loop. The first text
        // fills 24 words, two units to a word; the other two follow without padding, after their
        // lengths 2 and 4.
        ASSERT_EQ(words, padded({910006, 0, 0, words[3], halves('a', 'b')}, 23,
                                {2, 4, halves('c', 'd'), halves('e', 'f'), halves('g', 'h')}));
    }
    EXPECT_THAT(bits, ElementsAre(0, 1));
}

TEST_F(Requests, ChatLinesCarryTheirLengthAndEmptyOnesAreNotSent) {
    support::SentRequests sent(network.chat);
    ASSERT_TRUE(network.chat.Build({}));
    // "abcd" as four single bytes in one word, lowest first. Chat lines are sent this way, while
    // names use 16-bit units.
    constexpr int32_t kLine = 0x64636261;

    network.chat.Msg_CTOS_AddConnect(7, "Al");
    const Words connect = take(sent);
    ASSERT_EQ(connect.size(), 44u);
    // Only the two ends of the message are compared; words 5 to 17 are left unchecked.
    EXPECT_EQ(Words(connect.begin(), connect.begin() + 5), (Words{600002, 0, -1, 7, halves('M', 's')}));
    EXPECT_EQ(Words(connect.begin() + 18, connect.end()), padded({halves('r', 0), 0, halves('A', 'l')}, 23));

    network.chat.Msg_CTOS_ChatMsg(7, ChatChannel::World, "abcd");
    EXPECT_EQ(take(sent), (Words{600006, 0, 7, 8, 0, 4, kLine}));
    network.chat.Msg_CTOS_ChatMsg_Private(7, "Al", "abcd");
    EXPECT_EQ(take(sent), padded({600008, 0, 7, 0, 4, halves('A', 'l')}, 23, {kLine}));
    // The receiver's number appears twice, and the name's place holds a single space.
    network.chat.Msg_CTOS_FriendChat_MsgSend(7, 9, "abcd");
    EXPECT_EQ(take(sent), padded({600010, 0, 7, 9, 9, 4, ' '}, 23, {kLine}));

    // An empty line or an empty receiver sends nothing at all.
    network.chat.Msg_CTOS_ChatMsg(7, ChatChannel::World, "");
    network.chat.Msg_CTOS_ChatMsg_Private(7, "", "abcd");
    network.chat.Msg_CTOS_ChatMsg_Private(7, "Al", "");
    EXPECT_TRUE(sent.bodies().empty());
}

TEST_F(Requests, TheRoadToAStageBattleHandsOverTheThirdValueFirst) {
    support::SentRequests lobby(network.lobby), instance(network.instance);
    ASSERT_TRUE(network.lobby.BuildAndConnect(7, 3));
    EXPECT_EQ(take(lobby), (Words{970002, 7, 3}));
    network.lobby.Msg_CTOS_CreateRoom(7, 3, -1);
    EXPECT_EQ(take(lobby), padded({970006, 7, 3, -1, 0}, 8));

    // The three values are kept until the enter request below, which sends them as 33, 11, 22; the
    // opening message carries none of them.
    ASSERT_TRUE(network.instance.BuildAndConnect({}, {11, 22, 33}));
    EXPECT_EQ(take(instance), Words{80002});
    network.instance.Msg_CTOS_EnterInstantServer();
    EXPECT_EQ(take(instance), (Words{80461, 33, 11, 22}));
    network.instance.Msg_CTOS_PlayerEnterRoom();
    EXPECT_EQ(take(instance), (Words{80020, 1}));
    network.instance.Msg_CTOS_MakeBattleInfo(EnemyKind::Hero, 41);
    EXPECT_EQ(take(instance), (Words{80509, 199, 41}));
    network.instance.Msg_CTOS_ResetHero();
    network.instance.Msg_CTOS_ExitInstantServer(0);
    // Two requests are waiting, so their ids are compared instead of using take(), which expects
    // exactly one.
    EXPECT_THAT(instance.ids(), ElementsAre(80514, 80474));
}

TEST_F(Requests, OnlyTheFirstOpponentsRequestCarriesTheNickname) {
    support::SentRequests sent(network.arena);
    // Before the build a request is dropped, not queued: take() finds only one request after the
    // next call.
    network.arena.Msg_CTOS_Rank(7, RankKind::Arena);
    EXPECT_FALSE(sent.last<RankRequest>()) << "sent before the connection was built";

    ASSERT_TRUE(network.arena.Build());
    network.arena.Msg_CTOS_Arena_GetOpp(true, 7, "Al");
    EXPECT_EQ(take(sent), padded({82002, 7, 0, halves('A', 'l')}, 23));
    // The nickname is passed again, but without the first flag the request has another id and
    // leaves it out.
    network.arena.Msg_CTOS_Arena_GetOpp(false, 7, "Al");
    EXPECT_EQ(take(sent), (Words{82023, 7, 0}));
    network.arena.Msg_CTOS_Rank(7, RankKind::StarChallenge);
    EXPECT_EQ(take(sent), (Words{82025, 7, 2}));
}

} // namespace
} // namespace game
