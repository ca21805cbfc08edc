/*
 * Emits, moves and draws short-lived particles. The scheduled step() advances the existing ones,
 * emits those that are due and removes those past their life; draw() then derives size and colour
 * from each one's age. A particle keeps the emitter's position at its birth apart from the way it
 * has travelled since, so moving the emitter does not drag along those already out.
 */
#include "engine/particles/ParticleEmitter.h"

#include "engine/base/Random.h"
#include "engine/render/Renderer.h"

namespace engine {

// A spread of 85 around 170 keeps each colour within 85 to 255, so none is clamped. The negative
// radial acceleration pulls particles back towards their birthplace while the tangential one bends
// their paths.
ParticleSettings ParticleSettings::flower(float rate, float life, float speed) {
    return {.rate = rate,
            .life = life,
            .speed = speed,
            .startSize = 28,
            .endSize = 20,
            .startColor = {170, 170, 170, 255},
            .endColor = {170, 170, 170, 0},
            .colorSpread = 85,
            .radialAcceleration = -speed / 2,
            .tangentialAcceleration = speed / 8};
}

ParticleEmitter::ParticleEmitter(SpriteFrame frame, const ParticleSettings& settings)
    : m_frame(std::move(frame)), m_settings(settings) {
    schedule("particles", 0, [this](float seconds) { step(seconds); });
}

void ParticleEmitter::step(float seconds) {
    // Existing particles go first, because emit() advances new ones by their own age. `m_owed`
    // carries fractions over: at a rate of 10, a first step of 0.25 s owes 2.5, emits at ages 0.15
    // and 0.05, and keeps 0.5.
    for (Particle& particle : m_particles)
        advance(particle, seconds);
    // After a long frame, only those that would still be alive are made up for.
    for (m_owed += m_settings.rate * std::min(seconds, m_settings.life); m_owed >= 1; --m_owed)
        emit((m_owed - 1) / m_settings.rate);
    // Those left are younger than `life`, so the divisions by it when drawing give fractions below
    // 1.
    std::erase_if(m_particles, [this](const Particle& particle) { return particle.age >= m_settings.life; });
}

void ParticleEmitter::emit(float age) {
    const float angle = radians(Random::unit() * 360);
    Particle particle{position(), {}, Vec2(std::cos(angle), std::sin(angle)) * m_settings.speed};
    for (int& shift : particle.colorShift)
        shift = Random::between(-m_settings.colorSpread, m_settings.colorSpread);
    // Advancing by the age spreads the particles of one step along their paths instead of bunching
    // them at the origin.
    advance(m_particles.emplace_back(particle), age);
}

void ParticleEmitter::advance(Particle& particle, float seconds) const {
    const float radius = particle.travelled.length();
    // At its birthplace a particle has no outward direction, so only gravity acts and nothing is
    // divided by zero.
    const Vec2 outward = radius > 0 ? particle.travelled / radius : Vec2();
    const Vec2 acceleration = m_settings.gravity + outward * m_settings.radialAcceleration +
                              Vec2(-outward.y, outward.x) * m_settings.tangentialAcceleration;
    // The velocity changes first and the way uses the new one: from rest, an acceleration of 10
    // over 0.1 s gives a velocity of 1 and a way of 0.1.
    particle.velocity += acceleration * seconds;
    particle.travelled += particle.velocity * seconds;
    particle.age += seconds;
}

Rgba ParticleEmitter::colorOf(const Particle& particle) const {
    const auto channel = [&](uint8_t Rgba::*part, int shift) {
        const double value =
            std::lerp(m_settings.startColor.*part, m_settings.endColor.*part, particle.age / m_settings.life);
        // Clamped before the cast, or 250 shifted by 40 would wrap to 34.
        return static_cast<uint8_t>(std::clamp(std::round(value) + shift, 0.0, 255.0));
    };
    const auto [red, green, blue] = particle.colorShift;
    return {channel(&Rgba::r, red), channel(&Rgba::g, green), channel(&Rgba::b, blue), channel(&Rgba::a, 0)};
}

void ParticleEmitter::draw(Renderer& renderer, const Transform& world) {
    if (!m_frame || m_particles.empty())
        return;
    // Origins are in the parent's space, but `world` applies the emitter's own transform as well.
    // The inverse cancels that for the origin; the way travelled still turns and scales with the
    // emitter.
    const Transform fromParent = transform().inverse();
    const Rect picture = m_frame.trimmedArea();
    const Renderer::Quad corners = Renderer::cornersOf(m_frame);
    for (const Particle& particle : m_particles) {
        const float size = std::lerp(m_settings.startSize, m_settings.endSize, particle.age / m_settings.life);
        const Rect target = Rect::centredOn(fromParent.apply(particle.origin) + particle.travelled, {size, size});
        // Maps the trimmed area onto the target. With the picture at 4, 20 wide, and a size of 10,
        // the stretch is 0.5 and the offset is the target's x minus 2, so 4 lands on x and 24 on x
        // + 10.
        const Vec2 stretch(size / picture.width, size / picture.height);
        const Vec2 offset = target.origin() - picture.origin() * stretch;
        renderer.drawQuad(m_frame.texture, corners, world * Transform{stretch.x, 0, 0, stretch.y, offset.x, offset.y},
                          colorOf(particle), Blend::Additive);
    }
}

} // namespace engine
