// Nodes that show one picture: as it is, or stretched as a nine-slice.
#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// Anchored at its centre and as large as its frame. Neighbouring sprites of one texture are drawn as one batch.
class Sprite : public Node {
public:
    /// An animation hands its frames to a sprite without copying them.
    using SharedFrame = std::shared_ptr<const SpriteFrame>;

    /// Null for an empty frame.
    static Ptr<Sprite> create(SpriteFrame frame);

    explicit Sprite(SpriteFrame frame = {});

    const SpriteFrame& frame() const { return *m_frame; }
    void setFrame(SpriteFrame frame);
    void setTexture(Ptr<Texture> texture) { setFrame(SpriteFrame::of(std::move(texture))); }
    const SharedFrame& sharedFrame() const { return m_frame; }
    void setSharedFrame(SharedFrame frame);

    /// Flipping mirrors the picture in place, and not the children.
    void setFlippedX(bool flipped) { m_flippedX = flipped; }
    void setFlippedY(bool flipped) { m_flippedY = flipped; }
    /// From the frame's points to the sprite's own, mirrored as the picture is drawn.
    Transform mirror() const;

protected:
    void draw(Renderer& renderer, const Transform& world) override;

private:
    SharedFrame m_frame;
    bool m_flippedX = false, m_flippedY = false;
};

/// Fills its content size: the corners keep their size, the edges and the middle stretch.
class NineSlice : public Node {
public:
    /// Null for an empty frame.
    static Ptr<NineSlice> create(SpriteFrame frame, Size insets = {});

    /// `insets` is the size of a corner; with none, a corner is a third of the picture each way.
    explicit NineSlice(SpriteFrame frame, Size insets = {});

    const SpriteFrame& frame() const { return m_frame; }

protected:
    void draw(Renderer& renderer, const Transform& world) override;

private:
    SpriteFrame m_frame;
    Size m_insets;
};

} // namespace engine
