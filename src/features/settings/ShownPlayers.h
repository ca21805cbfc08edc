// The settings' slider of how many other players the city shows: where its knob may go, and what it stands for.
#pragma once

#include <optional>

namespace game::ShownPlayers {

inline constexpr int kMost = 50;

/// Along x, in the same points: the track's left end and width, and the knob's width.
struct Track {
    float left = 0, width = 0, knobWidth = 0;
};

/// The knob's centre for a finger at x; none while the knob would stick out of the track there.
std::optional<float> knobFor(const Track& track, float x);
/// 0 with the knob at the left end, kMost at the right, rounded in between.
int countAt(const Track& track, float knobX);
/// Where the knob shows a count; one out of range at the nearer end.
float knobAt(const Track& track, int count);

} // namespace game::ShownPlayers
