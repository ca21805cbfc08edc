/*
 * Shows two scenes at once, either by opening a growing window onto the new one or by shrinking
 * tiles of the old one above it. The tiled kinds work from a picture of the old scene, taken at
 * their first draw and kept, so the old scene stands still from then on.
 */
#include "engine/scene/TransitionScene.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {
constexpr int kRows = 12, kColumns = 20;
// The share of the transition that one tile takes to vanish.
constexpr float kTileTime = 0.4f;
} // namespace

void TransitionScene::draw(Renderer& renderer, const Transform& world) {
    if (m_transition.kind == Transition::Kind::ProgressInOut) {
        m_outgoing->visit(renderer, world);
        const Rect opening = Rect::centredOn(kDesignSize.centre(), kDesignSize * progress());
        const Renderer::Scissor scissor(renderer, opening);
        // The black ground hides the old scene wherever the new one paints nothing.
        renderer.fill(opening, world, withOpacity(kBlack, 255));
        m_incoming->visit(renderer, world);
        return;
    }
    m_incoming->visit(renderer, world);
    if (m_transition.kind == Transition::Kind::FadeDown)
        drawTiles(renderer, world, 1, {0, -1});
    else
        drawTiles(renderer, world, kColumns, {0.5, 0.5});
}

void TransitionScene::drawTiles(Renderer& renderer, const Transform& world, int columns, Vec2 direction) {
    if (!m_outgoingPicture)
        m_outgoingPicture = SpriteFrame::of(
            renderer.renderToTexture(Director::instance().frameSize(), [&] { m_outgoing->visit(renderer, world); }));

    const Size picture = m_outgoingPicture.size;
    const Transform toScreen =
        world * Transform::of({}, 0, {kDesignSize.width / picture.width, kDesignSize.height / picture.height});
    const Size tile(picture.width / columns, picture.height / kRows);
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Vec2 place((column + 0.5f) / columns, (row + 0.5f) / kRows);
            const Vec2 along = (place - anchor::kCentre) * direction;
            // Starts lie between 0 and 0.6, so every tile has its 0.4 to vanish before progress
            // reaches 1. In FadeDown the top row starts at 0.025 and the bottom row at 0.575; at
            // progress 0.225 the top row is half gone.
            const float startsAt = (along.x + along.y + 0.5f) * (1 - kTileTime);
            const float left = 1 - std::clamp((progress() - startsAt) / kTileTime, 0.f, 1.f);
            // A single column keeps its full width, so its rows shrink in height alone.
            const Rect part =
                Rect::centredOn(picture.at(place), {columns > 1 ? tile.width * left : tile.width, tile.height * left});
            // One rectangle is both source and target, so a tile is cropped rather than scaled
            // down.
            renderer.drawPart(m_outgoingPicture, part, part, toScreen, withOpacity(kWhite, 255));
        }
    }
}

} // namespace engine
