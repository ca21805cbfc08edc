// How a hero of one school and sex is drawn in the city: the city itself and the character panel share this.
#pragma once

#include <string_view>

namespace game {

struct HeroLook {
    std::string_view figure;
    int width, headNameHeight;

    /// Null for a pair that no hero has.
    static const HeroLook* of(int school, int sex);
    /// For a pair that no hero has, or a figure that cannot be read.
    static const HeroLook& standIn();
};

} // namespace game
