/*
 * Checks community messages against bodies spelled out by hand: each test builds the bytes,
 * decodes them and compares chosen fields, or encodes a message and compares the bytes.
 * decodeExactly also encodes what it decoded, so a call without an expectation of its own still
 * proves that the body has just the length and layout of the branch taken. Plain decode is kept
 * for bodies with false counts or surplus entries, which would not be written back the same.
 * Distinct small numbers within a body tell neighbouring fields apart.
 */
#include "Bytes.h"
#include "protocol/community/AccountMessages.h"
#include "protocol/community/ArenaMessages.h"
#include "protocol/community/BagMessages.h"
#include "protocol/community/BattleMessages.h"
#include "protocol/community/CharacterMessages.h"
#include "protocol/community/CityMessages.h"
#include "protocol/community/CrossServerMessages.h"
#include "protocol/community/EquipMessages.h"
#include "protocol/community/EventMessages.h"
#include "protocol/community/FriendMessages.h"
#include "protocol/community/GrowthMessages.h"
#include "protocol/community/HoroscopeMessages.h"
#include "protocol/community/MissionMessages.h"
#include "protocol/community/PlayerMessages.h"
#include "protocol/community/RewardMessages.h"
#include "protocol/community/ShopMessages.h"
#include "protocol/community/StageMessages.h"
#include "protocol/community/StarChallengeMessages.h"
#include "protocol/community/WorkshopMessages.h"
#include "protocol/community/WorldBossMessages.h"

