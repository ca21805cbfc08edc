/*
 * Pins the wire layout of the game's records by setting each one against bytes written out by
 * hand. Bytes builds the expected side from little-endian pieces: halves of two bytes, words and
 * floats of four, wide text and runs of zeros. Fields mostly carry distinct values, so that a
 * swapped pair shows up as a mismatch. Two tests read oversized input through Codec instead, to
 * check that what is cut short does not shift the fields behind it.
 */
#include "Bytes.h"
#include "protocol/records/BattleRecords.h"
#include "protocol/records/BattleResults.h"
#include "protocol/records/CharacterRecords.h"
#include "protocol/records/ContestRecords.h"
#include "protocol/records/HoroscopeRecords.h"
#include "protocol/records/ItemRecords.h"
#include "protocol/records/MissionRecords.h"
#include "protocol/records/PlayerRecords.h"
#include "protocol/records/SocialRecords.h"
#include "protocol/records/StageRecords.h"
#include "protocol/records/StarChallengeRecords.h"
#include "protocol/records/WorldBossRecords.h"

namespace protocol {
namespace {

TEST(Records, Items) {
    // An empty cell is marked by item id -1, not 0, so a default record must not be zero filled.
    expectRecord(SCommunityEquipGridInfo{}, Bytes().grid(-1, 0));
    // Level, quality and the added values and types take two bytes each, while the hole count and
    // gem ids take four. Gem 0x0301 travels as 01 03 00 00, and an unused gem slot is -1, hence
    // the run of FF.
    expectRecord(SCommunityEquipGridInfo{.itemId = 0x1234,
                                         .count = 2,
                                         .equip = {.serverValue = 3,
                                                   .strengthenLevel = 4,
                                                   .quality = 5,
                                                   .addedValues = {6, 7, 8, 9, 10},
                                                   .addedTypes = {11, 12, 13, 1, 0},
                                                   .holeCount = 2,
                                                   .gemIds = {0x0301, -1, -1, -1}}},
                 Bytes()
                     .hex("34 12 00 00  02 00 00 00  03 00 00 00  04 00  05 00")
                     .hex("06 00 07 00 08 00 09 00 0A 00  0B 00 0C 00 0D 00 01 00 00 00")
                     .hex("02 00 00 00  01 03 00 00 FF FF FF FF FF FF FF FF FF FF FF FF"));
    // The five ids travel together ahead of the five counts, not as pairs. Filling the first and
    // last slots proves the array length: id 7 in slot 4 belongs to count 9, five words later.
    expectRecord(SCommunityHortationCue{.money = 1,
                                        .gold = 2,
                                        .exploit = 3,
                                        .experience = 4,
                                        .vim = 5,
                                        .itemIds = {6, -1, -1, -1, 7},
                                        .itemCounts = {8, 0, 0, 0, 9}},
                 Bytes().words({1, 2, 3, 4, 5, 6, -1, -1, -1, 7, 8, 0, 0, 0, 9}));
    // The words not set here show the defaults, such as id -1 and a 1 after the experience. The
    // talisman record below is the same but one word shorter.
    expectRecord(SCommunityHoroscopeGridInfo{.experience = 7}, Bytes().words({-1, 7, 1, 0}));
    expectRecord(SCommunityTalismanGridInfo{.experience = 7}, Bytes().words({-1, 7, 1}));
    // An unset date defaults to 20000101 with time 0, so these words are not zero either.
    expectRecord(SCommunityHoroscopeState{.immortal = 2, .pieces = 3}, Bytes().words({2, 3, 0, 20000101, 0, 1}));
}

TEST(Records, Player) {
    // A moment takes two words, the date as year, month and day and the time as hour, minute and
    // second without leading zeros: 30405 is 03:04:05.
    expectRecord(SCommunityVIPInfo{.level = 4, .points = 500, .expiry = {20270102, 30405}},
                 Bytes().words({0, 4, 500, 20270102, 30405}).zeros(40));
    expectRecord(SCommunityLogonBonusInfo{.logonCount = 3, .receivedBits = 5},
                 Bytes().words({0, 20000101, 0, 3, 5}).zeros(16));
    expectRecord(SPlayerMissionData{.missionId = 120621, .counts = {1, 2, 3, 4, 5}, .state = 6},
                 Bytes().words({120621, 0, 1, 2, 3, 4, 5, 6, 0}));
    // The bool is widened to a whole word on the wire, and the name comes last although its
    // neighbours are all numbers.
    expectRecord(
        FriendInfo{.dbId = 7, .online = true, .level = 30, .occupation = 2, .sex = 3, .fightPower = 900, .name = "Ann"},
        Bytes().words({7, 1, 30, 2, 3, 900}).wide("Ann"));
}

// Each value is its own position in the message.
TEST(Records, HeroAttributes) {
    // The first number after the name is position 3, so a value that differs from its position has
    // been read from the wrong place. Positions holding 0 have no field here. The ratings are not
    // in wire order: ratings[2] is at 37, ratings[0] at 38, ratings[3] at 40, ratings[5] at 41,
    // ratings[1] at 42 and ratings[4] at 45.
    expectRecord(SPlayerAttrib{.nickname = "Ann",
                               .occupation = 28,
                               .level = 13,
                               .experience = 18,
                               .physical = 4,
                               .magic = 5,
                               .supernatural = 7,
                               .hp = 16,
                               .physicalAttack = 19,
                               .physicalDefence = 20,
                               .divineAttack = 9,
                               .divineDefence = 8,
                               .magicAttack = 21,
                               .magicDefence = 22,
                               .ratings = {38, 42, 37, 40, 45, 41}},
                 Bytes()
                     .wide("Ann")
                     .words({0, 4, 5, 0, 7, 8, 9, 0, 0, 0, 13})
                     .floats({0, 0, 16, 0})
                     .words({18})
                     .floats({19, 20, 21, 22})
                     .words({0, 0, 0, 0, 0, 28, 0, 0, 0, 0, 0, 0, 0, 0})
                     .floats({37, 38, 0, 40, 41, 42, 0, 0, 45}));
}

TEST(Records, PetAttributes) {
    // Values are positions again, counted from 1. Do not copy the hero's layout: health, attack
    // and defence are integers here but floats there, magic (23) comes before physical (24), and
    // the ratings run 2, 0, 4, 3, 5, 1 from position 15.
    expectRecord(SDBCommunityAttr{.libId = 11,
                                  .level = 1,
                                  .experience = 10,
                                  .physical = 24,
                                  .magic = 23,
                                  .supernatural = 12,
                                  .hp = 4,
                                  .physicalAttack = 2,
                                  .physicalDefence = 8,
                                  .divineAttack = 14,
                                  .divineDefence = 13,
                                  .magicAttack = 3,
                                  .magicDefence = 9,
                                  .ratings = {16, 20, 15, 18, 17, 19}},
                 Bytes()
                     .words({1, 2, 3, 4, 0, 0, 0, 8, 9, 10, 11, 12, 13, 14})
                     .floats({15, 16, 17, 18, 19, 20, 0, 0})
                     .words({23, 24}));
}

TEST(Records, BattleScript) {
    // The wire order differs from the field order: seat, actor id, kind, sex, occupation, anger,
    // health. Health is the only float, and 1000 is 0x447A0000, sent as 00 00 7A 44.
    expectRecord(
        SBatlleRole{
            .kind = RoleKind::Monster, .seat = 10, .occupation = 4, .sex = 1, .hp = 1000, .anger = 25, .actorId = 255},
        Bytes().hex("0A 00  FF 00  02 00  01 00  04 00  19 00  00 00 7A 44"));
    // Unused buff slots hold -1, but the value beside an unused slot is 0. The ids are halves and
    // the values words, since a change such as -80 is sent as a signed four-byte number.
    expectRecord(SOnceOrderBattleInfo{.type = OrderType::Talisman,
                                      .roleId = 4,
                                      .endedBuffs = {5, -1, -1},
                                      .tickBuffs = {6, 7, -1},
                                      .tickValues = {-80, 90, 0}},
                 Bytes().halves({3, 4, 5, -1, -1, 6, 7, -1}).words({-80, 90, 0}));
    // The attacker's anger change precedes the target's health change, and the counter's health
    // change comes last.
    expectRecord(SAttackInfo{.bout = 2,
                             .key = 8,
                             .attackerId = 4,
                             .targetId = 12,
                             .hitKind = HitKind::Critical,
                             .counter = 1,
                             .attackerAngerChange = 25,
                             .targetHpChange = -300,
                             .targetAngerChange = 20,
                             .counterHpChange = -40},
                 Bytes().halves({2, 8, 4, 12, 3, 1}).words({25, -300, 20, -40}));

    const SkillTarget target{.targetId = 12,
                             .hitKind = HitKind::Block,
                             .counter = 1,
                             .hpChanges = {-70, -30},
                             .angerChange = 25,
                             .counterHpChange = -5};
    const SSkillBuff buff{.roleId = 12, .addedBuffs = {16, -1}, .removedBuffs = {-1, 3}};
    // The 1 and 2 before skill id 22 are the numbers of targets and buffs, taken from the two
    // vectors. Both counts precede both lists, so a reader knows where the buffs begin. The empty
    // buff at the end travels as five halves of -1.
    expectRecord(SSkillInfo{.bout = 3,
                            .key = 9,
                            .casterId = 5,
                            .skillId = 22,
                            .casterAngerChange = -100,
                            .targets = {target},
                            .buffs = {buff, {}}},
                 Bytes()
                     .halves({3, 9, 5, 1, 2, 22})
                     .words({-100})
                     .halves({12, 2, 1})
                     .words({-70, -30, 25, -5})
                     .halves({12, 16, -1, -1, 3})
                     .halves({-1, -1, -1, -1, -1}));
    expectRecord(DuelResult{.header = {.outcome = BattleOutcome::Won, .attackCount = 7, .skillCount = 2},
                            .money = 3,
                            .experience = 4,
                            .prestige = 5},
                 Bytes().words({1, 0, 7, 2, 3, 4, 5}));
}

TEST(Records, ASkillWithTooManyTargetsStillFindsItsBuffs) {
    Bytes bytes;
    // Announces 7 targets and 12 buffs, more than the record keeps. Each target takes 2 + 20 bytes
    // and each buff 2 + 8, the same sizes as in the full skill above.
    bytes.halves({1, 1, 0, 7, 12, 22}).words({0});
    for (int seat = 9; seat < 16; ++seat)
        bytes.halves({seat}).zeros(20);
    for (int seat = 1; seat <= 12; ++seat)
        bytes.halves({seat}).zeros(8);

    SSkillInfo skill;
    Codec::reading(bytes.body())(skill);
    // Five targets and ten buffs are kept, but the reader must still step over the surplus.
    // Targets start at seat 9, so the fifth is 13. Had reading stopped there, the first buff would
    // begin at target 14 instead of role 1.
    ASSERT_EQ(skill.targets.size(), 5u);
    ASSERT_EQ(skill.buffs.size(), 10u);
    EXPECT_EQ(skill.targets.back().targetId, 13);
    EXPECT_EQ(skill.buffs.front().roleId, 1);
}

TEST(Records, CampaignAndStarChallenge) {
    // Scene and map share one word as two halves, between fields that are whole words.
    expectRecord(StageProgress{.id = 1, .scene = 3, .map = 4, .stageReached = 5, .stageCount = 6, .awardState = 2},
                 Bytes().words({1}).halves({3, 4}).words({5, 6, 2}));
    // The number of drops comes from the vector and precedes the pairs of item id and count.
    expectRecord(SSweepResult{.runsLeft = 3, .experience = 50, .drops = {{832, 100}, {7, 1}}},
                 Bytes().words({3, 50, 2, 832, 100, 7, 1}));
    expectRecord(SFulongSweepResult{.experience = 2, .money = 3, .gold = 4, .itemId = 5},
                 Bytes().words({0, 2, 3, 4, 5}));
    // The two description values are not neighbours: a 0 word separates 8 from 9, and the stars
    // follow directly.
    expectRecord(SChooseDifficultyResult{.teamNameIndex = {1, 2, 3},
                                         .attributeBonus = {4, 5},
                                         .floor = 6,
                                         .secondFloor = 7,
                                         .descriptionValues = {8, 9},
                                         .stars = 10},
                 Bytes().words({1, 2, 3, 0, 0, 0, 4, 5}).zeros(32).words({6, 7, 8, 0, 9, 10}));
    // One offer is three words, and the 24 zero bytes after it are the size of two more, so unused
    // offers still take their space.
    expectRecord(SChooseBuffResult{.offers = {{{BuffOfferKind::Divine, 10, 20}}}, .attributeBonus = {4, 5}, .stars = 6},
                 Bytes().words({3, 10, 20}).zeros(24).words({4, 5}).zeros(32).words({0, 6}));
}

TEST(Records, WorldBossAndContests) {
    expectRecord(SWorldBossInfo{.kind = 2, .fullHp = 900, .hp = 400, .name = "Ogre"},
                 Bytes().words({2, 0, 900, 400}).wide("Ogre"));
    // The list travels by column: the count, then the names at a fixed width of 32, then the
    // scores. Ann's 70 therefore comes after Bo's name, and an entry is put together from two
    // places.
    expectRecord(SWorldBossRank{.myRank = 9, .entries = {{"Ann", 70}, {"Bo", 60}}},
                 Bytes().words({9, 2}).wide("Ann", 32).wide("Bo", 32).words({70, 60, 0}));
    expectRecord(ArenaBattleLog{.name = "Bo", .id = 5, .side = 1, .outcome = 0, .rank = 8},
                 Bytes().wide("Bo").words({5, 1, 0, 8}));
    expectRecord(
        SCrossBattleLog{
            .type = SCrossBattleLog::Type::HallOfFame, .serverId = 2, .stage = 17, .result = 1, .name = "Bo"},
        Bytes().words({3, 2, 17, 1}).wide("Bo"));
    // The odds are floats between integer words, and both travel before the side and the amount of
    // the bet.
    expectRecord(SCrossGuessInfo{.championLevel = 40,
                                 .betSide = BetSide::ChampionLoses,
                                 .betAmount = 5,
                                 .winOdds = 1.5f,
                                 .loseOdds = 3,
                                 .name = "Bo"},
                 Bytes().words({40}).floats({1.5f, 3}).words({1, 5}).wide("Bo"));
    expectRecord(SCrossHofInfo{.occupation = 2, .sex = 1, .serverId = 3, .level = 40, .keepCount = 5, .name = "Bo"},
                 Bytes().words({2, 1, 3, 40, 5, 0, 0}).wide("Bo"));
}

TEST(Records, ABroadcastsStyleTravelsAsText) {
    // Both texts and the value come first. The small numbers follow as halves, with a 0 filling
    // the fourth.
    expectRecord(
        SAfficheNode{.repeatCount = 2, .firstText = "Ann", .secondText = "Axe", .type = 3, .subType = 4, .value = 9},
        Bytes().wide("Ann").wide("Axe").words({9}).halves({2, 3, 4, 0}));
}

TEST(Records, ABroadcastKeeps95BytesOfWholeCharacters) {
    Bytes bytes;
    // Fills all 48 units of the first text, leaving no terminator, so the reader must stop at the
    // field's width to find the second text.
    for (int unit = 0; unit < 48; ++unit)
        bytes.halves({0x4E2D});
    bytes.wide("second");

    SAfficheNode broadcast;
    Codec::reading(bytes.body())(broadcast);
    // This character takes three bytes in UTF-8. 31 of them make 93 bytes, and a 32nd would make
    // 96, past the limit of 95, so it is dropped whole rather than cut in the middle.
    EXPECT_EQ(broadcast.firstText.size(), 93u);
    EXPECT_EQ(broadcast.secondText, "second");
}

} // namespace
} // namespace protocol
