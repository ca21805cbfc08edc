/*
 * Sets up a fighter's hp, anger and marks and applies one change at a time, holding both numbers
 * within their limits.
 */
#include "features/battle/playback/FighterState.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

namespace {

int addWithin(int value, int change, int most) {
    // The 64-bit sum cannot overflow before it is clamped; 30 hp with a change of -50 gives 0.
    return static_cast<int>(std::clamp<int64_t>(int64_t{value} + change, 0, most));
}

} // namespace

bool buff::isMark(int buffId) {
    return std::ranges::count(kMarks, buffId) > 0;
}

FighterState FighterState::atStart(float hp, int anger, int fullHp) {
    // The limit is compared as a double because a float would round it up past the range of int.
    const int whole = hp > 0 ? static_cast<int>(std::min<double>(hp, std::numeric_limits<int>::max())) : 0;
    return {whole, std::max(whole, fullHp), std::clamp(anger, 0, kFullAnger)};
}

void FighterState::apply(const FighterChange& change) {
    using enum FighterChange::Kind;
    if (change.kind == Hurt || change.kind == Heal)
        hp = addWithin(hp, change.value, maxHp);
    else if (change.kind == Anger)
        anger = addWithin(anger, change.value, kFullAnger);
    else if (change.kind == RemoveBuff)
        marks.erase(change.value);
    else if (buff::isMark(change.value))
        marks.insert(change.value);
}

} // namespace game
