// An animated character: a node that plays the animations of one SCML document.
#pragma once

#include "app/Prelude.h"
#include "engine/scene/Node.h"

namespace game {

/// It stands in its first pose until start(). Mirroring and setScaleX() turn the figure and not its children.
class SkeletalFigure : public Node {
public:
    static constexpr int kEndless = -1;
    /// A document with its sheet, shared by all figures of one path.
    struct Model;

    /// `path` is a resource path without extension. Null when its sheet or document cannot be read.
    static Ptr<SkeletalFigure> createWithResPath(std::string_view path);

    explicit SkeletalFigure(std::shared_ptr<const Model> model);

    const std::string& path() const;

    void start();
    void pause() { m_paused = true; }
    void restart() { m_paused = false; }

    /// Plays from the start, `loops` times. An index without an animation changes nothing.
    void playActionWithIndex(int index, int loops);
    /// Counts the loops afresh without restarting.
    void setLoop(int loops);
    int currentAnimation() const { return m_current; }
    /// A finished animation holds its last pose.
    bool isDone() const { return isDone(m_current); }
    bool isDone(int index) const;
    int getCurrKeyframe() const { return static_cast<int>(m_key); }

    void setFlipX(bool mirrored) { m_mirrored = mirrored; }
    void setScaleX(float scale) override { m_figureScaleX = scale; }

protected:
    void draw(Renderer& renderer, const Transform& world) override;

private:
    struct AnimationState {
        uint8_t alpha = 255;
        bool done = false;
    };

    bool hasAnimation(int index) const { return index >= 0 && index < std::ssize(m_states); }
    void update(float dt);

    std::shared_ptr<const Model> m_model;
    std::vector<AnimationState> m_states;
    int m_current = 0, m_loops = kEndless, m_loopsPlayed = 0;
    size_t m_key = 0;
    float m_time = 0, m_figureScaleX = 1;
    bool m_paused = false, m_mirrored = false;
};

namespace ImageResource {
inline Ptr<SkeletalFigure> createSpriteX(std::string_view path) {
    return SkeletalFigure::createWithResPath(path);
}
} // namespace ImageResource

} // namespace game
