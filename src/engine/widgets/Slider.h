// A thumb that the finger moves along a track to choose a value.
#pragma once

#include "engine/input/Touch.h"

namespace engine {

class ProgressBar;

/// Anchored at its centre and as large as its track. It runs from 0 to 1 at first, and takes touches at priority 0.
class Slider : public TouchNode {
public:
    /// The bar covers the track from its left end to the thumb.
    Slider(SpriteFrame track, SpriteFrame bar, SpriteFrame thumb);

    /// The ends may be equal. The value is brought within them.
    void setRange(float minimum, float maximum);

    float value() const { return m_value; }
    void setValue(float value);
    /// Hears every change of the value, by the finger or by a call.
    void setOnChanged(std::function<void(float value)> callback) { m_onChanged = std::move(callback); }

    bool isEnabled() const { return m_enabled; }
    /// A disabled slider ignores the finger and dims its thumb.
    void setEnabled(bool enabled);

protected:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;

private:
    Ptr<ProgressBar> m_bar;
    Ptr<Node> m_thumb;
    float m_minimum = 0, m_maximum = 1, m_value = 0;
    bool m_enabled = true;
    std::function<void(float)> m_onChanged;
};

} // namespace engine
