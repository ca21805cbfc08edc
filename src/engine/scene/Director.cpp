/*
 * Drives the frames and moves scenes on and off stage. Requests to push, replace or pop edit
 * m_stack and set m_pending; the next update() compares the top of the stack with m_current and
 * either swaps them at once or lets a TransitionScene run in between. So m_stack says what should
 * be shown and m_current what has been taken over, and the two may differ until then.
 * setFrameSize() must come before the first draw(), as it creates the renderer.
 */
#include "engine/scene/Director.h"

#include "engine/io/Http.h"
#include "engine/io/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/TransitionScene.h"

#include <thread>

namespace engine {

using namespace std::chrono_literals;

Director::Director() = default;

// Never destroyed: its scenes must go in purge(), while there is still a GL context.
Director& Director::instance() {
    static Director& director = *new Director;
    return director;
}

void Director::setFrameSize(Size pixels) {
    // At least one pixel each way, because touch() divides by this size.
    m_frameSize = {std::max(pixels.width, 1.f), std::max(pixels.height, 1.f)};
    if (!m_renderer)
        m_renderer = std::make_unique<Renderer>();
}

void Director::mainLoop() {
    std::this_thread::sleep_for(m_animating ? 10ms : 50ms);
    update();
    draw();
}

void Director::update() {
    const Clock::Duration now = Clock::now();
    // In the first frame m_lastFrame is empty, so now is subtracted from itself and dt is 0. A
    // clock that steps back also gives 0.
    const float dt = std::max(0.f, toSeconds(now - std::exchange(m_lastFrame, now).value_or(now)));

    if (m_transition) {
        m_transition->advance(dt);
        // A new request cuts a running transition short. The old change is completed first, so
        // that takeOverSceneChange() starts with no transition in place.
        if (m_transition->isOver() || m_pending)
            finishTransition();
    }
    if (m_pending)
        takeOverSceneChange();

    for (FrameHook* const& hook : m_hooks)
        if (hook)
            hook->tick(dt);
    Http::deliverCompleted();
    Scheduler::step(dt);
    m_freedMemory.afterFrame();
}

void Director::draw() {
    m_renderer->beginFrame(m_frameSize);
    if (Scene* scene = runningScene())
        scene->visit(*m_renderer, {});
    if (m_overlay)
        m_overlay->visit(*m_renderer, {});
    m_renderer->endFrame();
}

Image Director::captureScene() {
    return m_renderer->readTexture(*m_renderer->renderToTexture(kDesignSize, [this] {
        if (Scene* scene = runningScene())
            scene->visit(*m_renderer, {});
    }));
}

void Director::touch(TouchPhase phase, Vec2 pixel) {
    // Touches are dropped during a transition; one already under way was cancelled when the change
    // was taken over.
    if (m_transition)
        return;
    // Pixels count down from the top and design points up from the bottom, so y is flipped: in a
    // 200 by 100 window, pixel (50, 25) becomes the fractions (0.25, 0.75).
    const Vec2 point = kDesignSize.at({pixel.x / m_frameSize.width, 1 - pixel.y / m_frameSize.height});
    switch (phase) {
    case TouchPhase::Began: return TouchDispatcher::begin(point);
    case TouchPhase::Moved: return TouchDispatcher::move(point);
    case TouchPhase::Ended: return TouchDispatcher::end(point);
    case TouchPhase::Cancelled: return TouchDispatcher::cancel();
    }
}

void Director::purge() {
    if (const auto listener = std::exchange(m_purgeListener, nullptr))
        listener();
    m_hooks = {};
    // Emptied before the scenes on stage are retired, so that retire() no longer finds them in the
    // stack and cleans them up as well. The renderer is released only after the scenes and caches,
    // and m_pending is reset late because shrinkStack() sets it.
    shrinkStack(0);
    if (const auto transition = std::exchange(m_transition, nullptr))
        retire(transition->outgoing());
    retire(std::exchange(m_current, nullptr));
    if (const auto overlay = std::exchange(m_overlay, nullptr)) {
        overlay->exit();
        overlay->cleanUp();
    }
    Scheduler::stopAll();
    TouchDispatcher::forgetLastTouch();
    SpriteFrameCache::clear();
    TextureCache::clearRecent();
    m_pending.reset();
    m_lastFrame.reset();
    m_renderer.reset();
    m_animating = true;
}

Scene* Director::runningScene() const {
    return m_transition ? m_transition.get() : m_current.get();
}

Node& Director::overlay() {
    if (!m_overlay) {
        m_overlay = make<Node>();
        m_overlay->enter();
        m_overlay->finishEntering();
    }
    return *m_overlay;
}

void Director::pushScene(Ptr<Scene> scene, Transition transition) {
    m_stack.push_back(std::move(scene));
    m_pending = transition;
}

void Director::replaceScene(Ptr<Scene> scene, Transition transition) {
    // With A and B on the stack, replacing by C leaves A and C. If B is on stage, m_current still
    // holds it until the next frame.
    if (!m_stack.empty())
        shrinkStack(m_stack.size() - 1);
    pushScene(std::move(scene), transition);
}

void Director::popScene() {
    if (m_stack.size() > 1)
        shrinkStack(m_stack.size() - 1);
}

void Director::popToRootScene() {
    shrinkStack(1);
}

int Director::SafePushScene(Ptr<Scene> scene, Transition transition) {
    const int refusal = refusalToEnter(scene);
    if (refusal == 0)
        pushScene(std::move(scene), transition);
    return refusal;
}

int Director::SafeReplaceScene(Ptr<Scene> scene, Transition transition) {
    const int refusal = refusalToEnter(scene);
    if (refusal == 0)
        replaceScene(std::move(scene), transition);
    return refusal;
}

int Director::SafePopScene() {
    const int refusal = refusalToPop();
    if (refusal == 0)
        popScene();
    return refusal;
}

int Director::SafePopToRootScene() {
    const int refusal = refusalToPop();
    if (refusal == 0)
        popToRootScene();
    return refusal;
}

int Director::refusalToEnter(const Ptr<Scene>& scene) const {
    if (!scene)
        return -1;
    if (m_pending)
        return 1;
    return m_transition ? 2 : 0;
}

int Director::refusalToPop() const {
    if (m_pending)
        return 1;
    if (m_stack.size() < 2)
        return 2;
    return m_transition ? 3 : 0;
}

// A scene that is on stage stays there until the change is taken over; a covered one goes at once.
void Director::shrinkStack(size_t count) {
    while (m_stack.size() > count) {
        // Holds the scene through cleanUp(), since the stack's own reference goes with pop_back().
        const Ptr<Scene> scene = std::move(m_stack.back());
        m_stack.pop_back();
        m_pending = Transition();
        if (!scene->isRunning())
            scene->cleanUp();
    }
}

void Director::takeOverSceneChange() {
    const Transition transition = *std::exchange(m_pending, std::nullopt);
    const Ptr<Scene> incoming = m_stack.back();
    // A push and a pop within one frame leave the same scene on top, and then nothing needs to
    // change.
    if (incoming == m_current)
        return;

    TouchDispatcher::cancel();
    if (m_current && transition.kind != Transition::Kind::None) {
        // The outgoing scene stays on stage and the incoming one only enters; finishTransition()
        // later retires the first and calls finishEntering() on the second.
        m_transition = make<TransitionScene>(transition, std::exchange(m_current, incoming), incoming);
        incoming->enter();
        return;
    }
    retire(std::exchange(m_current, incoming));
    incoming->enter();
    incoming->finishEntering();
}

void Director::finishTransition() {
    // m_transition is cleared before the callbacks run, so that they see the new scene as the
    // running one and no transition in progress.
    Ptr<Scene> outgoing = std::exchange(m_transition, nullptr)->outgoing();
    retire(std::move(outgoing));
    m_current->finishEntering();
}

void Director::retire(Ptr<Scene> scene) {
    if (!scene)
        return;
    scene->exit();
    // A scene still in the stack is merely covered: its actions and timers wait for its return.
    // One that was popped or replaced ends them here.
    if (std::ranges::find(m_stack, scene) == m_stack.end())
        scene->cleanUp();
}

} // namespace engine
