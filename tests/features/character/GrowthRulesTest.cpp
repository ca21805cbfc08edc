/*
 * Tests the rules behind training and medicine: which options are open, why a request is refused,
 * which buttons show and what a refine costs. The answer functions return the first reason that
 * applies, so many rows give several reasons at once to fix their order. Only the gold count reads
 * shared state, the bag and the warehouse; the other rules work on their arguments or on a local
 * object.
 */
#include "features/character/GrowthRules.h"

#include "data/DataTools.h"
#include "data/items/ItemBags.h"
#include "features/character/CharacterMedicData.h"
#include "features/character/CharacterTrainData.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;
using namespace TrainRules;
using namespace MedicineRules;

TEST(Training, EachGoldTypeOpensAtItsVipLevelAndNoneOnceTheVipHasRunOut) {
    struct Case {
        int vipLevel;
        bool outOfTime;
        std::array<bool, kTypes> available;
    };
    // Level 13 is above the known levels and falls back to type 0 alone. A VIP that has run out
    // closes even type 0.
    for (const auto& [vipLevel, outOfTime, available] : {
             Case{0, false, {true, false, false, false, false}},
             Case{3, false, {true, true, false, false, false}},
             Case{4, false, {true, true, true, false, false}},
             Case{6, false, {true, true, true, true, false}},
             Case{9, false, {true, true, true, true, true}},
             Case{12, false, {true, true, true, true, true}},
             Case{13, false, {true, false, false, false, false}},
             Case{9, true, {false, false, false, false, false}},
         })
        for (int type = 0; type < kTypes; ++type)
            EXPECT_EQ(isTrianTypeAvailable(type, vipLevel, outOfTime), available[type]) << vipLevel << " " << type;
    std::vector<int> tipLevels;
    // Starts one below the first type and ends one past the last; both must give 0 instead of
    // reading outside the table.
    for (int type = -1; type <= kTypes; ++type)
        tipLevels.push_back(getSpecifiedTrainTypeVipLevel(type));
    EXPECT_THAT(tipLevels, ElementsAre(0, 0, 1, 4, 6, 9, 0));
}

