/*
 * Draws the left part of its frame, so a picture 200 wide at 0.25 shows its first 50.
 */
#include "engine/widgets/ProgressBar.h"

#include "engine/render/Renderer.h"

namespace engine {

void ProgressBar::draw(Renderer& renderer, const Transform& world) {
    const Rect uncovered(0, 0, frame().size.width * m_progress, frame().size.height);
    renderer.drawPart(frame(), uncovered, uncovered, world, tint());
}

} // namespace engine
