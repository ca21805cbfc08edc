// A picture that is uncovered from left to right.
#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

class ProgressBar : public Sprite {
public:
    using Sprite::Sprite;

    /// From 0, where it starts, to 1.
    float progress() const { return m_progress; }
    void setProgress(float progress) { m_progress = progress > 0 ? std::min(progress, 1.f) : 0; }

protected:
    void draw(Renderer& renderer, const Transform& world) override;

private:
    float m_progress = 0;
};

} // namespace engine
