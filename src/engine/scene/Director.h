// Runs the frames, keeps the stack of scenes, and passes on what the host's finger does.
#pragma once

#include "engine/base/Clock.h"
#include "engine/base/FreedMemory.h"
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/scene/FrameHook.h"
#include "engine/scene/Transition.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace engine {

class Node;
class Renderer;
class Scene;
class TransitionScene;
struct Image;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class Director {
public:
    /// What a host aims for between two frames.
    static constexpr std::chrono::microseconds kFrameInterval{1'000'000 / 60};

    static Director& instance();

    /// Call with the GL context current: first when it exists, then whenever the window's size in pixels changes.
    void setFrameSize(Size pixels);
    Size frameSize() const { return m_frameSize; }
    bool hasView() const { return m_renderer != nullptr; }
    Renderer& renderer() { return *m_renderer; }

    /// One turn of the host's loop: sleeps 10 ms (50 ms while the animation is stopped), updates and draws.
    void mainLoop();
    /// Takes over a scene change, then runs the hooks, finished HTTP requests and the scheduler.
    void update();
    void draw();
    /// The running scene without the overlay, drawn off screen at the design size.
    Image captureScene();

    void stopAnimation() { m_animating = false; }
    void startAnimation() { m_animating = true; }
    bool isAnimating() const { return m_animating; }

    /// `pixel` is measured from the window's top-left corner.
    void touch(TouchPhase phase, Vec2 pixel);

    void setHook(HookSlot slot, FrameHook* hook) { m_hooks[static_cast<size_t>(slot)] = hook; }
    void setPurgeListener(std::function<void()> listener) { m_purgeListener = std::move(listener); }
    /// Calls and forgets the purge listener, then lets go of every scene, hook and GL object. Not for use in a frame.
    void purge();

    /// The transition while one runs; null before the first scene.
    Scene* runningScene() const;
    /// Drawn after the scene, and always on stage.
    Node& overlay();
    int GetSceneCount() const { return static_cast<int>(m_stack.size()); }
    /// Between the request of a scene change and the end of its transition.
    bool isChangingScene() const { return m_pending || m_transition; }

    /// Scene changes take effect in the next frame. The first scene is pushed too; the root is never popped.
    void pushScene(Ptr<Scene> scene, Transition transition = {});
    void replaceScene(Ptr<Scene> scene, Transition transition = {});
    void popScene();
    void popToRootScene();

    /// 0 when done, -1 without a scene, 1 while a change is pending, 2 while a transition runs.
    int SafePushScene(Ptr<Scene> scene, Transition transition = {});
    int SafeReplaceScene(Ptr<Scene> scene, Transition transition = {});
    /// 0 when done, 1 while a change is pending, 2 on the root scene, 3 while a transition runs.
    int SafePopScene();
    int SafePopToRootScene();

private:
    Director();

    int refusalToEnter(const Ptr<Scene>& scene) const;
    int refusalToPop() const;
    void shrinkStack(size_t count);
    void takeOverSceneChange();
    void finishTransition();
    void retire(Ptr<Scene> scene);

    std::unique_ptr<Renderer> m_renderer;
    Size m_frameSize = kDesignSize;
    bool m_animating = true;
    std::optional<Clock::Duration> m_lastFrame;
    std::array<FrameHook*, 3> m_hooks{};
    FreedMemory m_freedMemory;
    std::function<void()> m_purgeListener;

    std::vector<Ptr<Scene>> m_stack;
    Ptr<Scene> m_current;
    std::optional<Transition> m_pending;
    Ptr<TransitionScene> m_transition;
    Ptr<Node> m_overlay;
};

} // namespace engine
