/*
 * Checks where the formation screen's guide hand is drawn for a new player with one pet not yet
 * placed.
 */
#include "app/files/SheetHandle.h"
#include "features/battle/Formation.h"
#include "features/city/missions/MissionController.h"
#include "screens/ScreenFixture.h"
#include "screens/battle/formation/Embattle.h"

namespace game {
namespace {

struct FormationGuide : ScreenFixture {
    SheetHandle mainSheet{"texture/package/main.plist"}, windowSheet{"base/texture/base_splice_bg.plist"};
};

TEST_F(FormationGuide, TheMovingHandHangsFromItsTopLeftCornerAtTheFirstListedPet) {
    constexpr int kPetDbId = 700;
    state.addCharacter(0, kPetDbId);
    // The pet is left out of the line-up, so it appears in the list.
    state.lineup = {kPlayerId, kOpenSeat};
    missionController().featureGuides.formation = true;
    missionController().newPlayerStage = NewPlayerStage::Underway;

    const auto screen = make<Embattle>();
    const Node* hand = pictureShowing(*screen, "main_guide_hand.png");
    ASSERT_TRUE(hand);
    const Rect box = hand->boundingBox();
    // Positions from kSeats on belong to the list, which makes this its first entry.
    const Vec2 listed = Embattle::positionOf(Formation::kSeats);
    EXPECT_EQ(box.x, listed.x);
    EXPECT_EQ(box.top(), listed.y);
}

} // namespace
} // namespace game
