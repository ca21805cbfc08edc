/*
 * Runs the engine's real director without a visible window, one fixed frame at a time. Time passes
 * only through step(), which moves the clock and then updates the director; the gestures are built
 * from touches with steps between them. Points are in design units with y upwards, and are
 * converted to window pixels for touches and for reading captured images.
 */
#include "support/Stage.h"

#include "engine/base/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "engine/widgets/Menu.h"
#include "support/Folders.h"

#include <algorithm>
#include <ostream>

namespace engine {

// The unary plus turns the channels into ints, which would otherwise print as characters.
void PrintTo(const Rgba& color, std::ostream* out) {
    *out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ")";
}

void PrintTo(const Vec2& point, std::ostream* out) {
    *out << "(" << point.x << ", " << point.y << ")";
}

void PrintTo(const Size& size, std::ostream* out) {
    *out << size.width << " x " << size.height;
}

void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.width << " x " << rect.height << " at (" << rect.x << ", " << rect.y << ")";
}

} // namespace engine

namespace support {

using namespace engine;

namespace {

int framesIn(float seconds) {
    // Rounds up, and as a frame is slightly over 1/60 s, 0.1 s is 5.9999 frames and gives 6. With
    // a frame slightly under, it would give 7.
    return static_cast<int>(std::ceil(seconds / toSeconds(Stage::kFrame)));
}

/// Whether a button of a menu in the tree lies under the point and has shown or moved too lately to take a press.
bool hasNewButtonAt(const Node& node, Vec2 point) {
    if (const auto* menu = dynamic_cast<const Menu*>(&node))
        if (const MenuItem* item = menu->itemAt(point);
            item && !menu->hasStood(*item, TouchDispatcher::isSecondTap(point)))
            return true;
    return std::ranges::any_of(node.children(), [&](const auto& child) { return hasNewButtonAt(*child, point); });
}

} // namespace

Stage::Stage(Size windowSize) : m_window(Window::open("Tarnvale", windowSize, Window::Mode::OffScreen)) {
    // The last argument, 0, keeps a driver that the environment already names.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!m_window)
        throw std::runtime_error("no off-screen GL context");
    // A fixed seed makes each test draw the same random numbers.
    Random::seed(1);
    director.setFrameSize(windowSize);
}

Stage::~Stage() {
    // The director outlives this stage, so its nodes are dropped here, while the window, a member,
    // still exists.
    director.purge();
}

Scene& Stage::scene() {
    if (director.GetSceneCount() == 0)
        director.pushScene(make<Scene>());
    // A pushed scene may not be running yet; this update starts it without moving the clock.
    if (!director.runningScene())
        director.update();
    return *director.runningScene();
}

void Stage::step() {
    clock.advance(kFrame);
    director.update();
}

void Stage::run(float seconds) {
    // Calls the virtual step(), so a derived stage's override takes part in each frame.
    for (int frames = framesIn(seconds); frames > 0; --frames)
        step();
}

void Stage::waitForButtonsAt(Vec2 point) {
    // Looks up the running scene anew each time, since a step may change it. The overlay is
    // searched as well.
    const auto tooNew = [&] {
        const Scene* scene = director.runningScene();
        return TouchDispatcher::isSecondTap(point) || (scene && hasNewButtonAt(*scene, point)) ||
               hasNewButtonAt(director.overlay(), point);
    };
    // The wait is bounded: a button that never stops moving is pressed anyway.
    for (int frame = 0; frame <= framesIn(toSeconds(kDoubleTapTime)) && tooNew(); ++frame)
        step();
}

void Stage::tap(Vec2 point, float seconds) {
    waitForButtonsAt(point);
    press(point);
    run(seconds);
    lift(point);
    step();
}

void Stage::tapRepeatedly(Vec2 point, int taps) {
    // Held a tenth of a second, as a hand holds it, and so across a tick of the city's map.
    constexpr int kFramesHeld = 6, kFramesApart = 5;
    // Waits only before the first tap, so later ones can land on whatever the first brought up.
    waitForButtonsAt(point);
    for (int tap = 0; tap < taps; ++tap) {
        press(point);
        for (int frame = 0; frame < kFramesHeld; ++frame)
            step();
        lift(point);
        for (int frame = 0; frame < kFramesApart; ++frame)
            step();
    }
}

void Stage::drag(Vec2 from, Vec2 to, float seconds) {
    waitForButtonsAt(from);
    press(from);
    // At least one frame, so that a drag of no length in time still moves. The last slide lands
    // exactly on `to`.
    const int frames = std::max(framesIn(seconds), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        step();
        slide(lerp(from, to, static_cast<float>(frame) / frames));
    }
    lift(to);
    step();
}

Image Stage::capture() {
    director.draw();
    return director.renderer().readFrame();
}

Rgba Stage::pixelAt(const Image& window, Vec2 point) {
    const int column = static_cast<int>(point.x * window.width / kDesignSize.width);
    // Rows run from the top and points from the bottom, so y = 0 reads the last row. The point
    // must lie below the design size on both axes.
    const int row = window.height - 1 - static_cast<int>(point.y * window.height / kDesignSize.height);
    const uint8_t* pixel = &window.pixels.at((static_cast<size_t>(row) * window.width + column) * 4);
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

void Stage::screenshot(std::string_view name) {
    if (!saveImage(capture(), buildDir() / "screenshots" / (std::string(name) + ".png")))
        throw std::runtime_error("cannot save the screenshot " + std::string(name));
}

Ptr<Texture> Stage::plainTexture(int width, int height, Rgba color) {
    Image image{width, height, {}};
    for (int i = 0; i < width * height; ++i)
        image.pixels.insert(image.pixels.end(), {color.r, color.g, color.b, color.a});
    return Texture::create(image);
}

void Stage::touch(TouchPhase phase, Vec2 point) {
    const Size window = director.frameSize();
    // Scales to the window and flips y: in a window twice the design size, a point 10 above the
    // bottom lands 20 pixels above the lower edge.
    director.touch(phase, {point.x * window.width / kDesignSize.width,
                           (kDesignSize.height - point.y) * window.height / kDesignSize.height});
}

} // namespace support
