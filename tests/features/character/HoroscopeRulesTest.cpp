/*
 * Checks what swallowing a horoscope yields and which level the dialog promises for a given gain.
 * Both tests build their horoscopes through the helper, which looks them up by id and then gives
 * them a snapshot with the experience gathered so far.
 */
#include "features/character/HoroscopeRules.h"

#include "data/SmallGame.h"
#include "data/adapters/HoroscopeAdapter.h"

namespace game {
namespace {

using HoroscopeRulesTest = SmallGame;

Ptr<HoroscopeAdapter> horoscope(int id, uint32_t experience = 0) {
    auto adapter = HoroscopeAdapterFactory::createHoroscopeAdapterById(id);
    adapter->setSnapshot({.itemId = id, .experience = experience});
    return adapter;
}

// A first-level star of quality 1 needs 120 to reach level 2 and 240 more for level 3. The count takes the 120 twice.
TEST_F(HoroscopeRulesTest, TheSwallowDialogPromisesALevelOnlyPastTheThresholdAndNeverBeyondTheLast) {
    struct Case {
        uint32_t experience;
        int64_t gain;
        std::optional<int> level;
    };
    // Reaching a threshold is not enough: 20 + 100 is exactly 120 and promises nothing, while 121
    // gives level 2. Level 3 must pass 120 + 120 + 240 = 480, so 300 stays at 2 and 500 reaches 3.
    // A huge gain stops at 10.
    const Case cases[] = {
        {0, 100, std::nullopt}, {20, 100, std::nullopt}, {0, 121, 2}, {0, 300, 2}, {0, 500, 3},
        {100, 400, 3},          {0, 10'000'000, 10},
    };
    for (const auto& [experience, gain, level] : cases)
        EXPECT_EQ(HoroscopeRules::swallowLevel(*horoscope(kStar, experience), gain), level)
            << experience << " + " << gain;
}

TEST_F(HoroscopeRulesTest, StardustGivesThreeHundredAndAHoroscopeWhatItHasGatheredAndItsQualitysShare) {
    EXPECT_EQ(HoroscopeRules::swallowGain(*horoscope(SHoroscopeData::kExperienceId)), 300);
    EXPECT_EQ(HoroscopeRules::swallowGain(*horoscope(kStar, 10)), 40);
    // The experience field is 0 here, yet the 120 needed to reach level 2 still counts, on top of
    // the quality's share of 30.
    EXPECT_EQ(HoroscopeRules::swallowGain(*horoscope(kRisenStar)), 30 + 120);
}

} // namespace
} // namespace game
