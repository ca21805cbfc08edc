// Shows the queued guides one at a time, whenever the city is free for one.
#pragma once

#include "engine/scene/Scheduler.h"
#include "features/city/guide/GuideDefine.h"

#include <deque>

namespace game {

/// Where guides appear. The functions are called only while the node lives.
struct GuideHost {
    Weak<Node> node;
    std::function<bool()> isReadyForGuide;
    /// Puts the guide's overlay on stage. Null skips the guide.
    std::function<Ptr<Node>(const GuideDefine&)> createGuideLayer;
};

enum class EliteMissionStep { None, Activated, Queued, Shown, Touched, DungeonPointedAt, HeroPointedAt };
/// The character window counts on from WindowOpened, and its training module from TrainingChosen.
enum class TrainingStep { None, IconPointedAt, WindowOpened, TrainingChosen, TrainingDone, WindowClosed };

class GuideFunctionController {
public:
    static GuideFunctionController& getInstance();

    /// The logout reset.
    void clear();

    /// The main layer enters itself here.
    GuideHost host;
    /// Of the latest level-up message.
    uint32_t level = 0;
    EliteMissionStep eliteMissionStep = EliteMissionStep::None;
    TrainingStep trainingStep = TrainingStep::None;

    /// Starts the queue too. False for an overlay that is queued already; banners may repeat.
    bool addGuide(const GuideDefine& guide);
    size_t getGuideCount() const { return m_queue.size(); }
    /// From a guide's first appearance until the pause after it is over. No mission walks the player off meanwhile.
    bool isShowing() const { return m_showing; }
    /// For the overlay to call when it has ended.
    void nextPrepare();

private:
    enum class State { Wait, Build, Shown, Hide, Pause, Pop };

    void guide_step(float dt);
    State nextState(float dt);

    std::deque<GuideDefine> m_queue;
    State m_state = State::Wait;
    bool m_showing = false;
    float m_pausedSeconds = 0;
    Weak<Node> m_overlay;
    Timer m_timer;
};

} // namespace game
