// Puts the tutorial's pointer or its dragging hand beside any node of a screen.
#pragma once

#include "ui/images/Effects.h"

#include <optional>

namespace game::GuideMaker {

struct Marks {
    /// In world points.
    struct Drag {
        Vec2 from, to;
    };

    /// One that points right stands left of the target, and the other way round.
    std::optional<GuidePointer> pointer;
    std::optional<Drag> hand;
};

/// Replaces the container's child of that tag; removing that child ends the guide.
void MakeGuideByTargetNode(Node& container, const Node& target, int tag, const Marks& marks);

/// A pointer that stands beside `box` and points at it, in the box's own points.
Ptr<Sprite> pointerAt(const Rect& box, GuidePointer kind);

} // namespace game::GuideMaker
