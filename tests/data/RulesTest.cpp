/*
 * Pins the game's number rules (experience, prices, rewards, strengthening, gems and charms) to
 * known results. Most tests hand a rule and a map from argument to result to expectValues, picking
 * arguments on both sides of a step and just outside the valid range. What a rule returns out of
 * range differs from one to the next: 0, -1, or the value of some valid argument. The rules are
 * called as plain functions, so the tests need no fixture and no order.
 */
#include "data/rules/CharmRules.h"
#include "data/rules/DailyRewardRules.h"
#include "data/rules/EquipRules.h"
#include "data/rules/PlayerRules.h"
#include "data/rules/QualityColors.h"
#include "data/rules/StarChallengeRules.h"
#include "data/rules/WorkshopTables.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using enum EquipType;

// The rule is anything callable with one int, so a lambda can fix the other arguments. Results are
// compared in 64 bits: an unsigned 32-bit 4294967295 would not pass for an expected -1.
void expectValues(auto rule, const std::map<int, int64_t>& expected) {
    for (const auto& [argument, value] : expected)
        EXPECT_EQ(rule(argument), value) << "for " << argument;
}

TEST(PlayerRules, ExperienceGrowsByBandsAndItsProgressSurvivesHighLevels) {
    using namespace PlayerRules;
    expectValues(experienceNeeded, {{-1, 0}, {0, 0}, {1, 50}, {2, 250}, {40, 1147000}, {199, 448142375}, {200, 0}});
    // Level 0 needs no experience, so the progress must come out as 0 without dividing by that
    // need.
    EXPECT_EQ(getCharacterExpProgress(0, 10), 0);
    // Half of the 50 that level 1 needs. 0.5 is exact in binary, which is why plain equality will
    // do.
    EXPECT_EQ(getCharacterExpProgress(1, 25), 0.5f);
    EXPECT_EQ(getCharacterExpProgress(40, 573500), 0.5f);
}

TEST(PlayerRules, PricesStepAtTheirBoundaries) {
    using namespace PlayerRules;
    expectValues(vimPriceInGold, {{0, 20}, {1, 40}, {5, 40}, {6, 80}, {20, 80}, {21, 200}, {45, 200}, {46, -1}});
    // The price is 2 * (n + 1), so 13 gives 28, until it stops at 30; a negative count pays the
    // full 30 as well.
    expectValues(worshipPriceInGold, {{0, 2}, {13, 28}, {14, 30}, {20, 30}, {-1, 30}});
    expectValues(moneyTreeSkipPriceInGold, {{0, 1}, {359, 1}, {719, 1}, {720, 2}});
    // Opening a range sums a price that rises by one per cell from 21: up to 23 it is 1 + 2 + 3 =
    // 6, and up to 47 it is 27 * 28 / 2 = 378. A last cell just before the first makes an empty
    // range, which costs 0.
    expectValues([](int last) { return bagUnlockPriceInGold(21, last); },
                 {{-1, -1}, {20, 0}, {21, 1}, {23, 6}, {47, 378}, {48, -1}});
    // The highest count, 46, matches the price table above, which has prices for 0 to 45 and none
    // for 46.
    expectValues(getVimBuyCount, {{0, 1}, {3, 1}, {4, 6}, {7, 21}, {8, 46}, {12, 46}, {13, 1}});
    expectValues(getMoneyTreeNormalCount, {{-1, 50}, {1, 3}, {10, 30}, {11, 50}});
}

TEST(DailyRewardRules, VitalityTiersStepAtTheirBoundariesAndTheBarFollowsTheVipLevel) {
    using namespace DailyRewardRules;
    expectValues(tierPoints, {{0, 50}, {19, 1000}, {20, 0}, {-1, 0}});
    // Tiers rise by 50000 up to 400000 at tier 7, then by 100000 from tier 8: 500000 + 11 * 100000
    // = 1600000 at tier 19.
    expectValues(tierMoney, {{0, 50000}, {7, 400000}, {8, 500000}, {19, 1600000}, {20, 0}});
    expectValues(tierItem, {{6, 530}, {7, 531}, {10, 531}, {11, 532}, {15, 532}, {16, 533}, {19, 533}, {20, -1}});
    expectValues(tierVipLevel, {{2, 0}, {3, 1}, {4, 1}, {5, 2}, {14, 7}, {15, 8}, {19, 12}, {20, 0}});
    // Levels outside the table get the maximum of level 0, not 0.
    expectValues(vitalityMaximum, {{-1, 150}, {0, 150}, {1, 250}, {6, 700}, {12, 1000}, {13, 150}});
}

