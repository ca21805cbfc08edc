/*
 * Checks the decisions of the workshop without its screens: whether a piece may be strengthened,
 * how the options of an upgrade are packed into one number, and which shortfall the player is told
 * about when there are several.
 */
#include "features/workshop/StrengthenUpgradeRules.h"

#include "data/adapters/PropsEquipAdapter.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using StrengthenRules::Answer;

struct StrengthenCase {
    const char* what;
    int level;
    std::optional<uint32_t> playerLevel;
    uint32_t money;
    // Signed, with -1 for a piece that has no price. Compared as unsigned it would equal
    // UINT32_MAX, which is why that case gives the player exactly that much money.
    int cost;
    Answer answer;
};

TEST(StrengthenRules, APieceStopsAtItsOwnersPlayerLevelAndNeedsTheWholeCost) {
    // The limit is the player's own level: at 30, a piece of level 29 may still rise and one of
    // level 30 may not. Level is judged before money, and without a player nothing can be
    // strengthened.
    const StrengthenCase cases[] = {
        {"money to spare", 10, 30, 5000, 1438, Answer::Strengthen},
        {"the money exactly", 10, 30, 1438, 1438, Answer::Strengthen},
        {"one silver short", 10, 30, 1437, 1438, Answer::NotEnoughMoney},
        {"the level below the player's", 29, 30, 5000, 1438, Answer::Strengthen},
        {"at the player's level, with money enough", 30, 30, 5000, 1438, Answer::LevelLimit},
        {"above it", 31, 30, 5000, 1438, Answer::LevelLimit},
        {"the limit before the money", 30, 30, 0, 1438, Answer::LevelLimit},
        {"no player", 0, std::nullopt, 5000, 1438, Answer::LevelLimit},
        {"no price for the piece", 10, 30, UINT32_MAX, -1, Answer::NotEnoughMoney},
    };
    for (const StrengthenCase& c : cases)
        EXPECT_EQ(StrengthenRules::answerStrengthen(c.level, c.playerLevel, c.money, c.cost), c.answer) << c.what;
}

TEST(UpgradeRules, TheFlagsCarryTheGoldOptionInBitZeroAndTheKeptLevelsGoldAboveBitEight) {
    EXPECT_EQ(UpgradeRules::upgradeFlags(false, false, 50), 0);
    EXPECT_EQ(UpgradeRules::upgradeFlags(true, false, 50), 1);
    EXPECT_EQ(UpgradeRules::upgradeFlags(false, true, 50), 50 * 256);
    // 300 does not fit in eight bits, yet it survives whole above them: 300 * 256 + 1 is 76801.
    // With the second option off, the gold is left out altogether.
    EXPECT_EQ(UpgradeRules::upgradeFlags(true, true, 300), 300 * 256 + 1);
    EXPECT_EQ(UpgradeRules::upgradeFlags(false, true, -1), 0) << "a quality without a price keeps nothing";
}

TEST(UpgradeRules, TheHintNamesTheLevelThenTheMaterialThenTheMoney) {
    using namespace UpgradeLack;
    // Unwrapping an empty hint throws, so this is only for lacks that do have one.
    const auto keyOf = [](int lack) { return UpgradeRules::hintFor(lack).value().key; };
    EXPECT_FALSE(UpgradeRules::hintFor(kNothing));
    // All three shortfalls at once give the level's hint. Take the level away and the material
    // comes next, with money last.
    EXPECT_EQ(keyOf(kMoney | kLevel | kSomeMaterial | material(1)), "Cmn_LevelLimit"_key);
    EXPECT_EQ(keyOf(kCannotUpgrade), "Cmn_LevelLimit"_key);
    EXPECT_EQ(keyOf(kMoney | kSomeMaterial | material(0)), "Cmn_NotEnough_Material"_key);
    EXPECT_EQ(keyOf(kMoney), "Cmn_NotEnough_Money"_key);
    EXPECT_FALSE(UpgradeRules::hintFor(material(2))) << "no bit that names a shortfall";
}

} // namespace
} // namespace game
