// How one scene gives way to the next.
#pragma once

namespace engine {

struct Transition {
    enum class Kind {
        None,
        /// The old scene falls away in rows, from the top down.
        FadeDown,
        /// The old scene shrinks away in tiles, from the bottom-left to the top-right.
        TileFade,
        /// The new scene grows from the centre.
        ProgressInOut,
    };

    Kind kind = Kind::None;
    float seconds = 0;

    static constexpr Transition fadeDown(float duration) { return {Kind::FadeDown, duration}; }
    static constexpr Transition tileFade(float duration) { return {Kind::TileFade, duration}; }
    static constexpr Transition progressInOut(float duration) { return {Kind::ProgressInOut, duration}; }
};

} // namespace engine
