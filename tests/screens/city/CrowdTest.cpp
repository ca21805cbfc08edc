/*
 * Puts three owners with pets into a crowd and checks that each pet stands one figure width to the
 * left of its owner, but no nearer than one width to either edge of the map.
 */
#include "screens/city/map/Crowd.h"

#include "app/files/SheetHandle.h"
#include "screens/ScreenFixture.h"

namespace game {
namespace {

struct CityCrowd : ScreenFixture {
    static constexpr float kMapWidth = 1920;
    static constexpr int kPet = 4;
    /// Others than the player's own.
    static constexpr int kFirstId = 7000;
    SheetHandle mainSheet{"texture/package/main.plist"};
};

TEST_F(CityCrowd, APetStandsBehindItsOwnerYetOnTheMap) {
    // One owner near the left edge, one in the middle and one 300 beyond the right edge, so both
    // limits and the plain case are met.
    const float ownerXs[] = {10, 500, kMapWidth + 300};
    for (size_t i = 0; i < std::size(ownerXs); ++i)
        state.persons[int(kFirstId + i)] = {
            .occupation = 0, .dbId = int(kFirstId + i), .x = ownerXs[i], .nickname = "Bea", .followPetLibId = kPet};
    const auto layer = make<Node>();
    Crowd crowd(*layer, kMapWidth);
    crowd.ReloadAllPlayer();

    for (size_t i = 0; i < std::size(ownerXs); ++i) {
        SCOPED_TRACE(ownerXs[i]);
        const Player* owner = crowd.GetPlayer(int(kFirstId + i));
        const PetFollow* pet = crowd.GetPetFollow(int(kFirstId + i));
        ASSERT_TRUE(owner && pet);
        const auto width = static_cast<float>(owner->figureWidth());
        // With a width above 10 the pet of the first owner would land left of 0, so the left limit
        // really is at work.
        ASSERT_GT(width, 10);
        const float expected[] = {width, 500 - width, kMapWidth - width};
        EXPECT_EQ(pet->position().x, expected[i]);
    }
}

} // namespace
} // namespace game
