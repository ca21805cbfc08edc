/*
 * Compares a frame of the game with the bare cost of its drawing. While measureFrame() runs the
 * frame, the renderer's inspector copies its quads and batches, and drawBare() then sends those
 * copies with plain GL calls. It leans on GL state left by the renderer, so it has to follow that
 * frame directly. The times collect in sample lists that reportAs() condenses into figures.
 */
#include "bench/FrameMeter.h"

#include "engine/render/Texture.h"
#include "support/Stage.h"

#include <GLES2/gl2.h>

namespace bench {

using namespace engine;

namespace {

constexpr size_t kIndicesPerQuad = 6;

// Bytes are normalised, so a colour value of 255 reaches the shader as 1.0, while floats pass
// unchanged. `offset` counts from the start of the bound buffer.
void pointAttribute(GLuint attribute, GLint count, GLenum type, size_t offset) {
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Renderer::Vertex),
                          reinterpret_cast<const void*>(offset));
}

// The window is as large as the design, so points are pixels.
void clipTo(const Rect& clip) {
    (clip == Rect{{}, kDesignSize} ? glDisable : glEnable)(GL_SCISSOR_TEST);
    const auto left = std::lround(clip.x), bottom = std::lround(clip.y);
    // The size is the difference of rounded edges, so that neighbouring clips meet exactly: 10.4
    // to 20.6 becomes 10 to 21, 11 wide, where rounding the width of 10.2 would give 10.
    glScissor(left, bottom, std::lround(clip.right()) - left, std::lround(clip.top()) - bottom);
}

} // namespace

FrameMeter::FrameMeter(support::Stage& stage) : m_stage(stage) {
    // A GL context must be current here and in the destructor, so the meter has to go before the
    // context does.
    glGenBuffers(1, &m_buffer);
}

FrameMeter::~FrameMeter() {
    glDeleteBuffers(1, &m_buffer);
}

double FrameMeter::measureFrame() {
    Renderer& renderer = m_stage.director.renderer();
    double own = 0, copying = 0;
    int flushes = 0;
    const double processorBefore = processorMilliseconds();
    const Stopwatch watch;
    // Keeping the quads for bare GL is the meter's work, not the game's, so it is taken out of the frame.
    renderer.setInspector([&](std::span<const Renderer::Quad> quads, std::span<const Renderer::Batch> batches) {
        // If the quads are ready after 3 ms, copying takes 1 ms and the frame ends at 5 ms, `own`
        // is 3 and the whole frame counts as 4.
        own = watch.milliseconds();
        ++flushes;
        m_quads.assign(quads.begin(), quads.end());
        m_batches.assign(batches.begin(), batches.end());
        copying = watch.milliseconds() - own;
    });
    m_stage.step();
    m_stage.director.draw();
    // GL may still be drawing when draw() returns; waiting puts that work into this frame's time.
    glFinish();
    m_whole.push_back(watch.milliseconds() - copying);
    m_processor.push_back(processorMilliseconds() - processorBefore);
    // The inspector refers to locals of this call, so it must be gone before the method returns or
    // throws.
    renderer.setInspector(nullptr);
    // After two flushes the copies would hold only the second piece, and after none those of an
    // earlier frame.
    if (flushes != 1)
        throw std::runtime_error("The baseline needs a frame that goes to GL in one piece.");

    m_own.push_back(own);
    m_bare.push_back(drawBare());
    m_ratios.push_back(m_whole.back() / m_bare.back());
    m_drawCalls.push_back(m_batches.size());
    return own;
}

// The renderer's program, indices and blend function are still in force.
double FrameMeter::drawBare() const {
    glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
    glBufferData(GL_ARRAY_BUFFER, std::span(m_quads).size_bytes(), m_quads.data(), GL_STATIC_DRAW);
    pointAttribute(0, 2, GL_FLOAT, offsetof(Renderer::Vertex, position));
    pointAttribute(1, 2, GL_FLOAT, offsetof(Renderer::Vertex, uv));
    pointAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Renderer::Vertex, color));
    // The upload is finished before the watch starts, so the bare time covers drawing alone.
    glFinish();

    const Stopwatch watch;
    glClear(GL_COLOR_BUFFER_BIT);
    const Renderer::Batch* last = nullptr;
    for (const Renderer::Batch& batch : m_batches) {
        // State is set only where it differs from the batch before; the first batch has none
        // before it and sets everything.
        if (!last || last->blended != batch.blended)
            (batch.blended ? glEnable : glDisable)(GL_BLEND);
        if (!last || last->clip != batch.clip)
            clipTo(batch.clip);
        glBindTexture(GL_TEXTURE_2D, batch.texture->glName());
        // The last argument is a byte offset into the bound index buffer: quad 10 starts at 10 * 6
        // * 2 = 120.
        glDrawElements(GL_TRIANGLES, batch.quadCount * kIndicesPerQuad, GL_UNSIGNED_SHORT,
                       reinterpret_cast<const void*>(batch.firstQuad * kIndicesPerQuad * sizeof(GLushort)));
        last = &batch;
    }
    // glClear() obeys the scissor, so the last clip must not stay in force for the next frame.
    glDisable(GL_SCISSOR_TEST);
    glFinish();
    return watch.milliseconds();
}

void FrameMeter::reportAs(const std::string& scene) const {
    // Needs at least one measured frame, as the median of no samples throws.
    report(scene + "_frame_vs_gl", median(m_ratios));
    report(scene + "_draw_calls", std::ranges::max(m_drawCalls));
    report(scene + "_frame_ms", percentile(m_whole, 99));
    report(scene + "_median_frame_ms", median(m_whole));
    report(scene + "_median_cpu_ms", median(m_processor));
    report(scene + "_median_own_ms", median(m_own));
    report(scene + "_median_gl_ms", median(m_bare));
    report(scene + "_p99_gl_ms", percentile(m_bare, 99));
}

} // namespace bench
