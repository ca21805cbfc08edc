// Steps every running action and then every timer, once a frame.
#pragma once

#include "engine/base/Object.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Node;

/// A function of the seconds since its last call, or of nothing.
class TickCallback {
public:
    template <std::invocable<float> F>
    TickCallback(F function) : m_call(std::move(function)) {}
    template <std::invocable F>
    TickCallback(F function) : m_call([function = std::move(function)](float) mutable { function(); }) {}

    void operator()(float seconds) const { m_call(seconds); }

private:
    std::function<void(float)> m_call;
};

/// A running action or timer. One that belongs to a node waits while the node is off stage.
class Task : public Object {
public:
    void stop() { m_stopped = true; }
    bool isStopped() const { return m_stopped; }

protected:
    explicit Task(Node* node) : m_node(node) {}
    virtual void step(float seconds) = 0;

    Node* const m_node; // A node stops its tasks before it dies.
    bool m_stopped = false;

private:
    friend struct Scheduler;
};

class TimerTask : public Task {
public:
    TimerTask(Node* node, std::string_view name) : Task(node), m_name(name) {}

    const std::string& name() const { return m_name; }
    /// Keeps the time already waited.
    void set(float interval, TickCallback callback, bool once);

private:
    void step(float seconds) override;

    std::string m_name;
    std::shared_ptr<TickCallback> m_callback;
    float m_interval = 0, m_waited = 0, m_sinceCall = 0;
    bool m_once = false;
};

/// A schedule for something that is not a node. It runs in every scene until stopped or destroyed.
class Timer {
public:
    Timer() = default;
    Timer(const Timer&) = delete;
    ~Timer() { stop(); }

    /// An interval of 0 means every frame.
    void start(float interval, TickCallback callback);
    void stop();
    bool isRunning() const { return m_task && !m_task->isStopped(); }

private:
    Ptr<TimerTask> m_task;
};

struct Scheduler {
    static void addAction(Ptr<Task> task);
    static void addTimer(Ptr<Task> task);
    /// What is added during a step takes its first step in the next one.
    static void step(float seconds);
    static void stopAll();
};

} // namespace engine
