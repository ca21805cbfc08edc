/*
 * Builds server messages field by field and checks what the decoders make of them. Bytes starts
 * from a message id and appends 32-bit words, 16-bit halves, floats, text or zeros. The tests hand
 * complete messages to decodeExactly(), and pass the body to decode() where a message is cut short
 * or carries values out of bounds. Several messages end early when their result is not a success,
 * so these short forms are decoded as well.
 */
#include "Bytes.h"
#include "protocol/battle/ArenaServerMessages.h"
#include "protocol/battle/InstanceMessages.h"
#include "protocol/battle/LobbyMessages.h"

namespace protocol {
namespace {

TEST(LobbyMessages, RepliesGoOnOnlyAfterASuccess) {
    EXPECT_EQ(decodeExactly<LobbyConnectReply>(Bytes(970003).words({1, 4})).highestOpenMap, 4);
    // A result of 0 is the whole message: no map number follows it.
    decodeExactly<LobbyConnectReply>(Bytes(970003).words({0}));
    EXPECT_EQ(decodeExactly<LobbyCreateRoomReply>(Bytes(970007).words({9933012})).result,
              LobbyCreateRoomReply::kLevelTooLow);

    const auto room =
        decodeExactly<LobbyEnterRoomReply>(Bytes(970011).words({1, 11, 22, 33}).wide("10.0.0.8", 32).words({9002}));
    EXPECT_EQ(room.handOver, (InstanceHandOver{11, 22, 33}));
    EXPECT_EQ(room.instanceServer, (NextServer{"10.0.0.8", 9002}));
    decodeExactly<LobbyEnterRoomReply>(Bytes(970011).words({2}));
}

TEST(InstanceMessages, StageEnemiesFollowASixteenBitResult) {
    Bytes bytes = Bytes(80512).halves({1}).words({1, 501, 41, 502, 42});
    // Taken before the loop, so this body ends after two of the twenty pairs. The comparison below
    // shows that missing places read the same as places sent as -1, -1.
    const auto cut = decode<StageEnemiesNotice>(bytes.body());
    for (int i = 2; i < 20; ++i)
        bytes.words({-1, -1});
    const auto notice = decodeExactly<StageEnemiesNotice>(bytes);
    EXPECT_EQ(notice.current, 1);
    EXPECT_EQ(notice.enemies[1], (StageEnemy{502, 42}));
    EXPECT_EQ(cut.enemies, notice.enemies);
    decodeExactly<StageEnemiesNotice>(Bytes(80512).halves({0}));
}

TEST(InstanceMessages, HeroesBeyondTwentyArePassedOver) {
    const auto one =
        decodeExactly<HeroEnemiesNotice>(Bytes(80513).halves({1}).words({601}).halves({41, -1}).words({3}));
    EXPECT_EQ(one.enemies, (std::vector<HeroEnemy>{{601, 41, -1}}));
    EXPECT_EQ(one.resetCount, 3);

    // A hero takes 4 + 2 + 2 = 8 bytes. Only 20 of the 25 are kept, but the other 40 bytes have to
    // be skipped as well, or resetCount would be read from them as 0 and not as 3.
    const auto many = decode<HeroEnemiesNotice>(Bytes(80513).halves({25}).zeros(25 * 8).words({3}).body());
    EXPECT_EQ(many.enemies.size(), 20u);
    EXPECT_EQ(many.resetCount, 3);

    const auto reset = decodeExactly<ResetHeroReply>(Bytes(80515).halves({1}).words({4}).halves({0, 1, 0, 0, 0, 1}));
    EXPECT_EQ(reset.resetCount, 4);
    EXPECT_EQ(reset.killed, (std::array<int16_t, 6>{0, 1, 0, 0, 0, 1}));
    decodeExactly<ResetHeroReply>(Bytes(80515).halves({2}));
}

TEST(InstanceMessages, AStageResultFillsItsBlockUnlessRefused) {
    const Bytes bytes =
        Bytes(80136).words({0, 1, 0, 12, 3, 450, 0, 800, 0, 1}).words({61, 62, -1, -1, 2, 5, 0, 0}).halves({1});
    // dropCounts names two values and the language sets the rest to zero, which matches the two
    // zeros in the message.
    const StageResult expected{.header = {BattleOutcome::Won, 12, 3},
                               .experience = 450,
                               .money = 800,
                               .bagFull = 1,
                               .dropIds = {61, 62, -1, -1},
                               .dropCounts = {2, 5},
                               .advances = 1};
    EXPECT_TRUE(decodeExactly<StageBattleResultNotice>(bytes).result == expected);
    EXPECT_EQ(decodeExactly<StageBattleResultNotice>(Bytes(80136).words({0, 2})).result.header.outcome,
              BattleOutcome::Refused);
}

TEST(InstanceMessages, FightersAreCappedByTheBytesThatCame) {
    // One fighter takes 6 * 2 + 4 = 16 bytes, and the message holds one whatever count says, so a
    // count of INT32_MAX still has to give a single fighter.
    const auto fighters = [](int32_t side, int32_t first, int32_t count) {
        return Bytes(80135).words({0, side, first, count}).halves({10, 41, 2, 1, 3, 25}).floats({900});
    };
    const auto notice = decodeExactly<StageFightersNotice>(fighters(1, 0, 1));
    EXPECT_TRUE(notice.isValid());
    EXPECT_EQ(notice.side, BattleSide::Enemy);
    // The record's order is not the message's: 41 comes second among the halves and last here.
    EXPECT_EQ(notice.fighters, (std::vector<SBatlleRole>{{RoleKind::Monster, 10, 3, 1, 900, 25, 41}}));

    EXPECT_EQ(decode<StageFightersNotice>(fighters(1, 0, INT32_MAX).body()).fighters.size(), 1u);
    // This message and the next each differ from the valid one in a single value: a first index of
    // 3, then a side of 2.
    EXPECT_FALSE(decode<StageFightersNotice>(fighters(1, 3, 1).body()).isValid());
    EXPECT_FALSE(decode<StageFightersNotice>(fighters(2, 0, 1).body()).isValid());
}

TEST(InstanceMessages, TheScriptComesUnderTheInstanceServersOwnIds) {
    // 16 bytes go ahead of the counts, and each of the three orders takes 28 bytes.
    const auto orders = decodeExactly<StageOrdersNotice>(Bytes(80511).zeros(16).words({3, 2}).zeros(3 * 28));
    EXPECT_EQ(orders.orders.size(), 3u);
    EXPECT_EQ(orders.orderNumber(0), 16);

    const auto attacks = decodeExactly<StageAttacksNotice>(
        Bytes(80139).zeros(16).words({1, 0}).halves({1, 16, 4, 10, 0, 0}).words({25, -300, 25, 0}));
    EXPECT_EQ(attacks.attacks.at(0).targetHpChange, -300);

    const auto skill =
        decodeExactly<StageSkillNotice>(Bytes(80141).zeros(16).halves({1, 17, 4, 0, 0, 22}).words({-100}));
    EXPECT_EQ(skill.skill.skillId, 22);
}

TEST(ArenaServerMessages, AnOpponentFollowsTheOwnRankOnlyOnSuccess) {
    const auto reply = decodeExactly<ArenaOpponentReply>(Bytes(82024).words({1, 57, 4, 7, 30, 2, 1, 52}).wide("Al"));
    EXPECT_EQ(reply.index, 4u);
    EXPECT_EQ(reply.opponent, (ArenaOpponent{7, 30, 2, 1, 52, "Al"}));
    // A failure still carries the own rank, 57, but nothing after it.
    EXPECT_EQ(decodeExactly<ArenaOpponentReply>(Bytes(82024).words({0, 57})).ownRank, 57u);
}

TEST(ArenaServerMessages, ARankingIsOneArenaEntryOrFourStarChallengeRecords) {
    const auto arena = decodeExactly<RankReply>(Bytes(82026).words({1, 10, 7, 30, 5, 6}).wide("Al").wide("Owls"));
    EXPECT_EQ(arena.index, 10u);
    EXPECT_EQ(arena.entry, (SArenaRankInfo{7, 30, 5, 6, "Al", "Owls"}));

    // A record is five words and a name field, 20 + 96 = 116 bytes. Three empty records come
    // first, so the filled one has to turn up at index 3.
    const auto stars =
        decodeExactly<RankReply>(Bytes(82026).words({2, 1}).zeros(3 * 116).words({7, -1, 90, 18, 30}).wide("Al"));
    EXPECT_EQ(stars.index, 1u);
    EXPECT_EQ(stars.group[3], (StarChallengeRankInfo{7, -1, 90, 18, 30, "Al"}));
    decodeExactly<RankReply>(Bytes(82026).words({3}));
}

} // namespace
} // namespace protocol
