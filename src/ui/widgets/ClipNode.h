// A node that shows its children only within a rectangle around its position.
#pragma once

#include "app/Prelude.h"
#include "engine/scene/Node.h"

namespace game {

/// The rectangle follows the node's own scale, not its ancestors'.
class ClipNode : public Node {
public:
    explicit ClipNode(Size size = kDesignSize, Vec2 clipAnchor = anchor::kCentre)
        : m_clipSize(size), m_clipAnchor(clipAnchor) {}

    Size GetClipSize() const { return m_clipSize; }
    void SetClipSize(Size size) { m_clipSize = size; }
    /// From the node's position to the point at these fractions of the rectangle.
    Vec2 GetAnchorPosition(Vec2 fraction) const { return m_clipSize.at(fraction - m_clipAnchor); }
    Vec2 GetOriginPosition() const { return GetAnchorPosition(anchor::kBottomLeft); }
    /// The part of the screen that it clips to, under a parent drawn with this transform.
    Rect clipArea(const Transform& parentWorld) const;

    void visit(Renderer& renderer, const Transform& parentWorld) override;

private:
    Size m_clipSize;
    Vec2 m_clipAnchor;
};

} // namespace game
