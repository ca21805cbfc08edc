/*
 * Works out the first attack and lays a character's attributes out as one list of shown numbers.
 * Players and pets go through the same template, so their lists have the same order.
 */
#include "features/character/FightPower.h"

#include "data/player/CharacterRoster.h"

namespace game::FightPower {
namespace {

// Fractional values are converted by shown(), while whole ones pass through unchanged; this lets
// one template serve both records.
uint32_t shownValue(auto value) {
    if constexpr (std::is_floating_point_v<decltype(value)>)
        return shown(value);
    else
        return value;
}

AttributeDetails details(const auto& attrib, uint32_t firstAttack) {
    AttributeDetails values{shownValue(attrib.hp),
                            firstAttack,
                            shownValue(attrib.physicalAttack),
                            shownValue(attrib.physicalDefence),
                            shownValue(attrib.divineAttack),
                            shownValue(attrib.divineDefence),
                            shownValue(attrib.magicAttack),
                            shownValue(attrib.magicDefence)};
    // The eight values above fill places 0 to 7, so the ratings start at 8. Adding a value above
    // means moving this start.
    std::ranges::transform(attrib.ratings, values.begin() + 8, [](float rating) { return shown(rating); });
    return values;
}

} // namespace

uint32_t caculateFirstAttack(const SCharacterAttrib& character) {
    // With attributes of 100, 50 and 50 at level 10 this gives 200 / 5 + 50 = 90.
    return (character.physical + character.magic + character.supernatural) / 5 +
           static_cast<uint32_t>(character.level) * 5;
}

AttributeDetails attributeDetails(const SPlayerAttrib& player, uint32_t firstAttack) {
    return details(player, firstAttack);
}

AttributeDetails attributeDetails(const SDBCommunityAttr& pet, uint32_t firstAttack) {
    return details(pet, firstAttack);
}

} // namespace game::FightPower
