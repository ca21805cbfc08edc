/*
 * Quads are gathered in memory and handed to GL late. The drawing methods turn a frame, a quad or
 * a filled area into four vertices, already moved by `world`, and pass them to add(), which drops
 * what lies outside the clip and merges the rest into batches. flush() uploads everything queued
 * and issues one draw call per batch; it runs at the end of a frame, when the queue is full, and
 * before and after drawing into a texture. Each batch records its clip, so a Scissor changes only
 * m_clip and never has to flush.
 */
#include "engine/render/Renderer.h"

#include "engine/base/Log.h"
#include "engine/io/Image.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <cstddef>

namespace engine {

namespace {

// As many as 16-bit indices can reach.
constexpr size_t kMaxQuads = 65536 / 4;
constexpr size_t kIndicesPerQuad = 6;
constexpr Rect kWholeScreen{{}, kDesignSize};

enum Attribute : GLuint { kPosition, kUv, kColor };

constexpr const char* kVertexShader = R"(
    uniform vec4 projection;
    attribute vec2 position;
    attribute vec2 uv;
    attribute vec4 color;
    varying vec2 v_uv;
    varying vec4 v_color;
    void main() {
        gl_Position = vec4(position * projection.xy + projection.zw, 0.0, 1.0);
        v_uv = uv;
        v_color = color;
    })";

// Medium precision cannot address every pixel of a large sheet.
constexpr const char* kFragmentShader = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    precision highp sampler2D;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture;
    varying vec2 v_uv;
    varying vec4 v_color;
    void main() {
        gl_FragColor = texture2D(picture, v_uv) * v_color;
    })";

// Compile status is not read: a shader that fails to compile also fails the link, which is logged.
// The program is returned either way.
GLuint buildProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [type, source] :
         {std::pair(GL_VERTEX_SHADER, kVertexShader), std::pair(GL_FRAGMENT_SHADER, kFragmentShader)}) {
        const GLuint shader = glCreateShader(type);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // An attached shader is only marked here; GL frees it together with the program.
        glDeleteShader(shader);
    }
    // Locations take effect at the next link, so they are bound before it. describe() relies on
    // these numbers.
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kUv, "uv");
    glBindAttribLocation(program, kColor, "color");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char reason[512] = "";
        glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
        logLine("The sprite shader does not build: %s", reason);
    }
    return program;
}

// `offset` counts bytes into whatever buffer is bound to GL_ARRAY_BUFFER, so the vertex buffer
// must be bound first. Types other than float are normalised, which turns colour bytes 0 to 255
// into 0 to 1.
void describe(Attribute attribute, GLint count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Renderer::Vertex),
                          reinterpret_cast<const void*>(offset));
}

// With premultiplied colours, adding is blending with no alpha, so both blends share their batches.
Rgba vertexColor(Rgba tint, Blend blend) {
    // A tint of (255, 128, 0) with alpha 128 becomes (128, 64, 0), with alpha 128 for a normal
    // blend and 0 for an additive one.
    const auto scaled = [&](uint8_t channel) { return static_cast<uint8_t>(channel * tint.a / 255); };
    return {scaled(tint.r), scaled(tint.g), scaled(tint.b), blend == Blend::Additive ? uint8_t(0) : tint.a};
}

/// The corners of an upright rectangle, in the order of a quad.
Renderer::Quad quadOver(const Rect& area, const auto& corner) {
    return {corner(area.x, area.y), corner(area.right(), area.y), corner(area.x, area.top()),
            corner(area.right(), area.top())};
}

/// Where a point of the untrimmed picture, measured from its bottom-left corner, lies in the frame's texture.
Vec2 uvAt(const SpriteFrame& frame, Vec2 point) {
    const Rect stored = frame.trimmedArea();
    const Vec2 inStored = point - stored.origin();
    // Texture rows run downwards, hence the flipped y. For a picture 10 wide and 20 high, the
    // top-left corner (0, 20) maps to pixel (0, 0) when upright, and to (20, 0), the stored
    // top-right, when rotated.
    const Vec2 pixel = frame.rotated ? Vec2(inStored.y, inStored.x) : Vec2(inStored.x, stored.height - inStored.y);
    return (frame.rect.origin() + pixel) * Vec2(1.f / frame.texture->width(), 1.f / frame.texture->height());
}

