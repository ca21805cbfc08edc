// Draws quads with OpenGL ES 2, merging neighbours that share a texture and a blend into one call.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

#include <array>
#include <functional>
#include <span>
#include <vector>

namespace engine {

class Texture;
struct Image;
struct SpriteFrame;

enum class Blend { Normal, Additive };

/// Needs a current GL context from construction to destruction. All coordinates are design points.
class Renderer {
public:
    struct Vertex {
        Vec2 position, uv;
        Rgba color;
    };
    /// Bottom-left, bottom-right, top-left, top-right.
    using Quad = std::array<Vertex, 4>;

    /// Consecutive quads that take one draw call.
    struct Batch {
        Ptr<Texture> texture;
        bool blended;
        Rect clip;
        size_t firstQuad, quadCount;
    };

    /// Clips what is drawn during its life, within any clip that is already in force.
    class Scissor {
    public:
        Scissor(Renderer& renderer, const Rect& area);
        Scissor(const Scissor&) = delete;
        ~Scissor() { m_renderer.m_clip = m_outer; }

    private:
        Renderer& m_renderer;
        Rect m_outer;
    };

    Renderer();
    Renderer(const Renderer&) = delete;
    ~Renderer();

    /// Clears the window, which is `pixels` large, to black.
    void beginFrame(Size pixels);
    void endFrame();
    /// What the window shows after endFrame().
    Image readFrame() const;

    /// Draws the frame with its bottom-left corner at the origin of `world`.
    void draw(const SpriteFrame& frame, const Transform& world, Rgba tint, Blend blend = Blend::Normal);
    /// Stretches `part` of the untrimmed picture, measured from its bottom-left corner, over `target`.
    void drawPart(const SpriteFrame& frame, const Rect& part, const Rect& target, const Transform& world, Rgba tint,
                  Blend blend = Blend::Normal);
    void fill(const Rect& area, const Transform& world, Rgba color);
    /// The corners at which draw() puts a frame that has a texture, before `world`, with their texture coordinates:
    /// for pictures drawn by the hundred every frame, worked out once and handed to drawQuad().
    static Quad cornersOf(const SpriteFrame& frame);
    /// Draws `corners`, given in the node's space, through `world`; their colours are ignored.
    void drawQuad(const Ptr<Texture>& texture, const Quad& corners, const Transform& world, Rgba tint,
                  Blend blend = Blend::Normal);

    /// The part of the screen that can be drawn on now.
    const Rect& clip() const { return m_clip; }

    /// Runs `drawing` with a new, black texture of `pixels` in the window's place. Usable within a frame too.
    Ptr<Texture> renderToTexture(Size pixels, const std::function<void()>& drawing);
    Image readTexture(const Texture& texture) const;

    /// Shown everything that goes to GL, just before it does.
    using Inspector = std::function<void(std::span<const Quad>, std::span<const Batch>)>;
    void setInspector(Inspector inspector) { m_inspector = std::move(inspector); }

private:
    struct Target {
        Size pixels;
        // A texture's first row is its top one, the window's its bottom one.
        bool isTexture = false;
    };

    void add(const Ptr<Texture>& texture, const Quad& quad, bool blended);
    void flush();
    void applyClip(const Rect& clip) const;

    unsigned m_program = 0, m_vertexBuffer = 0, m_indexBuffer = 0;
    int m_projection = 0;
    Ptr<Texture> m_white;
    Target m_target;
    Rect m_clip{{}, kDesignSize};
    std::vector<Quad> m_quads;
    std::vector<Batch> m_batches;
    Inspector m_inspector;
};

} // namespace engine
