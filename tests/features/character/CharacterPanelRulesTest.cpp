/*
 * Checks the lists behind the character panel and the numbers in its attribute details. The first
 * test fills the shared player state and bags, then builds flat adapter lists in which each
 * character owns a fixed run of places, so that an index alone tells character and position. The
 * second checks that the player's and the pets' attribute types give the same details and feed the
 * same fight power formula.
 */
#include "data/items/HoroscopeBag.h"
#include "data/player/GamePlayNetController.h"
#include "features/character/CharacterSlots.h"
#include "features/character/FightPower.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAreArray;

constexpr int kNothing = kNoId;

// Takes any range of pointers to adapters, so that a whole list can be compared at once.
std::vector<int> idsOf(const auto& adapters) {
    std::vector<int> ids;
    for (const auto& adapter : adapters)
        ids.push_back(adapter->getID());
    return ids;
}

// The server sends only the equipment that a character wears, so most positions never exist on the client.
TEST(CharacterSlots, EachCharacterKeepsItsSixPositionsWhateverTheServerLeftOut) {
    GamePlayNetController& state = playerState();
    state.addCharacter(kPlayerSlot, 900);
    state.addCharacter(0, 501);
    state.addCharacter(1, 502);
    GameCharacter& player = *state.getCharacter(kPlayerSlot);
    // For the player, equipSlotAt turns a panel position into the server's index, such as 1 into
    // 12. A pet's position is its server index, so 3 is passed directly below.
    player.SetEquip(player.equipSlotAt(1), {101, 1});
    player.SetEquip(player.equipSlotAt(5), {105, 1});
    state.getCharacter(1)->SetEquip(3, {203, 1});

    const auto equipment = CharacterSlots::equipmentAdapters(state);
    // Six places for each character, the player first: pet 502 is the third, so its item at
    // position 3 stands at 2 x 6 + 3 = 15.
    EXPECT_THAT(idsOf(equipment), ElementsAreArray({kNothing, 101, kNothing, kNothing, kNothing, 105, // the player
                                                    kNothing, kNothing, kNothing, kNothing, kNothing, kNothing,
                                                    kNothing, kNothing, kNothing, 203, kNothing, kNothing}));
    struct Place {
        int character, position;
        PropsBelong belong;
        int belongId, serverIndex;
    };
    for (const Place& place : {Place{0, 1, PropsBelong::Player, 0, 12}, Place{0, 0, PropsBelong::Player, 0, 17},
                               Place{1, 4, PropsBelong::Pet, 501, 4}, Place{2, 3, PropsBelong::Pet, 502, 3}}) {
        const PropsEquipAdapter* adapter = CharacterSlots::slotOf(equipment, place.character, place.position, 6);
        ASSERT_TRUE(adapter);
        EXPECT_EQ(std::tuple(adapter->getPropsBelong(), adapter->getBelongID(), adapter->getServerIndex()),
                  std::tuple(place.belong, place.belongId, place.serverIndex))
            << place.character << " " << place.position;
    }
    EXPECT_FALSE(CharacterSlots::slotOf(equipment, 3, 0, 6));
    // Position 6 must be refused, since 0 x 6 + 6 would land on the next character's first place.
    EXPECT_FALSE(CharacterSlots::slotOf(equipment, 0, 6, 6));

    HoroscopeBag::sharedHoroscopeBag().updatePlayerEquipedItemData({.itemId = 7, .opened = 1}, 2);
    HoroscopeBag::updatePetEquipedItemData(502, {.itemId = 9, .opened = 1}, 1);
    const auto horoscopes = CharacterSlots::horoscopeAdapters(state);
    // Eight places for each of three characters, so pet 502's position 1 is at 2 x 8 + 1 = 17.
    ASSERT_EQ(horoscopes.size(), 24u);
    EXPECT_EQ(horoscopes[2]->getID(), 7);
    EXPECT_EQ(horoscopes[17]->getID(), 9);
    EXPECT_EQ(horoscopes[17]->getBelongID(), 502);
    EXPECT_FALSE(horoscopes[8 + 5]->isOpened());
}

TEST(AttributeDetails, ShowTheValuesThatTheFightPowerWeighs) {
    const SCharacterAttrib shown{.level = 20, .physical = 70, .magic = 60, .supernatural = 50};
    const FightPower::AttributeDetails expected{1000, 136, 100, 80, 10, 20, 40, 30, 1, 2, 3, 4, 5, 6};
    // Generic because the two attribute types share field names but not a type; one set of values
    // then serves both.
    const auto filled = [](auto attrib) {
        attrib.level = 20;
        attrib.physical = 70;
        attrib.magic = 60;
        attrib.supernatural = 50;
        attrib.hp = 1000;
        attrib.physicalAttack = 100;
        attrib.physicalDefence = 80;
        attrib.divineAttack = 10;
        attrib.divineDefence = 20;
        attrib.magicAttack = 40;
        attrib.magicDefence = 30;
        attrib.ratings = {1, 2, 3, 4, 5, 6};
        return attrib;
    };
    SPlayerAttrib player = filled(SPlayerAttrib{});
    // The details cut this to 1000, but the fight power below still counts the fraction.
    player.hp = 1000.7f;
    const SDBCommunityAttr pet = filled(SDBCommunityAttr{});
    const uint32_t firstAttack = FightPower::caculateFirstAttack(shown);
    EXPECT_EQ(FightPower::attributeDetails(player, firstAttack), expected);
    EXPECT_EQ(FightPower::attributeDetails(pet, firstAttack), expected);

    // 1000 + 5 x 250 + 2.08 x 30 + 3 x 21 + 20 x (0.85 x 20 + 0.85 x 10), by hand.
    EXPECT_EQ(FightPower::shown(FightPower::caculateFightVim(pet)), 2885u);
    // The sum above is 2885.4 and is cut only for display. The player's extra 0.7 makes it 2886.1,
    // which would be lost if hp were cut first.
    EXPECT_EQ(FightPower::shown(FightPower::caculateFightVim(player)), 2886u);

    const SPlayerAttrib drained{.hp = -3, .ratings = {-1}};
    // The details are unsigned, so a negative value has to become 0 before it is converted; index
    // 0 is the hp and index 8 the first rating.
    EXPECT_EQ(FightPower::attributeDetails(drained, 0)[0], 0u);
    EXPECT_EQ(FightPower::attributeDetails(drained, 0)[8], 0u);
}

} // namespace
} // namespace game
