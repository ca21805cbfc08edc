/*
 * Draws a picture whole or as nine stretched cells. A Sprite shares its frame and takes its
 * content size from it at every change, while a NineSlice owns its frame and fills whatever
 * content size it has when drawn. Both work out their geometry afresh in each draw().
 */
#include "engine/scene/Sprite.h"

#include "engine/render/Renderer.h"

namespace engine {

namespace {

/// The four lines that cut a length into border, middle and border. Borders shrink when there is no room for them.
std::array<float, 4> cuts(float length, float inset) {
    // With an inset of 10, a length of 30 gives 0, 10, 20, 30. A length of 12 gives 0, 6, 6, 12:
    // the middle is empty, but no cell gets a negative size.
    const float border = std::min(inset, length / 2);
    return {0, border, length - border, length};
}

Rect cell(const std::array<float, 4>& columns, const std::array<float, 4>& rows, size_t column, size_t row) {
    return {columns[column], rows[row], columns[column + 1] - columns[column], rows[row + 1] - rows[row]};
}

} // namespace

Ptr<Sprite> Sprite::create(SpriteFrame frame) {
    return frame ? make<Sprite>(std::move(frame)) : nullptr;
}

Sprite::Sprite(SpriteFrame frame) {
    Node::setAnchorPoint(anchor::kCentre);
    setFrame(std::move(frame));
}

void Sprite::setFrame(SpriteFrame frame) {
    setSharedFrame(std::make_shared<const SpriteFrame>(std::move(frame)));
}

// The frame is dereferenced at once for its size, so it must not be null.
void Sprite::setSharedFrame(SharedFrame frame) {
    m_frame = std::move(frame);
    setContentSize(m_frame->size);
}

Transform Sprite::mirror() const {
    const Vec2 flips(m_flippedX, m_flippedY);
    // Flipped in x, a picture 40 wide is scaled by -1 and moved by 40: x = 10 lands on 30, and the
    // picture stays in its box.
    return Transform::of(m_frame->size.at(flips), 0, Vec2(1, 1) - flips * 2);
}

void Sprite::draw(Renderer& renderer, const Transform& world) {
    renderer.draw(*m_frame, world * mirror(), tint());
}

Ptr<NineSlice> NineSlice::create(SpriteFrame frame, Size insets) {
    return frame ? make<NineSlice>(std::move(frame), insets) : nullptr;
}

NineSlice::NineSlice(SpriteFrame frame, Size insets) : m_frame(std::move(frame)) {
    if (insets == Size())
        insets = m_frame.size * (1.f / 3);
    // At least one pixel is left to stretch.
    m_insets = {std::min(insets.width, (m_frame.size.width - 1) / 2),
                std::min(insets.height, (m_frame.size.height - 1) / 2)};
    Node::setAnchorPoint(anchor::kCentre);
    Node::setContentSize(m_frame.size);
}

void NineSlice::draw(Renderer& renderer, const Transform& world) {
    // The same insets cut the picture and the node, so corners keep their size until the node has
    // no room for two borders.
    const auto partColumns = cuts(m_frame.size.width, m_insets.width);
    const auto partRows = cuts(m_frame.size.height, m_insets.height);
    const auto columns = cuts(contentSize().width, m_insets.width);
    const auto rows = cuts(contentSize().height, m_insets.height);
    for (size_t row = 0; row < 3; ++row)
        for (size_t column = 0; column < 3; ++column)
            renderer.drawPart(m_frame, cell(partColumns, partRows, column, row), cell(columns, rows, column, row),
                              world, tint());
}

} // namespace engine