// glClear obeys the scissor test, so this counts on flush() having left it switched off.
void clearToBlack(Size pixels) {
    glViewport(0, 0, static_cast<GLsizei>(pixels.width), static_cast<GLsizei>(pixels.height));
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Reads the framebuffer bound at the moment, in GL's row order: bottom row first for the window,
// top row first for a texture.
Image readPixels(int width, int height) {
    Image image{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    return image;
}

/// Points GL at a texture for the life of the object.
class Framebuffer {
public:
    // The previous binding is remembered rather than taken to be the window's, so that one
    // renderToTexture() can run inside another.
    explicit Framebuffer(const Texture& texture) {
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &m_previous);
        glGenFramebuffers(1, &m_name);
        glBindFramebuffer(GL_FRAMEBUFFER, m_name);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.glName(), 0);
    }
    Framebuffer(const Framebuffer&) = delete;
    // Only the framebuffer goes; the attached texture and its picture live on.
    ~Framebuffer() {
        glBindFramebuffer(GL_FRAMEBUFFER, m_previous);
        glDeleteFramebuffers(1, &m_name);
    }

private:
    GLuint m_name = 0;
    GLint m_previous = 0;
};

} // namespace

// Scissors must end in the reverse order of their making, since each one puts back the clip it
// found.
Renderer::Scissor::Scissor(Renderer& renderer, const Rect& area) : m_renderer(renderer), m_outer(renderer.m_clip) {
    renderer.m_clip = m_outer.intersection(area);
}

