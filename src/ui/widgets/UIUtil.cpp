/*
 * Takes a node's position into the world through its parent, and counts a node as inside another
 * when that one point, not its whole area, lies in the other's rectangle.
 */
#include "ui/widgets/UIUtil.h"

#include "engine/scene/Node.h"

namespace game::UIUtil {

Vec2 getNodePositionInWorld(const Node& node) {
    return node.parent() ? node.parent()->toWorld(node.position()) : node.position();
}

Rect getNodeRectInWorld(const Node& node) {
    return {getNodePositionInWorld(node) - node.contentSize().at(node.scale()) / 2, node.contentSize()};
}

bool isNodeInNode(const Node& node, const Node& other) {
    return getNodeRectInWorld(other).contains(getNodePositionInWorld(node));
}

} // namespace game::UIUtil
