/*
 * Checks how a prize is sorted into one of the egg's kinds, how the decoys shown beside it are
 * drawn, and what a round of the peach game costs. The fixture builds small design tables in which
 * each drop table holds one or two items, so the expected prize follows without knowing the draws.
 * Random choices go through a function that the tests seed, which makes each failure repeatable.
 */
#include "data/rules/EggPrizes.h"

#include "data/rules/PeachRules.h"

#include <gmock/gmock.h>

#include <random>

namespace game {
namespace {

using namespace EggPrizes;
using testing::Contains;
using testing::Not;

// The suffixes of the rubies are their qualities, which the fixture enters into the item table;
// the two stand in different drop tables.
constexpr int kRubyQ3 = 550, kRubyQ4 = 560, kMeltstone = 530, kOre = 100, kRareOre = 101, kPebble = 102;
constexpr int kKirin = 160, kRoc = 152;
// The kind that categoryOf gives for the meltstone. It must change together with that row of the
// table in EachPrizeHasItsKind.
constexpr int kMelting = 10;

class EggPrizesTest : public testing::Test {
protected:
    EggPrizesTest() {
        const auto material = [&](int id, int quality = 0) {
            tables.items.add({.id = id, .kind = ItemKind::Material, .quality = quality});
        };
        material(kRubyQ3, 3);
        material(kRubyQ4, 4);
        material(kMeltstone);
        material(kOre);
        material(kRareOre);
        material(kPebble);
        tables.items.add({.id = kElixir, .kind = ItemKind::Medicine});
        const auto drop = [&](int id, std::initializer_list<int> items) {
            SDropItemData table{.id = id};
            // The item list has a fixed length, so unused places must hold kNoId or they would
            // read as items with id 0. The copy does not check the length: a longer initializer
            // list would write past the end.
            table.itemIds.fill(kNoId);
            std::ranges::copy(items, table.itemIds.begin());
            tables.drops.add(table);
        };
        drop(154, {kRubyQ3});
        drop(155, {kRubyQ4});
        drop(156, {kOre, kPebble});
        drop(157, {kRareOre});
        drop(158, {kMeltstone});
        tables.actors.add({.id = kKirin, .quality = 7});
        tables.actors.add({.id = kRoc, .quality = 6});
    }

    // Returns numbers from 0 to n - 1; n must be above 0. The generator is held by a shared
    // pointer so that copies of the function continue one sequence instead of each repeating it
    // from the start.
    Pick seeded(uint32_t seed) {
        return [random = std::make_shared<std::mt19937>(seed)](int n) {
            return static_cast<int>((*random)() % static_cast<uint32_t>(n));
        };
    }

    DesignTables tables;
};

// For money the amount decides, whether it comes as currency or as an item, and an amount such as
// 7 belongs to no kind. Other items are sorted by the tables, so the unknown id 999 has no kind
// either.
TEST_F(EggPrizesTest, EachPrizeHasItsKind) {
    const std::pair<Prize, std::optional<int>> cases[] = {
        {{PrizeType::Currency, kMoney, 100000}, 0},  {{PrizeType::Item, kMoney, 500000}, 1},
        {{PrizeType::Currency, kMoney, 1000000}, 2}, {{PrizeType::Currency, kMoney, 7}, std::nullopt},
        {{PrizeType::Currency, kGold, 60}, 3},       {{PrizeType::Pet, kKirin, 1}, 4},
        {{PrizeType::Item, kElixir, 1}, 5},          {{PrizeType::Item, kRubyQ3, 1}, 6},
        {{PrizeType::Item, kRubyQ4, 1}, 7},          {{PrizeType::Item, kPebble, 10}, 8},
        {{PrizeType::Item, kRareOre, 10}, 9},        {{PrizeType::Item, kMeltstone, 20}, 10},
        {{PrizeType::Item, 999, 1}, std::nullopt},
    };
    for (const auto& [prize, kind] : cases)
        EXPECT_EQ(categoryOf(prize, tables), kind) << prize.id << " x" << prize.count;
}

TEST_F(EggPrizesTest, TheDecoysAreFourOtherKindsAndTheMeltingGemsOnlyComeFirst) {
    for (uint32_t seed = 0; seed < 300; ++seed) {
        // The remainder walks through every kind as the prize shown, many times over in 300 seeds.
        const auto shown = static_cast<int>(seed % kCategories);
        const auto decoys = drawDecoys(shown, seeded(seed));
        EXPECT_THAT(decoys, Not(Contains(shown)));
        std::array sorted = decoys;
        std::ranges::sort(sorted);
        // Duplicates are neighbours once sorted, so finding no equal pair proves that all four
        // differ.
        EXPECT_EQ(std::ranges::adjacent_find(sorted), sorted.end()) << seed;
        // The melting kind may take the first two places but never the last two.
        EXPECT_NE(decoys[2], kMelting);
        EXPECT_NE(decoys[3], kMelting);
        EXPECT_THAT(decoys, Not(Contains(kNoId)));
    }
}

TEST_F(EggPrizesTest, ADecoyIsNeverTheServersOwnPetOrItem) {
    for (uint32_t seed = 0; seed < 50; ++seed) {
        // With the server's own prize excluded, one candidate is left in each table, so every seed
        // must give the same answer.
        EXPECT_EQ(prizeOf(4, tables, kKirin, seeded(seed)), (Prize{PrizeType::Pet, kRoc, 1}));
        EXPECT_EQ(prizeOf(8, tables, kOre, seeded(seed)), (Prize{PrizeType::Item, kPebble, 10}));
    }
    EXPECT_EQ(prizeOf(6, tables, kRubyQ3, seeded(1)).id, kNoId) << "nothing else in its table";
    // A currency prize is fixed by its kind and needs neither a table nor an exclusion.
    EXPECT_EQ(prizeOf(0, tables, kNoId, seeded(1)), (Prize{PrizeType::Currency, kMoney, 100000}));
}

// From the fourth game on the price is 10 for each game beyond the third, counting the coming one:
// after 4 games it is 20, after 11 it is 90, and from 12 on it stays at 100.
TEST(PeachRules, ThreeGamesAreFreeAndThenTheyCostTenMoreEachUpToAHundred) {
    for (const auto& [played, price] :
         {std::pair{0, 0u}, {2, 0u}, {3, 10u}, {4, 20u}, {11, 90u}, {12, 100u}, {20, 100u}})
        EXPECT_EQ(PeachRules::gamePrice(played), price) << played;
}

} // namespace
} // namespace game