// m_projection is looked up in m_program, so m_program must stay declared before it.
Renderer::Renderer() : m_program(buildProgram()), m_projection(glGetUniformLocation(m_program, "projection")) {
    constexpr uint8_t kWhitePixel[] = {255, 255, 255, 255};
    // One white pixel lets fill() use the same shader as pictures: white times the vertex colour
    // is that colour, whatever the texture coordinates.
    m_white = make<Texture>(kWhitePixel, 1, 1, Size(1, 1), true);

    std::vector<GLushort> indices(kMaxQuads * kIndicesPerQuad);
    for (size_t i = 0; i < indices.size(); ++i) {
        constexpr size_t kCorners[kIndicesPerQuad] = {0, 1, 2, 2, 1, 3};
        // The second quad, i from 6 to 11, gets 4, 5, 6, 6, 5, 7: two triangles sharing a
        // diagonal. The last quad ends at 16383 * 4 + 3 = 65535, the largest 16-bit index.
        indices[i] = static_cast<GLushort>(i / kIndicesPerQuad * 4 + kCorners[i % kIndicesPerQuad]);
    }
    glGenBuffers(1, &m_vertexBuffer);
    glGenBuffers(1, &m_indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
}

Renderer::~Renderer() {
    glDeleteBuffers(1, &m_vertexBuffer);
    glDeleteBuffers(1, &m_indexBuffer);
    glDeleteProgram(m_program);
}

// m_clip is not reset here, so every Scissor of the previous frame must have ended.
void Renderer::beginFrame(Size pixels) {
    m_target = {pixels};
    clearToBlack(pixels);
}

void Renderer::endFrame() {
    flush();
}

Image Renderer::readFrame() const {
    Image image = readPixels(static_cast<int>(m_target.pixels.width), static_cast<int>(m_target.pixels.height));
    const auto row = [&](int y) { return image.pixels.begin() + ptrdiff_t(y) * image.width * 4; };
    // GL delivers the bottom row first. With 5 rows, 0 and 4 then 1 and 3 change places, and row 2
    // stays.
    for (int y = 0; y < image.height / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(image.height - 1 - y));
    return image;
}

void Renderer::draw(const SpriteFrame& frame, const Transform& world, Rgba tint, Blend blend) {
    const Rect whole = frame.trimmedArea();
    drawPart(frame, whole, whole, world, tint, blend);
}

void Renderer::drawPart(const SpriteFrame& frame, const Rect& part, const Rect& target, const Transform& world,
                        Rgba tint, Blend blend) {
    const Rect stored = frame.trimmedArea();
    const Rect shown = part.intersection(stored);
    if (!frame || tint.a == 0 || shown.empty())
        return;

    // The scale comes from the whole `part`, not from `shown`, so trimmed margins keep their room.
    // If `part` spans 0 to 100, stored pixels 10 to 90 and `target` 0 to 200, the picture covers
    // 20 to 180.
    const Vec2 stretch(target.width / part.width, target.height / part.height);
    const Rgba color = vertexColor(tint, blend);
    const auto corner = [&](float x, float y) -> Vertex {
        return {world.apply(target.origin() + (Vec2(x, y) - part.origin()) * stretch), uvAt(frame, {x, y}), color};
    };
    // Additive colours have alpha 0, so they are blended even when the texture is opaque.
    add(frame.texture, quadOver(shown, corner), color.a != 255 || !frame.texture->isOpaque());
}

Renderer::Quad Renderer::cornersOf(const SpriteFrame& frame) {
    return quadOver(frame.trimmedArea(), [&](float x, float y) -> Vertex { return {{x, y}, uvAt(frame, {x, y}), {}}; });
}

// Vertices are transformed here rather than in the shader, so quads with different `world`
// transforms can share a batch. `texture` must not be null unless the tint is fully transparent.
void Renderer::drawQuad(const Ptr<Texture>& texture, const Quad& corners, const Transform& world, Rgba tint,
                        Blend blend) {
    if (tint.a == 0)
        return;
    const Rgba color = vertexColor(tint, blend);
    Quad placed = corners;
    for (Vertex& vertex : placed)
        vertex = {world.apply(vertex.position), vertex.uv, color};
    add(texture, placed, color.a != 255 || !texture->isOpaque());
}

void Renderer::fill(const Rect& area, const Transform& world, Rgba color) {
    if (color.a == 0)
        return;
    const auto corner = [&](float x, float y) -> Vertex {
        return {world.apply(Vec2(x, y)), {}, vertexColor(color, Blend::Normal)};
    };
    add(m_white, quadOver(area, corner), color.a != 255);
}

Ptr<Texture> Renderer::renderToTexture(Size pixels, const std::function<void()>& drawing) {
    // What is queued so far belongs to the outer target and must reach it before the framebuffer
    // changes.
    flush();
    // Marking it opaque holds: it is cleared to alpha 1, and both blends leave an alpha of 1 as it
    // is.
    auto texture =
        make<Texture>(nullptr, static_cast<int>(pixels.width), static_cast<int>(pixels.height), pixels, true);
    const Framebuffer framebuffer(*texture);
    const Target outerTarget = std::exchange(m_target, {pixels, true});
    // An outer Scissor must not cut the picture, which shows the whole design area scaled to
    // `pixels`.
    const Rect outerClip = std::exchange(m_clip, kWholeScreen);
    clearToBlack(pixels);
    drawing();
    // Must run while the texture is still bound and m_target still describes it; `framebuffer`
    // lets go only on return.
    flush();
    m_target = outerTarget;
    m_clip = outerClip;
    return texture;
}

// No rows are swapped, as in readFrame(), because textures hold their top row first.
Image Renderer::readTexture(const Texture& texture) const {
    const Framebuffer framebuffer(texture);
    return readPixels(texture.width(), texture.height());
}

void Renderer::add(const Ptr<Texture>& texture, const Quad& quad, bool blended) {
    // These are the bounds of the transformed corners, so a turned quad may pass the test below
    // although only its bounding box meets the clip.
    const auto [left, right] =
        std::minmax({quad[0].position.x, quad[1].position.x, quad[2].position.x, quad[3].position.x});
    const auto [bottom, top] =
        std::minmax({quad[0].position.y, quad[1].position.y, quad[2].position.y, quad[3].position.y});
    if (right <= m_clip.x || left >= m_clip.right() || top <= m_clip.y || bottom >= m_clip.top())
        return;

    // Comes before the look at the last batch, because flush() empties m_batches.
    if (m_quads.size() == kMaxQuads)
        flush();
    const Batch* last = m_batches.empty() ? nullptr : &m_batches.back();
    // Only the last batch may grow. Joining an earlier one would draw this quad beneath those
    // queued in between.
    if (!last || last->texture != texture || last->blended != blended || last->clip != m_clip)
        m_batches.push_back({texture, blended, m_clip, m_quads.size(), 0});
    ++m_batches.back().quadCount;
    m_quads.push_back(quad);
}

void Renderer::flush() {
    if (m_quads.empty())
        return;
    if (m_inspector)
        m_inspector(m_quads, m_batches);

    // At y = 0 the window gets -1, its bottom edge. A texture gets +1, its last row, so the design
    // area's top lands in row 0.
    const float up = m_target.isTexture ? -1 : 1;
    glViewport(0, 0, static_cast<GLsizei>(m_target.pixels.width), static_cast<GLsizei>(m_target.pixels.height));
    glUseProgram(m_program);
    glUniform4f(m_projection, 2 / kDesignSize.width, 2 * up / kDesignSize.height, -1, -up);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, std::span(m_quads).size_bytes(), m_quads.data(), GL_STREAM_DRAW);
    describe(kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
    describe(kUv, 2, GL_FLOAT, offsetof(Vertex, uv));
    describe(kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    // Result = source + behind * (1 - alpha). A source of 128 over 200 gives about 228 with alpha
    // 128, and 328, capped at 255, with alpha 0.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    // The first batch sets both blending and clip, as nothing is assumed about the state GL was
    // left in.
    const Batch* previous = nullptr;
    for (const Batch& batch : m_batches) {
        if (!previous || batch.blended != previous->blended)
            (batch.blended ? glEnable : glDisable)(GL_BLEND);
        if (!previous || batch.clip != previous->clip)
            applyClip(batch.clip);
        glBindTexture(GL_TEXTURE_2D, batch.texture->glName());
        // The offset is in bytes: a batch of 3 quads starting at quad 10 draws 18 indices from
        // byte 10 * 6 * 2 = 120.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quadCount * kIndicesPerQuad), GL_UNSIGNED_SHORT,
                       reinterpret_cast<const void*>(batch.firstQuad * kIndicesPerQuad * sizeof(GLushort)));
        previous = &batch;
    }
    glDisable(GL_SCISSOR_TEST);
    m_quads.clear();
    // Until here the batches keep their textures alive, even if whoever drew them has let go
    // since.
    m_batches.clear();
}

void Renderer::applyClip(const Rect& clip) const {
    if (clip == kWholeScreen) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // Edges are rounded, not sizes, so clips that touch in design points also touch in pixels. At
    // 1.5 pixels a point, 1 to 3 becomes 2 to 5 and 3 to 5 becomes 5 to 8.
    const auto column = [&](float x) { return GLint(std::lround(x * m_target.pixels.width / kDesignSize.width)); };
    const auto row = [&](float y) { return GLint(std::lround(y * m_target.pixels.height / kDesignSize.height)); };
    // Textures are drawn upside down, so the clip is mirrored: in a design height of 100, a clip
    // from 10 to 30 covers 70 to 90.
    const float bottom = m_target.isTexture ? kDesignSize.height - clip.top() : clip.y;
    glEnable(GL_SCISSOR_TEST);
    glScissor(column(clip.x), row(bottom), column(clip.right()) - column(clip.x),
              row(bottom + clip.height) - row(bottom));
}

} // namespace engine
