/*
 * Places the planes afresh before each visit, so they follow the node at their own ratios.
 */
#include "engine/tilemap/ParallaxNode.h"

namespace engine {

void ParallaxNode::addPlane(const Ptr<Node>& child, int zOrder, Vec2 ratio, Vec2 offset) {
    // Adding a child again replaces its plane.
    std::erase_if(m_planes, [&](const Plane& plane) { return !plane.node || child == plane.node.get(); });
    addChild(child, zOrder);
    arrange(m_planes.emplace_back(Plane{child, ratio, offset}));
}

void ParallaxNode::visit(Renderer& renderer, const Transform& parentWorld) {
    for (const Plane& plane : m_planes)
        arrange(plane);
    Node::visit(renderer, parentWorld);
}

void ParallaxNode::arrange(const Plane& plane) const {
    // A child's position is relative to this node: at x = 100 with ratio 0.5 it is set to -50 and
    // shows at 50.
    if (plane.node && plane.node->parent() == this)
        plane.node->setPosition(position() * plane.ratio - position() + plane.offset);
}

} // namespace engine
