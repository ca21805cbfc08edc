// A figure that stands on a map, with its feet at its origin and its name over its head.
#pragma once

#include "app/Prelude.h"
#include "engine/input/Touch.h"

namespace game {

class SkeletalFigure;
class TextViewFT;

class Person : public TouchNode {
public:
    /// Also the indexes of a hero's animations.
    enum class State { Standing, Walking };
    static constexpr int kLeft = -1, kRight = 1;

    /// How far a pet keeps behind, and how far outside the window the figure is still drawn.
    int figureWidth() const { return m_figureWidth; }
    int headNameHeight() const { return m_headNameHeight; }
    /// Null when the figure's files are missing.
    SkeletalFigure* getCurFigure() const { return m_figure.get(); }

    void setDirection(int direction);
    State getSpriteState() const { return m_state; }
    virtual void setSpriteState(State state) { m_state = state; }

protected:
    /// Enough for the widest NPC or pet, and its name, to slide into view instead of popping up.
    static constexpr int kAmpleWidth = 160;

    Person(int figureWidth, int headNameHeight) : m_figureWidth(figureWidth), m_headNameHeight(headNameHeight) {}

    /// False when the figure cannot be read.
    bool initFigure(std::string_view path);
    void addShadow();
    void setHeadName(std::string_view name, Color color);
    float headNameWidth() const;

    int m_figureWidth, m_headNameHeight;

private:
    State m_state = State::Standing;
    Ptr<SkeletalFigure> m_figure;
    Ptr<TextViewFT> m_headName;
};

} // namespace game
