// The moving decorations that many screens share: sparks around a button, the tutorial's pointers, frame effects.
#pragma once

#include "app/Prelude.h"
#include "engine/actions/Action.h"

#include <string_view>

namespace game {

/// What the tutorial's arrow says, and which way it points.
enum class GuidePointer { TouchLeft, TouchRight, DragLeft, DragRight, DoubleTouchLeft, DoubleTouchRight };

namespace ImageResource {

/// Sparks for the caller to add to the button. A lap that is not positive takes a second.
Ptr<Node> createEffectForFunctionButtonByCircle(const Node& button, float lapSeconds);
Ptr<Node> createEffectForFunctionButtonByRect(const Node& button, float lapSeconds);
Ptr<Node> createEffectForGiftButton(const Node& button, float lapSeconds);

/// Moves the node round the rectangle for ever: clockwise from its top-left corner at an even pace, a lap in
/// `lapSeconds`, or in a second when that is not positive. Particles that it emits trace the border.
void runAlongRect(Node& node, const Rect& path, float lapSeconds);

Ptr<Sprite> createGuidePointer(GuidePointer kind);
/// Slides to `to` and back for ever; the caller places it.
Ptr<Sprite> createGuideDragHand(Vec2 from, Vec2 to);

} // namespace ImageResource

namespace AnimationUtil {

enum class Effect { LevelUp, Strengthen, Upgrade };

/// The loaded frames among those that `pattern` names with the numbers `first` to `last`.
std::vector<SpriteFrame> framesOf(std::string_view pattern, int first, int last);
/// Plays once. Its sheet must be loaded; without frames it ends at once.
Action CreateEffectAnimate(Effect effect, float seconds);

} // namespace AnimationUtil
} // namespace game