namespace protocol {
namespace {

// The largest count a signed word can announce. Multiplied by an entry size it no longer fits in
// 32 bits, so it also exercises the arithmetic that limits a list.
constexpr int32_t kHuge = INT32_MAX;

// The 60-character name is cut to 47, because its field of 48 units keeps a closing zero. The
// other two texts are preceded by their lengths in UTF-8 bytes, 3 and 2, and take that many units
// each: the single character of openId is followed by two zero units.
TEST(CommunityMessages, ALogonSendsItsTextsAsWideAsTheirByteLengths) {
    const UserLogOnRequest logon{
        .randomBit = 1, .userName = std::string(60, 'a'), .openId = "\xE4\xB8\xAD", .openKey = "pw"};
    EXPECT_EQ(encode(logon), Bytes(910006)
                                 .words({0, 0, 1})
                                 .wide(std::string(47, 'a'))
                                 .words({3, 2})
                                 .hex("2D 4E 00 00 00 00")
                                 .wide("pw", 2)
                                 .body());

    // The 108 zeros cover three words and the name, 12 + 96. The first false length then takes the
    // two units that are left, and nothing remains for openKey.
    const auto hostile = decode<UserLogOnRequest>(Bytes(910006).zeros(108).words({kHuge, kHuge}).wide("ab", 2).body());
    EXPECT_EQ(hostile.openId, "ab");
    EXPECT_EQ(hostile.openKey, "");
}

// Only the first point is set; the other nine keep their default of -1, -1, so the message has the
// same 80 bytes of fields however short the walk is.
TEST(CommunityMessages, AWalkIsPaddedToTenPoints) {
    Bytes expected(910302);
    expected.floats({32, 64});
    for (int point = 1; point < 10; ++point)
        expected.floats({-1, -1});
    EXPECT_EQ(encode(PersonMoveRequest{.path = {{{32, 64}}}}), expected.body());
}

TEST(CommunityMessages, RequestsWithFixedWordsAndMarks) {
    EXPECT_EQ(encode(EquipStrengthenRequest{.petDbId = 7, .slot = 17, .full = true}),
              Bytes(910068).words({7, 1, 17, -1, -1, 1}).body());
    EXPECT_EQ(encode(ItemTradeRequest{.op = TradeOp::BuyVim}), Bytes(910072).words({100, -1, -1, -1, -1, -1}).body());
    EXPECT_EQ(encode(FriendOperationRequest{.op = FriendOp::Delete, .dbId = 9}),
              Bytes(910284).words({2, 9, -1}).zeros(96).body());
    // The last five words hold one lock each: -1 marks a locked place, and a free one carries its
    // own index. Hence 0, -1, 2, -1, 4 reads as locked at 1 and 3.
    const auto purify = decodeExactly<EquipPurificationRequest>(Bytes(910164).words({0, 2, 100003, 0, -1, 2, -1, 4}));
    EXPECT_EQ(purify.locked, (std::array{false, true, false, true, false}));
}

// The fields are packed without padding. After the id come 4 bytes, the name's 96 and gold's 4,
// then a 16-bit value, so money starts 106 bytes into the fields, where a compiler would not place
// a 32-bit member.
TEST(CommunityMessages, BaseInfoMixesWidths) {
    const auto info = decodeExactly<BaseInfoNotice>(
        Bytes(910027).words({7}).wide("Ann").words({1}).halves({2}).words({3, 4, 5, 0, 0}).halves({6}).zeros(104));
    EXPECT_EQ(std::tuple(info.gold, info.vimPurchasesToday, info.money, info.prestige, info.vim, info.cardDays),
              std::tuple(1u, 2, 3u, 4u, 5u, 6));
}

// The first word of UpdateItemInfoNotice decides what follows. For 11 and 19 the amount is the
// third word, for 25 it is already the second, and 3 starts a counted list in which each index
// stands directly before its grid.
TEST(CommunityMessages, PlayerUpdatesDependOnTheirKind) {
    EXPECT_EQ(decodeExactly<UpdateItemInfoNotice>(Bytes(910275).words({11, 5, 6})).money, 6u);
    EXPECT_EQ(decodeExactly<UpdateItemInfoNotice>(Bytes(910275).words({19, 5, 6})).secondVim, 6u);
    EXPECT_EQ(decodeExactly<UpdateItemInfoNotice>(Bytes(910275).words({25, 5})).gold, 5u);
    EXPECT_EQ(decodeExactly<UpdateItemInfoNotice>(Bytes(910275).words({3, 1, 20}).grid(8, 2)).grids.at(0),
              (IndexedGrid{20, {8, 2}}));

    // These two calls check length alone: a result of 2 ends the body at once, and result 1 with
    // kind 2 ends it after the kind. Only the third form goes on with amounts.
    decodeExactly<TimeReply>(Bytes(910352).words({2}));
    decodeExactly<TimeReply>(Bytes(910352).words({1, 2}));
    EXPECT_EQ(decodeExactly<TimeReply>(Bytes(910352).words({1, 1, 50, 3})).vim, 50u);

    // The fourth word is 9 both times, but the second word decides which member receives it.
    EXPECT_EQ(decodeExactly<AskInfoReply>(Bytes(910123).words({1, 2, 8, 9})).peopleCount, 9u);
    EXPECT_EQ(decodeExactly<AskInfoReply>(Bytes(910123).words({1, 101, 0, 9})).experienceTotal, 9u);
}

// The notice overrides what it carries, here dbId and level, so 12 replaces 11. Sex, secondVim and
// the position come from the argument and must survive, or each attribute update would wipe them.
TEST(CommunityMessages, AttributesKeepWhatOnlyTheActorInfoCarries) {
    const ActorAttribNotice notice{{.dbId = 7, .level = 12}};
    EXPECT_EQ(notice.appliedTo({.sex = 1, .level = 11, .secondVim = 3, .x = 4, .y = 5}),
              (SPlayerAttrib{.dbId = 7, .sex = 1, .level = 12, .secondVim = 3, .x = 4, .y = 5}));
}

// The invited form of PetAttribNotice is 7 words, far shorter than the 104 bytes of fields in a
// default one. The lineup has nine places: in LineupReply the 7 comes first with 32 zero bytes
// after it, in OperateLineupReply the 32 bytes come first and the 7 lands at index 8.
TEST(CommunityMessages, PetsAndLineup) {
    EXPECT_EQ(decodeExactly<PetAttribNotice>(Bytes(910260).words({1, 16, 2, 3, 4, 5, 6})).invited,
              (SRecruitInvited{.libId = 16, .level = 2, .hp = 3, .force = 4, .skillFigure = 5, .mp = 6}));
    EXPECT_EQ(decodeExactly<LineupReply>(Bytes(910237).halves({5}).words({3, 7}).zeros(32)).lineup[0], 7);
    EXPECT_EQ(decodeExactly<OperateLineupReply>(Bytes(910357).halves({0, 1}).zeros(32).words({7})).lineup[8], 7);
}

// The third word of EquipOnReply makes the difference: with 1 the body ends after four words, with
// 2 a purchased grid of 56 bytes follows. PetEquipOnReply brings two grids and one more word,
// while the PetEquipOffReply tried here brings none.
TEST(CommunityMessages, EquipRepliesCarryGridsOnlyWhenTheyApply) {
    decodeExactly<EquipOnReply>(Bytes(910057).words({1, 17, 1, 4}));
    EXPECT_EQ(decodeExactly<EquipOnReply>(Bytes(910057).words({1, 17, 2, -1}).grid(8, 1)).purchased.itemId, 8);
    decodeExactly<PetEquipOffReply>(Bytes(910258).words({1, 5, 8, 4}));
    const auto pet = decodeExactly<PetEquipOnReply>(Bytes(910256).words({1, 5, 7, 4}).grid(8, 1).grid(9, 1).zeros(4));
    EXPECT_EQ(std::pair(pet.slotGrid.itemId, pet.bagGrid.itemId), std::pair(8, 9));
}

TEST(CommunityMessages, ItemReplies) {
    // Both indices stand in the header, ahead of both grids, unlike the lists where each index
    // directly precedes its grid. The reader has to pair 2 with item 8 and 3 with item 9.
    const auto move = decodeExactly<ItemMoveReply>(Bytes(910051).words({1, 0, 2, 3}).grid(8, 1).grid(9, 1));
    EXPECT_EQ(move.second, (IndexedGrid{3, {9, 1}}));

    // Operation 100 is TradeOp::BuyVim and has a short form of four words that ends with the gold.
    // Operation 1 uses the full 48 bytes, in which money is the eighth word.
    EXPECT_EQ(decodeExactly<ItemTradeReply>(Bytes(910073).words({1, 100, 40, 80})).gold, 80u);
    EXPECT_EQ(decodeExactly<ItemTradeReply>(Bytes(910073).words({1, 1}).zeros(20).words({70}).zeros(16)).money, 70u);

    // The second grid and its index add 60 bytes to the 88 of a default reply. That index, 4,
    // comes after the gold and the pet id, so it is easily mistaken for part of the trailer of the
    // first grid.
    const auto forged = decodeExactly<EquipStrengthenReply>(
        Bytes(910069).words({1, 1, 17, 0, 500, 1}).grid(8, 1).words({60, 5, 4}).grid(9, 2));
    EXPECT_EQ(std::tuple(forged.money, forged.gold, forged.petDbId, forged.secondGrid.index),
              std::tuple(500u, 60u, 5, 4));

    const auto brew = decodeExactly<ItemBrewReply>(Bytes(910312).words({1, 5, 2, 7, 0, 3, 0, 60}));
    EXPECT_EQ(std::tuple(brew.type, brew.level, brew.newCount, brew.gold), std::tuple(2, 7, 3, 60u));
}

// Each case gives kind, announced count and expected entries, though the body has the count first.
// Kind 2 stops at 8 of 12, kind 15 at 16 of 20, a count of -1 yields all 16 of kind 1, and kind 3
// takes none. Entries that were read are recognised by itemId 0, which the zero bytes give them
// and unread ones do not have.
TEST(CommunityMessages, AHoroscopeListReadsNoMoreThanItsContainerHolds) {
    const std::array<int32_t, 3> cases[] = {{2, 12, 8}, {1, -1, 16}, {14, 3, 3}, {15, 20, 16}, {3, 5, 0}};
    for (const auto& [kind, count, filled] : cases) {
        const auto list = decode<HoroscopeListNotice>(Bytes(910140).words({count, kind}).zeros(20 * 16).body());
        EXPECT_EQ(
            std::count_if(list.grids.begin(), list.grids.end(), [](const auto& grid) { return grid.itemId == 0; }),
            filled)
            << kind;
    }
}

// A second word of 2 puts 256 bytes of grids, 16 of 16 bytes, before the pieces; with 0 the pieces
// follow at once. Losing track of that block would read a zero from it instead of 6.
TEST(CommunityMessages, HoroscopeMoves) {
    EXPECT_EQ(decodeExactly<HoroscopePickAllReply>(Bytes(910147).words({1, 0, 6})).pieces, 6);
    EXPECT_EQ(decodeExactly<HoroscopePickAllReply>(Bytes(910147).words({1, 2}).zeros(256).words({6})).pieces, 6);
    const auto pet = decodeExactly<HoroscopePetEquipOnReply>(Bytes(910231).words({1, 2, 3, 5, 8, 0, 1, 0, 9, 0, 1, 0}));
    EXPECT_EQ(std::tuple(pet.index2, pet.petDbId, pet.grid1.itemId, pet.grid2.itemId), std::tuple(3, 5, 8, 9));
}

TEST(CommunityMessages, ABattleScriptArrivesInPages) {
    // The count is the fourth word, but fightPower still stands between it and the roles, so the
    // list cannot be read directly after its count.
    const auto roles = decodeExactly<BattleRoleSeatNotice>(Bytes(910128).words({0, 1, 0, 2, 900}).zeros(32));
    EXPECT_EQ(std::tuple(roles.side, roles.fightPower, roles.roles.size()), std::tuple(BattleSide::Enemy, 900u, 2u));

    const auto orders = decodeExactly<ActivityBattleOrderNotice>(Bytes(910326).zeros(16).words({1, 3}).zeros(28));
    // The 3 behind the count shifts the numbering: the first order of this page is 31, as if
    // thirty had come before, ten for each of the pages 0 to 2.
    EXPECT_EQ(orders.orderNumber(0), 31);

    const auto attacks =
        decodeExactly<ActivityBattleAttackNotice>(Bytes(910327).words({3, 0, 0, 0, 1, 0}).halves({1, 8}).zeros(24));
    EXPECT_EQ(attacks.mode, BattleMode::WorldBoss);
    EXPECT_EQ(attacks.attacks.at(0).key, 8);
}

// The second word is the outcome and decides the length. Won carries rewards after the header, 0
// carries only the entries used, and 2 ends the body there as a refusal.
TEST(CommunityMessages, AStarChallengeResultDependsOnItsOutcome) {
    EXPECT_EQ(decodeExactly<FulongBattleResultNotice>(Bytes(910325).words({0, 1, 0, 7, 2, 3, 4, 5, 6, 1})).battle,
              (StarChallengeResult{.header = {BattleOutcome::Won, 7, 2},
                                   .experience = 3,
                                   .money = 4,
                                   .fiveStarGold = 5,
                                   .trophyItemId = 6,
                                   .bagFull = 1}));
    EXPECT_EQ(decodeExactly<FulongBattleResultNotice>(Bytes(910325).words({0, 0, 0, 7, 2, 3})).entriesUsed, 3);
    EXPECT_TRUE(decodeExactly<FulongBattleResultNotice>(Bytes(910325).words({0, 2})).isRefused());
}

TEST(CommunityMessages, WorldBossReplies) {
    EXPECT_EQ(decodeExactly<WorldBossEnterReply>(Bytes(910214).words({1}).zeros(128).words({30})).reviveCooldown, 30);
    // Money precedes experience on the wire here, 40 and then 50, whereas the star challenge above
    // sends experience first. Copying one layout to the other would swap the two without changing
    // any size.
    EXPECT_EQ(
        decodeExactly<WorldBossResultNotice>(Bytes(910361).words({10, 0, 7, 2, 900, 1, 40, 50, 30})).battle,
        (StageResult{
            .header = {BattleOutcome::Automatic, 7, 2}, .experience = 50, .money = 40, .doubled = 1, .damage = 900}));

    const auto inspired =
        decodeExactly<WorldBossInspireReply>(Bytes(910218).halves({1, 1}).words({1, 2, 3, 4}).halves({0, 2, 6}));
    // The braces widen percent to int, so that both pairs have the same type and can be compared.
    EXPECT_EQ(std::pair(inspired.type, int{inspired.percent}), std::pair(InspireType::Critical, 6));
    decodeExactly<WorldBossInspireReply>(Bytes(910218).halves({1, 2}));
    decodeExactly<WorldBossInspireReply>(Bytes(910218).halves({6}).words({1, 2}));

    using enum SBossBattleResult::Outcome;
    // The first word selects the form: 2 brings just the two damage rewards, while 3 begins with a
    // 16-bit rank and ends with the killer's name and four more bytes. The rank shifts everything
    // after it by two bytes.
    EXPECT_EQ(decodeExactly<WorldBossInfoNotice>(Bytes(910219).words({2, 4, 5})).awards,
              (SBossBattleResult{.outcome = Survived, .damageMoney = 4, .damageExperience = 5}));
    EXPECT_EQ(decodeExactly<WorldBossInfoNotice>(
                  Bytes(910219).words({3}).halves({2}).words({3, 4, 5, 6, 7, 8}).wide("Bo").zeros(4))
                  .awards,
              (SBossBattleResult{.outcome = Killed,
                                 .myRank = 2,
                                 .rankGold = 3,
                                 .damageMoney = 4,
                                 .damageExperience = 5,
                                 .killerDbId = 6,
                                 .killMoney = 7,
                                 .killExperience = 8,
                                 .killerName = "Bo"}));
}

TEST(CommunityMessages, ArenaAndContestReplies) {
    // The result, three unsigned values, four signed ones of which the last counts the entries, then the entries.
    const auto arena = decodeExactly<ArenaEnterReply>(
        Bytes(910333).words({1, 2, 3, 4, 5, 6, 7, 2}).wide("Bo").words({9, 1, 0, 12}).wide("Al").words({10, 0, 1, 0}));
    EXPECT_EQ(std::tuple(arena.rank, arena.moneyAward, arena.prestigeAward, arena.awardSeconds, arena.challengeCount,
                         arena.cooldown),
              std::tuple(2u, 3u, 4u, 5, 6, 7));
    EXPECT_EQ(arena.logs, (std::vector<ArenaBattleLog>{{"Bo", 9, 1, 0, 12}, {"Al", 10, 0, 1, 0}}));
    for (const int32_t refused : {0, 3})
        decodeExactly<ArenaEnterReply>(Bytes(910333).words({refused}));

    // secondsLeft travels as a float and sits between the champion's level and name, so the
    // champion cannot be read as one unbroken block.
    const auto stage =
        decodeExactly<EnterChallengeReply>(Bytes(910403).words({1, 17, 0, 3, 4, 2, 1, 5, 40}).floats({60}).wide("Bo"));
    EXPECT_EQ(stage.champion,
              (SCrossServerInfo{
                  .serverId = 3, .vipLevel = 4, .occupation = 2, .sex = 1, .keepCount = 5, .level = 40, .name = "Bo"}));
    EXPECT_EQ(stage.secondsLeft, 60);
    // With 10000 in place of 17, the same reply carries four records of 112 bytes and no single
    // champion.
    decodeExactly<EnterChallengeReply>(Bytes(910403).words({1, 10000, 0}).zeros(4 * 112));

    const auto bet = decodeExactly<GuessBetReply>(Bytes(910407).words({1, 4, 1, 20, 0}).floats({2, 3}));
    EXPECT_EQ(std::tuple(bet.side, bet.amount, bet.loseOdds), std::tuple(BetSide::ChampionLoses, 20u, 3.0f));
    EXPECT_EQ(decodeExactly<CrossBattleReply>(Bytes(910409).words({1, 6, 0})).refusal, 6);
    EXPECT_EQ(decodeExactly<CrossBattleReply>(Bytes(910409).words({2, 1, 0, 7, 2, 3, 4, 5})).battle.prestige, 5u);
}

// The second word is 100 plus the index of the first friend in the page. With 3 friends in all,
// 102 leaves 3 - 2 = 1 record of 120 bytes; with 4 it leaves two. A page is last when its records
// reach the total.
TEST(CommunityMessages, FriendsArriveTwoAtATime) {
    EXPECT_FALSE(decodeExactly<FriendListReply>(Bytes(910282).words({3, 100}).zeros(240)).isLast());
    EXPECT_TRUE(decodeExactly<FriendListReply>(Bytes(910282).words({3, 102}).zeros(120)).isLast());
    EXPECT_TRUE(decodeExactly<FriendListReply>(Bytes(910282).words({4, 102}).zeros(240)).isLast());
}

// Operation 4, a search, sends a whole friend record with its id ahead of the name. Operation 2, a
// deletion, sends the name first and the id after it.
TEST(CommunityMessages, AFriendOperationsReplyDependsOnTheOperation) {
    EXPECT_EQ(
        decodeExactly<FriendOperationReply>(Bytes(910285).words({1, 4, 7}).wide("Bo").words({1, 900, 30, 2, 0})).found,
        (FriendInfo{
            .dbId = 7, .online = true, .level = 30, .occupation = 2, .sex = 0, .fightPower = 900, .name = "Bo"}));
    EXPECT_EQ(decodeExactly<FriendOperationReply>(Bytes(910285).words({1, 2}).wide("Bo").words({7})).byDbId, 7);
}

TEST(CommunityMessages, FriendDetailsArriveInParts) {
    // Returns a fresh Bytes by value. The calls chained onto it hand back a reference to that
    // temporary, which lives until the end of the full expression and so through the decoding.
    const auto part = [](int32_t target, int32_t number) { return Bytes(910384).words({1, target, number}); };
    EXPECT_EQ(decodeExactly<FriendDetailsReply>(part(100007, 0).zeros(4 * 56).grid(8, 1)).grids[4].itemId, 8);
    EXPECT_EQ(decodeExactly<FriendDetailsReply>(part(110005, 0).zeros(3 * 56).grid(8, 1)).grids[3].itemId, 8);
    // This list has no count: it runs until a zero, which is read but not stored, and is written
    // again when encoding.
    EXPECT_EQ(decodeExactly<FriendDetailsReply>(part(100007, 4).words({5, 6, 0})).petIds, (std::vector{5, 6}));
    EXPECT_EQ(decodeExactly<FriendDetailsReply>(part(110005, 2).zeros(96)).pet.dbId, 5);
    // The player's id is not in this part. It comes from the target, 100007 - 100000 = 7, just as
    // 110005 gives pet 5 above.
    const auto hero = decodeExactly<FriendDetailsReply>(part(100007, 5).wide("Bo").zeros(172).words({22}));
    EXPECT_EQ(std::pair(hero.player.dbId, hero.playerSkillId), std::pair(7, 22));

    // Targets 110000 and 100000 leave an id of 0, and parts 6 and -1 name no content, so each body
    // ends after its three words.
    for (const Bytes& empty : {part(110000, 0), part(100000, 0), part(100007, 6), part(110005, -1)})
        EXPECT_EQ(decodeExactly<FriendDetailsReply>(empty).content(), FriendDetailsReply::Content::None);

    // Twenty-five ids without a closing zero: the reader must stop at its room of 20, not search
    // on for the end.
    Bytes manyPets = part(100007, 4);
    for (int32_t id = 1; id <= 25; ++id)
        manyPets.words({id});
    EXPECT_EQ(decode<FriendDetailsReply>(manyPets.body()).petIds.size(), 20u);
}

TEST(CommunityMessages, AnActivityArrivesAsOutlineAndContent) {
    // The widths add up to the 468 bytes of the catalogue: 4 + 32 + 2 + 16 + 20 + 8 + 24 + 2 + 8 +
    // 310 + 32 + 6 + 4. The activity's id, 77, comes near the end here, but directly after the
    // first word in the content form below; it is what links the two.
    const auto outline = decodeExactly<ActivityNotice>(Bytes(910363)
                                                           .words({1})
                                                           .narrow("Fair", 32)
                                                           .halves({1})
                                                           .words({20270101, 1, 20270202, 2})
                                                           .zeros(20)
                                                           .words({10, 20})
                                                           .zeros(24)
                                                           .halves({4})
                                                           .words({8, 3})
                                                           .zeros(310)
                                                           .narrow("Spend", 32)
                                                           .halves({77, 0, 0})
                                                           .words({1}));
    EXPECT_EQ(std::tuple(outline.name, outline.endTime.date, outline.targets[1], outline.conditionText, outline.id,
                         outline.targetMode),
              std::tuple("Fair", 20270202u, 20, "Spend", 77, 1));
    EXPECT_EQ(outline.prizes[0], (SPrizeUnit{PrizeType::Item, 8, 3}));

    const auto content =
        decodeExactly<ActivityNotice>(Bytes(910363).words({2}).halves({77}).narrow("Come", 256).narrow("Soon", 64));
    EXPECT_EQ(std::tuple(content.id, content.content, content.warmTip), std::tuple(77, "Come", "Soon"));
    EXPECT_EQ(decodeExactly<ActivityProgressReply>(Bytes(910378).words({1}).halves({77}).words({1, 4}).zeros(28))
                  .rewardProgress[0],
              4u);
}

TEST(CommunityMessages, ShopsAndRewards) {
    // Each shelf word packs two 16-bit values, with the item in the low half and the purchases in
    // the high half. 0x10008 is item 8 bought once; 0xFFFF has a low half that reads as -1 and a
    // high half of 0.
    const auto market =
        decodeExactly<BlackMarketInfoReply>(Bytes(910381).words({1, 0x10008, 0xFFFF}).zeros(32).words({2}));
    EXPECT_EQ(market.shelf[0], (Commodity{.itemId = 8, .bought = 1}));
    EXPECT_EQ(market.shelf[1], (Commodity{.itemId = -1, .bought = 0}));

    EXPECT_EQ(
        decodeExactly<OnlineAwardReply>(Bytes(910298).words({1, 0, 0, 20270101, 101500}).zeros(40)).nextAward.time,
        101500u);
    decodeExactly<OnlineAwardReply>(Bytes(910298).words({3}));
    EXPECT_EQ(decodeExactly<VitalityAwardReply>(Bytes(910102).words({5, 6})).awardedBits, 6u);
    decodeExactly<VitalityAwardReply>(Bytes(910102).words({4}));

    EXPECT_EQ(decodeExactly<PeachMainReply>(Bytes(910199).halves({1, 4, 0b1010})).boxBits, 0b1010);
    const auto wave = decodeExactly<PeachMainReply>(Bytes(910199).halves({1, 3, 12}).words({40}));
    EXPECT_EQ(std::tuple(wave.peachCount, wave.peopleCount), std::tuple(12, 40u));
}

// A second word of 1 brings the mark and 176 further bytes, while 2 ends after the mission's id.
// In the completion reply the items lie 16 bytes apart, and only the first two words of each, id
// and count, are compared.
TEST(CommunityMessages, MissionReplies) {
    EXPECT_EQ(decodeExactly<MissionAcceptReply>(Bytes(910075).words({1, 1, 120621}).halves({555}).zeros(176)).mark,
              555);
    EXPECT_EQ(decodeExactly<MissionAcceptReply>(Bytes(910075).words({1, 2, 120621})).missionId, 120621);

    const auto done = decodeExactly<MissionCompleteReply>(
        Bytes(910077).words({1, 120621}).zeros(88).words({8, 2, 0, 0, 9, 3, 0, 0}).zeros(48).words({50, 300, 0}));
    EXPECT_EQ(done.reward.items[1], (ItemStack{9, 3}));
    EXPECT_EQ(std::pair(done.reward.money, done.reward.experience), std::pair(50u, 300u));
}

// Each body announces two billion entries and holds two, then part of a third.
TEST(CommunityMessages, AHostileCountYieldsOnlyTheEntriesThatArrived) {
    // Takes head by value because zeros changes it, and returns a copy of the body, since body()
    // refers into head, which is gone after the call. One byte short of three entries leaves two
    // whole ones: with 4-byte entries, 11 bytes.
    const auto body = [](Bytes head, size_t entrySize) { return head.zeros(3 * entrySize - 1).body(); };
    EXPECT_EQ(decode<MissionsCompletedNotice>(body(Bytes(910084).words({kHuge}), 4)).missionIds.size(), 2u);
    EXPECT_EQ(decode<BattleRoleSeatNotice>(body(Bytes(910128).words({0, 0, 0, kHuge, 0}), 16)).roles.size(), 2u);
    EXPECT_EQ(decode<SweepResultNotice>(body(Bytes(910187).words({0, 0, kHuge}), 8)).run.drops.size(), 2u);
    EXPECT_EQ(decode<WorldBossInfoNotice>(body(Bytes(910219).words({1, 0, kHuge}), 64)).ranking.entries.size(), 2u);
    EXPECT_EQ(decode<UpdateItemInfoNotice>(body(Bytes(910275).words({3, kHuge}), 60)).grids.size(), 2u);
    EXPECT_EQ(decode<ActivityBattleOrderNotice>(body(Bytes(910326).zeros(16).words({kHuge, 1}), 28)).orders.size(), 2u);
    EXPECT_EQ(decode<ActivityBattleAttackNotice>(body(Bytes(910327).zeros(16).words({kHuge, 0}), 28)).attacks.size(),
              2u);
    EXPECT_EQ(decode<ArenaEnterReply>(body(Bytes(910333).words({1}).zeros(24).words({kHuge}), 112)).logs.size(), 2u);
    EXPECT_EQ(decode<SweepQuickNotice>(body(Bytes(910371).words({0, 0, kHuge, 0}), 12)).runs.size(), 2u);
    EXPECT_EQ(decode<HofInfoReply>(body(Bytes(910412).words({0, kHuge}), 124)).entries.size(), 2u);
}

TEST(CommunityMessages, EntriesBeyondARecordsRoomArePassedOver) {
    // Seven drops are announced and present but five are kept. The other 16 bytes must still be
    // skipped, or the cooldown would read as 0 instead of 30.
    const auto sweep = decode<SweepResultNotice>(Bytes(910187).words({1, 1, 7}).zeros(7 * 8).halves({30}).body());
    EXPECT_EQ(sweep.run.drops.size(), 5u);
    EXPECT_EQ(sweep.cooldown, 30);

    // The damages form a row of their own behind all six entries. The sixth entry has to be passed
    // over first; then the fifth, the last one kept, gets damage 5 and the 6 is left unused.
    const auto boss =
        decode<WorldBossInfoNotice>(Bytes(910219).words({1, 0, 6}).zeros(6 * 64).words({1, 2, 3, 4, 5, 6}).body());
    ASSERT_EQ(boss.ranking.entries.size(), 5u);
    EXPECT_EQ(boss.ranking.entries.back().damage, 5u);

    EXPECT_EQ(decode<ArenaEnterReply>(Bytes(910333).words({1}).zeros(24).words({4}).zeros(4 * 112).body()).logs.size(),
              3u);
}

} // namespace
} // namespace protocol