TEST(Training, TheCapComesFirstThenThePurseThenTheQuestionOfForce) {
    struct Case {
        int type, capped;
        uint32_t money, gold;
        TrainAnswer answer;
    };
    for (const auto& [type, capped, money, gold, answer] : {
             // All three attributes at their cap wins over an empty purse.
             Case{4, 3, 0, 0, TrainAnswer::AllAtCap},
             Case{0, 0, 19'999, 5000, TrainAnswer::NoMoney},
             Case{0, 0, 20'000, 0, TrainAnswer::Send},
             Case{4, 0, 2'000'000, 99, TrainAnswer::NoGold},
             Case{4, 0, 0, 100, TrainAnswer::Send},
             Case{1, 1, 0, 2, TrainAnswer::AskToForce},
             Case{1, 2, 0, 1, TrainAnswer::NoGold},
             Case{2, 2, 0, 10, TrainAnswer::AskToForce},
         })
        EXPECT_EQ(answerTrain(type, capped, money, gold), answer) << type << " " << capped;
    EXPECT_EQ(CharacterTrainData::GetMaxTrainValue(20), 130u);
}

TEST(Training, ARollThatLowersAnAttributeMayBeCancelledAndIsAskedAboutUntilTheBoxIsTicked) {
    struct Case {
        TrainValues roll;
        Buttons buttons;
        bool asks;
    };
    for (const auto& [roll, buttons, asks] : {
             Case{{0, 0, 0}, {.train = true}, false},
             Case{{3, 0, 1}, {.save = true, .trainFirst = true}, false},
             Case{{-1, 0, 3}, {.save = true, .cancel = true}, true},
         }) {
        CharacterTrainData record;
        record.SetCurrentTrainValue(roll);
        const Buttons shown = buttonsFor(record);
        EXPECT_EQ(std::tie(shown.save, shown.train, shown.cancel, shown.trainFirst),
                  std::tie(buttons.save, buttons.train, buttons.cancel, buttons.trainFirst))
            << roll[0];
        EXPECT_EQ(asksBeforeSaving(record, true), asks);
        // The flag says whether the player still wants to be asked; false silences the question
        // for any roll.
        EXPECT_FALSE(asksBeforeSaving(record, false));
    }
}

TEST(Training, ARequestHoldsTheButtonsUntilItsReplyOrFiveSeconds) {
    RequestLock lock;
    lock.sent();
    lock.tick(0.2f);
    lock.tick(0.2f);
    EXPECT_FALSE(lock.isFree());
    lock.answered();
    lock.tick(0.2f);
    EXPECT_TRUE(lock.isFree()) << "a reply frees them on the next tick";

    lock.sent();
    int ticks = 0;
    // 0.25 is exact in binary, so the sum of the ticks has no rounding that could shift the count.
    // The limit of 100 ends the test if the lock never opens.
    for (; !lock.isFree() && ticks < 100; ++ticks)
        lock.tick(0.25f);
    EXPECT_EQ(ticks, 1 + 20 + 2) << "the first tick starts the wait of 5 s";
}

TEST(Medicine, EachLevelHasADotForEachPillOnItsRing) {
    EXPECT_THAT(pillDotAngles(0, 1), ElementsAre(0, 180));
    // Three dots sit at 180, 270 and 360. The larger rings divide the circle evenly: 360 / 5 = 72
    // and 360 / 8 = 45.
    EXPECT_THAT(pillDotAngles(0, 2), ElementsAre(180, 270, 360)) << "a quarter turn apart, not a third";
    // Angles run on past 360 instead of wrapping, so the last is 90 + 4 x 72 = 378.
    EXPECT_THAT(pillDotAngles(1, 4), ElementsAre(90, 162, 234, 306, 378));
    EXPECT_THAT(pillDotAngles(2, 7), ElementsAre(0, 45, 90, 135, 180, 225, 270, 315));
    EXPECT_THAT(pillDotAngles(3, 1), ElementsAre(0)) << "at least one";
}

TEST(Medicine, ARefineWithoutARecipeIsRefusedSilentlyBeforeAnyOtherReason) {
    using namespace RefineLack;
    struct Case {
        int check;
        RefineAnswer answer;
    };
    for (const auto& [check, answer] : {
             // The check is a set of flags, and -1 has all bits set. It must be recognised before
             // any flag is tested, or it would read as Maxed.
             Case{-1, RefineAnswer::NoRecipe},
             Case{kLevelFull | kCharacterLevel | kAnyMaterial | material(0), RefineAnswer::Maxed},
             Case{kCharacterLevel | kAnyMaterial | material(2), RefineAnswer::LevelTooLow},
             Case{kAnyMaterial | material(1), RefineAnswer::MaterialShort},
             Case{0, RefineAnswer::Send},
         })
        EXPECT_EQ(answerRefine(check), answer) << check;
}

TEST(Medicine, GoldStandsInForWhatTheBagAndTheWarehouseTogetherLack) {
    constexpr int kHerb = 7100, kRoot = 7101, kBark = 7102;
    const SComposeItemData recipe{.materialIds = {kHerb, 0, kRoot, kBark}, .materialCounts = {5, 9, 2, 1}};
    PropsBag& bag = PropsBag::sharedPropsBag();
    Warehouse& warehouse = Warehouse::sharedWarehouse();
    // Of 5 herbs the bag has 2 and the warehouse 1, so 2 are lacking, and of 2 roots 1 is lacking.
    // The 3 spare pieces of bark do not offset either.
    bag.updatePropsDataByIndex(0, kHerb, 2);
    warehouse.updateDataItemByIndex(0, {kHerb, 1});
    bag.updatePropsDataByIndex(1, kRoot, 1);
    bag.updatePropsDataByIndex(2, kBark, 4);
    EXPECT_EQ(countCostGold(&recipe), (2 + 1) * kGoldPerMissingMaterial) << "an unused slot costs nothing";
    warehouse.updateDataItemByIndex(1, {kRoot, 1});
    EXPECT_EQ(countCostGold(&recipe), 2 * kGoldPerMissingMaterial);
    // No recipe gives -1, which stays distinct from the 0 of a recipe that lacks nothing.
    EXPECT_EQ(countCostGold(nullptr), -1);
}

} // namespace
} // namespace game
