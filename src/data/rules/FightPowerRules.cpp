/*
 * Boils an attribute record down to one float with a formula that players and pets share. Each
 * overload folds attack and defence into one number first, and the template adds the remaining
 * fields, which both records name alike.
 */
#include "data/rules/FightPowerRules.h"

#include <limits>

namespace game::FightPower {
namespace {

using protocol::SDBCommunityAttr;
using protocol::SPlayerAttrib;

/// Only what training has added to this counts.
constexpr uint32_t kUntrained = 50;

float growthTerm(uint32_t level, uint32_t attribute, float weight) {
    // The subtraction below is unsigned, so an attribute under 50 would wrap round to a huge
    // value. At level 10, 60 points with weight 0.85 give 10 * (0.85 * 10) = 85.
    if (attribute <= kUntrained)
        return 0;
    return static_cast<float>(level) * (weight * static_cast<float>(attribute - kUntrained));
}

/// The order and the precision of each step decide the last digit, which players compare.
float fightPower(const auto& attrib, float attackAndDefence) {
    float first = attackAndDefence;
    first += 2.08f * static_cast<float>(attrib.divineAttack);
    first += static_cast<float>(attrib.hp);
    first += growthTerm(attrib.level, attrib.physical, 0.85f);
    first += growthTerm(attrib.level, attrib.magic, 0.85f);
    first += growthTerm(attrib.level, attrib.supernatural, 0.35f);

    double second = 2.08 * attrib.divineDefence;
    for (const size_t rating : {2, 3, 0, 5, 1, 4})
        second += static_cast<double>(3 * attrib.ratings[rating]);
    // The double half joins the float half before the single rounding back to float.
    return static_cast<float>(static_cast<double>(first) + second);
}

} // namespace

float caculateFightVim(const SPlayerAttrib& player) {
    return fightPower(player, 5 * player.physicalAttack + 5 * player.physicalDefence + 5 * player.magicAttack +
                                  5 * player.magicDefence);
}

float caculateFightVim(const SDBCommunityAttr& pet) {
    const uint64_t sum = uint64_t{pet.physicalAttack} + pet.physicalDefence + pet.magicAttack + pet.magicDefence;
    return fightPower(pet, static_cast<float>(5 * sum));
}

uint32_t shown(float fightPower) {
    constexpr uint32_t kMost = std::numeric_limits<uint32_t>::max();
    // As a float the limit rounds up to 2^32, so what gets past this test still fits the cast.
    if (fightPower >= static_cast<float>(kMost))
        return kMost;
    return fightPower > 0 ? static_cast<uint32_t>(fightPower) : 0;
}

} // namespace game::FightPower
