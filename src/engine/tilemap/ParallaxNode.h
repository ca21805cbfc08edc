// A node whose children move at their own pace when it moves, which gives a map its depth.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class ParallaxNode : public Node {
public:
    /// The child is shown at this node's position times `ratio`, plus `offset`.
    void addPlane(const Ptr<Node>& child, int zOrder, Vec2 ratio, Vec2 offset = {});

    void visit(Renderer& renderer, const Transform& parentWorld) override;

private:
    struct Plane {
        Weak<Node> node;
        Vec2 ratio, offset;
    };

    void arrange(const Plane& plane) const;

    std::vector<Plane> m_planes;
};

} // namespace engine
