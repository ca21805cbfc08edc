// Where the server finds a worn piece, as each request names it.
#include "data/items/EquipLocation.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::FieldsAre;

TEST(EquipLocation, ThePlayersGridsAreNamedByTheirTypesAndAPetsByTheirPositions) {
    // Indexed by position: position 1 lies in grid 12. The entries must be as many as
    // kPlayerEquipPositions, which bounds the loop below.
    constexpr int kPlayersGrids[] = {17, 12, 16, 3, 4, 10, 15};
    for (int position = 0; position < kPlayerEquipPositions; ++position) {
        EXPECT_EQ(wornGrid(PropsBelong::Player, position), kPlayersGrids[position]);
        EXPECT_EQ(static_cast<int>(equipTypeAt(position)), kPlayersGrids[position]);
        // The way back from type to position must undo the way there, or a piece would be sought
        // in another slot.
        EXPECT_EQ(equipPositionOf(equipTypeAt(position)), position);
        EXPECT_EQ(wornGrid(PropsBelong::Pet, position), position);
    }
    // A pet has one position more than the player, 0 to 7 against 0 to 6. Anything outside, and
    // any wearer that is not a character, gives -1.
    EXPECT_EQ(wornGrid(PropsBelong::Pet, 7), 7);
    for (const auto& [wearer, position] :
         {std::pair{PropsBelong::Player, 7}, {PropsBelong::Player, -1}, {PropsBelong::Pet, 8}, {PropsBelong::Bag, 0}})
        EXPECT_EQ(wornGrid(wearer, position), -1);
    EXPECT_EQ(equipPositionOf(EquipType::None), -1);
}

TEST(EquipLocation, EachRequestNamesTheOwnerAndTheGridInItsOwnWay) {
    const EquipLocation onPlayer{PropsBelong::Player, 0, 12}, onPet{PropsBelong::Pet, 3005, 1},
        inBag{PropsBelong::Bag, -1, 5};
    struct Row {
        EquipRequest request;
        RequestedPlace player, pet;
    };
    // Strengthening sends the plain grid, while the others add 100000 to a worn one, so 12 becomes
    // 100012. The player is named 0 or -1 depending on the request, a pet by its own id. A piece
    // in the bag keeps its plain grid and owner -1 in every request.
    for (const auto& [request, player, pet] :
         {Row{EquipRequest::Strengthen, {0, 12}, {3005, 1}}, Row{EquipRequest::Upgrade, {-1, 100012}, {3005, 100001}},
          Row{EquipRequest::Purification, {0, 100012}, {3005, 100001}},
          Row{EquipRequest::Mosaic, {-1, 100012}, {3005, 100001}}}) {
        EXPECT_THAT(requestedPlace(request, onPlayer), FieldsAre(player.owner, player.grid));
        EXPECT_THAT(requestedPlace(request, onPet), FieldsAre(pet.owner, pet.grid));
        EXPECT_THAT(requestedPlace(request, inBag), FieldsAre(-1, 5));
    }
}

} // namespace
} // namespace game
