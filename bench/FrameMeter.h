// Times whole frames of the game, each followed by the same quads sent from ready buffers by bare GL.
#pragma once

#include "bench/Measure.h"
#include "engine/render/Renderer.h"

namespace support {
class Stage;
}

namespace bench {

class FrameMeter {
public:
    explicit FrameMeter(support::Stage& stage);
    FrameMeter(const FrameMeter&) = delete;
    ~FrameMeter();

    /// Runs and draws one frame. Gives the milliseconds that passed before its quads went to GL.
    double measureFrame();
    /// The figures of all frames so far, with keys that begin with `scene`.
    void reportAs(const std::string& scene) const;

private:
    double drawBare() const;

    support::Stage& m_stage;
    unsigned m_buffer = 0;
    std::vector<engine::Renderer::Quad> m_quads;
    std::vector<engine::Renderer::Batch> m_batches;
    Samples m_whole, m_processor, m_own, m_bare, m_ratios, m_drawCalls;
};

} // namespace bench