TEST(StarChallengeRules, AResetIsFreeWhileEntriesRemainAndThenCostsFiftyGoldMoreEachTime) {
    using namespace StarChallengeRules;
    const int vip9 = dailyEntries(9);
    EXPECT_EQ(vip9, 4);
    // With four entries the fifth is the first to cost: 4 used gives 50 * (4 - 4 + 1) = 50, and 6
    // used gives 150.
    expectValues([&](int used) { return resetGold(used, vip9); }, {{0, 0}, {3, 0}, {4, 50}, {5, 100}, {6, 150}});
    EXPECT_EQ(resetGold(1, dailyEntries(0)), 50u) << "a VIP whose time ran out has the one entry";
    // The result stays between 0 and the day's entries. INT32_MIN is there because 4 - INT32_MIN
    // overflows a signed int, so a negative count has to be caught before subtracting.
    expectValues([&](int used) { return freeEntriesLeft(used, vip9); },
                 {{0, 4}, {3, 1}, {4, 0}, {9, 0}, {-1, 4}, {INT32_MIN, 4}});
}

TEST(StarChallengeRules, AHarderLineUpPaysMoreAndAHigherFloorMoreStill) {
    using namespace StarChallengeRules;
    using enum Difficulty;
    EXPECT_EQ(floorExperience(10, Hard), 4500);
    EXPECT_EQ(floorExperience(10, Middle), 3600);
    EXPECT_EQ(floorExperience(10, Easy), 2700);
    EXPECT_EQ(floorExperience(1, Easy), 2403) << "truncated";
    EXPECT_EQ(floorExperience(UINT32_MAX, Easy), INT32_MAX) << "held at the most, for a floor that no tower has";
    EXPECT_EQ(floorMoney(Easy) + floorMoney(Middle) + floorMoney(Hard), 9000);
}

TEST(EquipRules, StrengtheningCostsFollowTheLevelBands) {
    using namespace EquipRules;
    // The cost falls from 1014 at level 15 to 996 at level 16, so it must not be assumed to rise
    // with each level across a band's edge.
    expectValues([](int level) { return compute_strengthen_need_money(level, 1, Weapon); },
                 {{0, 75}, {1, 75}, {15, 1014}, {16, 996}, {41, 46974}, {61, 234498}, {81, 767712}, {201, -1}});
    EXPECT_EQ(compute_strengthen_need_money(0, 4, Weapon), 187);
    EXPECT_EQ(compute_strengthen_need_money(0, 11, Weapon), 0);
    EXPECT_EQ(compute_strengthen_need_money(0, 1, EquipType{5}), -1);
    // The level is the one reached, so the sum covers the steps from 0, 1 and 2.
    EXPECT_EQ(strengthenTotalMoney(3, 1, Weapon), 75 + 75 + 79);
    EXPECT_EQ(strengthenTotalMoney(200, 10, Treasure), -1);
}

// For level 4 the 316 spent buys 90 + 91 + 95 = 276, three levels, and two are kept. For level 1
// the 75 buys none, and the result is held at 0, since -1 means that there is nothing to carry
// over.
TEST(EquipRules, AnUpgradeKeepsOneLevelLessThanTheMoneyBuys) {
    // Quality 1 has cost 75, 150, 229 and 316 by then; quality 2 costs 90, 91, 95 and 104.
    expectValues([](int level) { return EquipRules::strengthenLevelAfterUpgrade(level, 1, Weapon, Weapon); },
                 {{0, -1}, {1, 0}, {2, 0}, {3, 1}, {4, 2}});
    EXPECT_EQ(EquipRules::strengthenLevelAfterUpgrade(4, 10, Weapon, Weapon), -1);
    EXPECT_EQ(EquipRules::strengthenLevelAfterUpgrade(4, 1, Weapon, None), -1);
}

