// The director's running scene during a transition: it draws the two real ones.
#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Transition.h"

namespace engine {

class TransitionScene : public Scene {
public:
    TransitionScene(Transition transition, Ptr<Scene> outgoing, Ptr<Scene> incoming)
        : m_transition(transition), m_outgoing(std::move(outgoing)), m_incoming(std::move(incoming)) {}

    const Ptr<Scene>& outgoing() const { return m_outgoing; }
    void advance(float seconds) { m_elapsed += seconds; }
    bool isOver() const { return m_elapsed >= m_transition.seconds; }

protected:
    void draw(Renderer& renderer, const Transform& world) override;

private:
    /// Draws the old scene as a grid whose tiles shrink as a wave passes along `direction`.
    void drawTiles(Renderer& renderer, const Transform& world, int columns, Vec2 direction);
    float progress() const { return isOver() ? 1 : m_elapsed / m_transition.seconds; }

    Transition m_transition;
    Ptr<Scene> m_outgoing, m_incoming;
    SpriteFrame m_outgoingPicture;
    float m_elapsed = 0;
};

} // namespace engine
