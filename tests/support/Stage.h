// The real director on an off-screen window and a stepped clock, with a finger and a camera.
#pragma once

#include "engine/base/Clock.h"
#include "engine/base/Color.h"
#include "engine/io/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

#include <iosfwd>

namespace engine {
class Texture;
class Window;

void PrintTo(const Rgba& color, std::ostream* out);
void PrintTo(const Vec2& point, std::ostream* out);
void PrintTo(const Size& size, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);
} // namespace engine

namespace support {

/// Make it a base or the first member of a fixture, so that it outlives the nodes. All points are design points.
class Stage {
public:
    /// A little over 1/60 s, so that a whole number of frames covers any round time.
    static constexpr engine::Clock::Duration kFrame{16'667};

    explicit Stage(engine::Size windowSize = engine::kDesignSize);
    Stage(const Stage&) = delete;
    virtual ~Stage();

    /// The running scene; an empty one is started when there is none.
    engine::Scene& scene();

    /// One frame, without drawing it.
    virtual void step();
    void run(float seconds);

    void press(engine::Vec2 point) { touch(engine::TouchPhase::Began, point); }
    void slide(engine::Vec2 point) { touch(engine::TouchPhase::Moved, point); }
    void lift(engine::Vec2 point) { touch(engine::TouchPhase::Ended, point); }
    void cancelTouch() { touch(engine::TouchPhase::Cancelled, {}); }
    /// As a hand that waits to see the button: a menu's button that is moving or has only just moved takes no press
    /// yet, nor does a second tap near the last one reach what that one did not, so this first waits up to the double
    /// tap's time for either.
    /// Then it holds the finger down for `seconds`, and runs one more frame after lifting it. press() and lift() wait
    /// for nothing.
    void tap(engine::Vec2 point, float seconds = 0);
    /// What tap() waits for before it presses.
    void waitForButtonsAt(engine::Vec2 point);
    /// Taps as tap() does, and goes on tapping there as a quick hand does: each press held a tenth of a second and
    /// coming about 80 ms after the last lift, without waiting for what the first one brought.
    void tapRepeatedly(engine::Vec2 point, int taps);
    /// Waits as tap() does before it presses.
    void drag(engine::Vec2 from, engine::Vec2 to, float seconds = 0.3f);

    /// Draws a frame and gives the window's pixels.
    engine::Image capture();
    engine::Rgba pixelAt(engine::Vec2 point) { return pixelAt(capture(), point); }
    static engine::Rgba pixelAt(const engine::Image& window, engine::Vec2 point);
    /// Saves <build folder>/screenshots/<name>.png.
    void screenshot(std::string_view name);

    /// A texture of one colour.
    static engine::Ptr<engine::Texture> plainTexture(int width, int height, engine::Rgba color);

    engine::SteppedClock clock;
    engine::Director& director = engine::Director::instance();

private:
    void touch(engine::TouchPhase phase, engine::Vec2 point);

    std::unique_ptr<engine::Window> m_window;
};

} // namespace support
