// A node that sends out a steady stream of short-lived pictures.
#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

#include <array>

namespace engine {

struct ParticleSettings {
    /// Particles per second.
    float rate = 10;
    /// In seconds.
    float life = 1;
    /// In points per second; each particle leaves in a random direction.
    float speed = 0;
    /// Each goes evenly from start to end over a particle's life.
    float startSize = 10, endSize = 10;
    Rgba startColor{255, 255, 255, 255}, endColor{255, 255, 255, 0};
    /// How far each particle's red, green and blue may stray from those colours.
    int colorSpread = 0;
    /// In points per second squared. Radial is away from where the particle began, tangential anticlockwise round it.
    Vec2 gravity;
    float radialAcceleration = 0, tangentialAcceleration = 0;

    /// Motes of many colours that fly out and curl back like petals.
    static ParticleSettings flower(float rate, float life, float speed);
};

/// Emits while on stage. Particles add their light to what is behind them, and stay where they were emitted when the
/// emitter moves within its parent.
class ParticleEmitter : public Node {
public:
    ParticleEmitter(SpriteFrame frame, const ParticleSettings& settings);

    const SpriteFrame& frame() const { return m_frame; }
    const ParticleSettings& settings() const { return m_settings; }
    size_t particleCount() const { return m_particles.size(); }

    // Changes take hold at once, also for the particles already out.
    void setFrame(SpriteFrame frame) { m_frame = std::move(frame); }
    void setRate(float perSecond) { m_settings.rate = perSecond; }
    void setLife(float seconds) { m_settings.life = seconds; }
    void setSizes(float start, float end) {
        m_settings.startSize = start;
        m_settings.endSize = end;
    }
    void setColors(Rgba start, Rgba end) {
        m_settings.startColor = start;
        m_settings.endColor = end;
    }

protected:
    void draw(Renderer& renderer, const Transform& world) override;

private:
    struct Particle {
        /// The emitter's position at its birth.
        Vec2 origin;
        Vec2 travelled, velocity;
        std::array<int, 3> colorShift;
        float age = 0;
    };

    void step(float seconds);
    void emit(float age);
    void advance(Particle& particle, float seconds) const;
    Rgba colorOf(const Particle& particle) const;

    SpriteFrame m_frame;
    ParticleSettings m_settings;
    std::vector<Particle> m_particles;
    /// The fraction of the next particle that is already due.
    float m_owed = 0;
};

} // namespace engine
