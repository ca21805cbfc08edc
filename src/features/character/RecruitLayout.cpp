/*
 * Works out sizes and positions from counts and coordinates alone, keeping no state.
 */
#include "features/character/RecruitLayout.h"

#include <algorithm>

namespace game::RecruitLayout {

namespace {

constexpr float kTipsWidth = 200, kTipsGap = 30;

} // namespace

// Two general and five special cards give 460 for both strips, as the special one is held to the
// general width. Four general cards would take 920 and are cut to 765.
StripWidths stripWidths(size_t generalCount, size_t specialCount) {
    const float general = std::min(static_cast<float>(generalCount) * kCardSize.width, kMostWidth);
    const float specialRoom = generalCount == 0 ? kMostWidth : general;
    return {general, std::min(static_cast<float>(specialCount) * kCardSize.width, specialRoom)};
}

ButtonPlace combinationButton(size_t count, size_t index) {
    if (count <= 1)
        return {{0.5f, 0.5f}, {0, 0}};
    if (count == 2)
        return index == 0 ? ButtonPlace{{1, 0.5f}, {-5, 0}} : ButtonPlace{{0, 0.5f}, {5, 0}};
    // Ordered by index, two to a row; each anchor faces the shared centre, and the offsets leave a
    // gap between the buttons.
    constexpr ButtonPlace kBlock[] = {{{1, 0}, {-5, 2}}, {{0, 0}, {5, 2}}, {{1, 1}, {-5, -2}}, {{0, 1}, {5, -2}}};
    return kBlock[std::min<size_t>(index, 3)];
}

// In a window 960 wide, the tips open to the left once the touch is beyond 730.
bool skillTipsOpenLeft(float touchX, float windowWidth) {
    return touchX + kTipsGap + kTipsWidth > windowWidth;
}

bool canAfford(const SRecruitInfo& pet, uint32_t prestige) {
    return pet.mode == PetAdoptMode::Rejoin || prestige >= pet.prestigeCost;
}

} // namespace game::RecruitLayout
