// Where a widget lies in the world, for widgets that are centred on their position.
#pragma once

#include "app/Prelude.h"

namespace game::UIUtil {

Vec2 getNodePositionInWorld(const Node& node);
/// The corner is placed by the node's scale, but the size is the unscaled one.
Rect getNodeRectInWorld(const Node& node);
bool isNodeInNode(const Node& node, const Node& other);

} // namespace game::UIUtil
