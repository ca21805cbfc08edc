/*
 * Maps a touch along the track to a value and shows it by bar and thumb. Touches, setRange() and
 * direct calls all go through setValue(), which clamps, moves the pictures and then notifies.
 */
#include "engine/widgets/Slider.h"

#include "engine/widgets/ProgressBar.h"

namespace engine {

namespace {

constexpr uint8_t kDisabledOpacity = 128;

} // namespace

Slider::Slider(SpriteFrame track, SpriteFrame bar, SpriteFrame thumb) {
    setAnchorPoint(anchor::kCentre);
    setContentSize(track.size);
    const Vec2 leftEnd = contentSize().at(anchor::kLeft);
    place(make<Sprite>(std::move(track)), contentSize().centre());
    m_bar = place(make<ProgressBar>(std::move(bar)), leftEnd);
    m_bar->setAnchorPoint(anchor::kLeft);
    m_thumb = place(make<Sprite>(std::move(thumb)), leftEnd);
    takeTouches(0, Claims::Own);
}

void Slider::setRange(float minimum, float maximum) {
    m_minimum = minimum;
    // Reversed ends collapse onto the minimum, since std::clamp needs them in order: 5 and 3 give
    // 5 and 5.
    m_maximum = std::max(minimum, maximum);
    setValue(m_value);
}

void Slider::setValue(float value) {
    const float previous = std::exchange(m_value, std::clamp(value, m_minimum, m_maximum));
    // With a range of 10 to 30, a value of 15 gives 0.25; equal ends give 0 instead of dividing by
    // zero.
    m_bar->setProgress(m_maximum > m_minimum ? (m_value - m_minimum) / (m_maximum - m_minimum) : 0);
    m_thumb->setX(m_bar->progress() * contentSize().width);
    if (m_value != previous && m_onChanged)
        m_onChanged(m_value);
}

void Slider::setEnabled(bool enabled) {
    m_enabled = enabled;
    m_thumb->setOpacity(enabled ? 255 : kDisabledOpacity);
}

bool Slider::onTouchBegan(const Touch& touch) {
    // A thin track is as easy to hit as its thumb.
    const Size track = contentSize(), thumb = m_thumb->contentSize();
    // Half a thumb is added at each end: track 200 and thumb 30 reach from -15 to 215.
    const Rect reach =
        Rect::centredOn(track.centre(), {track.width + thumb.width, std::max(track.height, thumb.height)});
    if (!m_enabled || !isShown() || !reach.contains(toLocal(touch.location)))
        return false;
    onTouchMoved(touch);
    return true;
}

void Slider::onTouchMoved(const Touch& touch) {
    // Disabling may come in mid-touch. A finger beyond the track gives a value outside the range,
    // which setValue() clamps.
    if (m_enabled && contentSize().width > 0)
        setValue(std::lerp(m_minimum, m_maximum, toLocal(touch.location).x / contentSize().width));
}

} // namespace engine
