/*
 * Checks two lookups of the friends screens: the slot in which a piece of equipment is shown, and
 * the colour of a pet's name.
 */
#include "features/social/FriendController.h"

#include <gmock/gmock.h>

namespace game {
namespace {

TEST(FriendRules, EachPieceHasItsSlotOfTheDetailsAndTheTreasureGoesWithTheShoes) {
    // Treasure and shoes share slot 5, so a slot does not lead back to a single type. None gives
    // -1.
    constexpr std::pair<EquipType, int> kSlots[] = {
        {EquipType::Soul, 0},    {EquipType::Weapon, 1}, {EquipType::Amulet, 2},   {EquipType::Hat, 3},
        {EquipType::Clothes, 4}, {EquipType::Shoes, 5},  {EquipType::Treasure, 5}, {EquipType::None, -1},
    };
    for (const auto& [type, slot] : kSlots)
        EXPECT_EQ(detailsSlotOf(type), slot) << static_cast<int>(type);
}

TEST(FriendRules, APetsNameIsColouredByItsQualityAndRedBeyond) {
    // Qualities 3 and 5 share the orange, and a negative quality falls to red like those from 6
    // on.
    const std::pair<int, Color> kColours[] = {{0, {0, 255, 0}},   {1, {0, 174, 239}}, {2, {255, 0, 255}},
                                              {3, {255, 169, 2}}, {5, {255, 169, 2}}, {6, {255, 0, 0}},
                                              {8, {255, 0, 0}},   {9, {255, 0, 0}},   {-1, {255, 0, 0}}};
    for (const auto& [quality, colour] : kColours)
        EXPECT_EQ(FriendController::getPetColorByQuality(quality), colour) << quality;
}

} // namespace
} // namespace game
