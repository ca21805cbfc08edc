/*
 * Finds a hero's city figure and measures in a constant table, with school and sex both counted
 * from 0.
 */
#include "ui/figure/HeroLook.h"

#include <iterator>

namespace game {

namespace {

// By sex, then by school.
constexpr HeroLook kLooks[2][3] = {
    {{"role/city/role_school3_incity", 110, 160},
     {"role/city/role_school5_incity", 60, 130},
     {"role/city/role_school1_incity", 100, 150}},
    {{"role/city/role_school4_incity", 130, 150},
     {"role/city/role_school6_incity", 75, 130},
     {"role/city/role_school2_incity", 105, 150}},
};

} // namespace

const HeroLook* HeroLook::of(int school, int sex) {
    const bool known = sex >= 0 && sex < std::ssize(kLooks) && school >= 0 && school < std::ssize(kLooks[0]);
    return known ? &kLooks[sex][school] : nullptr;
}

const HeroLook& HeroLook::standIn() {
    return kLooks[1][2];
}

} // namespace game
