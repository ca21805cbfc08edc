/*
 * Gives scenes and layers the design size, with the centre as pivot, and fills a colour layer's
 * own rectangle with its tint.
 */
#include "engine/scene/Layer.h"

#include "engine/render/Renderer.h"

namespace engine {

namespace {

void coverWindow(Node& node) {
    node.setAnchorIgnored(true);
    node.setAnchorPoint(anchor::kCentre);
    node.setContentSize(kDesignSize);
}

} // namespace

Scene::Scene(int tag) {
    coverWindow(*this);
    setTag(tag);
}

Layer::Layer() {
    coverWindow(*this);
}

ColorLayer::ColorLayer(Rgba color, Size size) {
    Node::setColor(color.color());
    Node::setOpacity(color.a);
    // Replaces the design size that the Layer constructor has already set.
    Node::setContentSize(size);
}

void ColorLayer::draw(Renderer& renderer, const Transform& world) {
    renderer.fill({{}, contentSize()}, world, tint());
}

} // namespace engine
