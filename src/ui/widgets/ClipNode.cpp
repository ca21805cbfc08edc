#include "ui/widgets/ClipNode.h"

#include "engine/render/Renderer.h"

namespace game {

void ClipNode::visit(Renderer& renderer, const Transform& parentWorld) {
    const Size size(m_clipSize.width * scale().x, m_clipSize.height * scale().y);
    const Renderer::Scissor scissor(renderer, {parentWorld.apply(position()) - size.at(m_clipAnchor), size});
    Node::visit(renderer, parentWorld);
}

} // namespace game
