/*
 * Limits the drawing of a node and its children to a rectangle worked out anew at each visit.
 */
#include "ui/widgets/ClipNode.h"

#include "engine/render/Renderer.h"

namespace game {

Rect ClipNode::clipArea(const Transform& parentWorld) const {
    const Size size(m_clipSize.width * scale().x, m_clipSize.height * scale().y);
    return {parentWorld.apply(position()) - size.at(m_clipAnchor), size};
}

void ClipNode::visit(Renderer& renderer, const Transform& parentWorld) {
    // Must be a named object: it has to live until the children are drawn.
    const Renderer::Scissor scissor(renderer, clipArea(parentWorld));
    Node::visit(renderer, parentWorld);
}

} // namespace game
