// The recruit screen's rules that do not need a window: how wide its strips are, where its buttons and tips go.
#pragma once

#include "app/Prelude.h"
#include "features/character/RecruitLists.h"

namespace game::RecruitLayout {

inline constexpr Size kCardSize{230, 325};
/// Three cards and a third: the rest scrolls.
inline constexpr float kMostWidth = 765;

struct StripWidths {
    float general = 0, special = 0;
};
/// The special strip is no wider than the general one, unless that one is empty.
StripWidths stripWidths(size_t generalCount, size_t specialCount);

/// A combination button's anchor, and its place from the point under the pet's name.
struct ButtonPlace {
    Vec2 anchor, offset;
};
/// For button `index` of `count`, at most 4: one in the middle, two side by side, three or four in a block.
ButtonPlace combinationButton(size_t count, size_t index);

/// The skill's tips open to the right of the finger, unless they would leave the window.
bool skillTipsOpenLeft(float touchX, float windowWidth);

/// A pet that rejoins costs nothing; a new one costs prestige.
bool canAfford(const SRecruitInfo& pet, uint32_t prestige);

} // namespace game::RecruitLayout
