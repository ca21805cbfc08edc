/*
 * Converts between the centre of a slider's knob and a count. The centre can travel only the
 * track's width less the knob's, and both directions use that same distance, so a knob placed by
 * knobAt() reads back as its count.
 */
#include "features/settings/ShownPlayers.h"

#include <algorithm>

namespace game::ShownPlayers {
namespace {

float travel(const Track& track) {
    return track.width - track.knobWidth;
}

} // namespace

std::optional<float> knobFor(const Track& track, float x) {
    const float half = track.knobWidth / 2;
    if (x - half < track.left || x + half > track.left + track.width)
        return std::nullopt;
    return x;
}

int countAt(const Track& track, float knobX) {
    // A track no wider than its knob leaves nothing to divide by.
    if (travel(track) <= 0)
        return 0;
    const float share = (knobX - track.knobWidth / 2 - track.left) / travel(track);
    // With left 10, width 120 and knob 20, a knob at 45 gives a share of 0.25, and 12.5 + 0.5 is
    // cut to 13. The result is not clamped: knobX should come from knobFor() or knobAt().
    return static_cast<int>(share * kMost + 0.5f);
}

float knobAt(const Track& track, int count) {
    return travel(track) * static_cast<float>(std::clamp(count, 0, kMost)) / kMost + track.left + track.knobWidth / 2;
}

} // namespace game::ShownPlayers