TEST(EquipRules, PropertiesGrowOnlyOnTheirOwnPieces) {
    using EquipRules::propertyValue;
    const SBufferData attack{27, false, {8.9f}};
    // The base 8.9 is cut to 8 before the growth is added: 8 + 12 at level 1 and 8 + 120 at level
    // 10.
    expectValues([&](int level) { return propertyValue(attack, 0, level, 1, Weapon); },
                 {{0, 8}, {1, 20}, {10, 128}, {25, 388}, {199, 9920}, {200, 10008}, {213, 10284}});
    EXPECT_EQ(propertyValue(attack, 0, 10, 3, Weapon), 8 + 180);
    // A hat does not grow this property, so only the base is left.
    EXPECT_EQ(propertyValue(attack, 0, 10, 1, Hat), 8);
    EXPECT_EQ(propertyValue({0, false, {100}}, 0, 10, 1, Amulet), 100 + 675);
    EXPECT_EQ(propertyValue({27, true, {100}}, 0, 0, 1, Weapon), 0);
}

TEST(EquipRules, PurificationColoursAValueByItsGrade) {
    using namespace QualityColors;
    // The value is 90 + 442 = 532, inside the range of 430 to 668 that is expected back.
    const auto range = EquipRules::purificationRange(3, 13, 90 + 34 * 13);
    ASSERT_TRUE(range);
    EXPECT_EQ(std::tuple(range->low, range->high, range->color), std::tuple(430, 668, kRare));
    EXPECT_FALSE(EquipRules::purificationRange(0, 1, 0) || EquipRules::purificationRange(1, 14, 0));

    // The same colour needs a different grade at each quality, and a grade or quality beyond the
    // table falls back to white.
    const std::tuple<int, int, Color> grades[] = {{1, 1, kWhite}, {1, 2, kCommon}, {1, 5, kEpic},   {1, 6, kWhite},
                                                  {2, 8, kFine},  {4, 10, kFine},  {10, 56, kRare}, {11, 0, kWhite}};
    for (const auto& [quality, grade, color] : grades)
        EXPECT_EQ(EquipRules::get_purification_add_property_color(quality, grade), color) << quality << ' ' << grade;
}

TEST(EquipRules, GemChainsEndAtTheirFinestStone) {
    // 549 and 550 are neighbours by id but belong to different chains, so 549 must not lead on to
    // 550.
    expectValues(EquipRules::composedMosaicGem, {{545, -1}, {546, 547}, {549, -1}, {550, 551}, {596, 597}, {597, -1}});
    // This chain does not follow the ids to its end: 533 leads back to 529, the finest.
    expectValues(EquipRules::composedMeltingGem, {{529, -1}, {530, 531}, {533, 529}, {534, -1}});
}

TEST(WorkshopTables, HolesOpenOnlyAtTheirLevelsAndCostMoreEachTime) {
    using namespace WorkshopTables;
    expectValues(openableHoles, {{1, 0}, {19, 0}, {20, 2}, {30, 0}, {40, 3}, {60, 3}, {70, 0}, {80, 4}, {90, 4}});
    expectValues(holePrice, {{0, 0}, {1, 50}, {2, 80}, {3, 120}, {4, 0}});
}

TEST(WorkshopTables, GoldStandsInForAPlanAtTwentyTimesTheRest) {
    using namespace WorkshopTables;
    // The second entry is the plan, at 40 gold against 2 for the others: 2 * 2 + 3 * 40 = 124.
    EXPECT_EQ(goldForMissingMaterials({2, 3, 0, 0}), 124);
    EXPECT_EQ(goldForMissingMaterials({0, 0, 1, 4}), 10);
    // A melting stone by what it makes, a mosaic gem by its own quality.
    EXPECT_EQ(sureComposeGold(529, 4), 20);
    EXPECT_EQ(sureComposeGold(533, 3), 10);
    EXPECT_EQ(sureComposeGold(548, 2), 100);
    EXPECT_EQ(sureComposeGold(549, 3), 200);
}

TEST(CharmRules, ExperienceDoublesWithQualityAndLevel) {
    using namespace CharmRules;
    expectValues([](int level) { return horoscopeExperience(1, level); }, {{1, 0}, {2, 120}, {3, 240}, {11, 0}});
    // Level 10 of quality 1 is 120 doubled eight times, 30720; three more doublings for quality 4
    // give 245760.
    expectValues([](int quality) { return horoscopeExperience(quality, 10); }, {{0, 0}, {4, 245760}, {5, 0}});
    EXPECT_EQ(talismanExperience(4, 10), 24576);
    expectValues([](int quality) { return refiningExperience(quality, 3, 50); }, {{1, 440}, {5, 530}, {6, -1}});
}

} // namespace
} // namespace game
