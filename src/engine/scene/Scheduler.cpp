#include "engine/scene/Scheduler.h"

#include "engine/scene/Node.h"

namespace engine {

namespace {

using Tasks = std::vector<Ptr<Task>>;

struct Queues {
    Tasks actions, timers;
};

// Never destroyed: what its callbacks hold may need a GL context, which is gone by then.
Queues& queues() {
    static auto& tasks = *new Queues;
    return tasks;
}

// A dying task releases what its callback held, which may start or stop others; so none dies while the list is
// reshaped.
void dropStopped(Tasks& tasks) {
    size_t kept = 0;
    const size_t count = tasks.size();
    for (size_t i = 0; i < count; ++i) {
        Ptr<Task> task = std::move(tasks[i]);
        if (!task->isStopped())
            tasks[kept++] = std::move(task);
    }
    tasks.erase(tasks.begin() + kept, tasks.begin() + count);
}

// A callback may belong to any node further up, and may remove it.
void holdingAncestry(Node* node, const auto& call) {
    if (!node)
        return call();
    const Ptr<Node> held = node;
    holdingAncestry(node->parent(), call);
}

} // namespace

void TimerTask::set(float interval, TickCallback callback, bool once) {
    m_interval = interval;
    m_callback = std::make_shared<TickCallback>(std::move(callback));
    m_once = once;
}

void TimerTask::step(float seconds) {
    m_waited += seconds;
    m_sinceCall += seconds;
    if (m_waited < m_interval)
        return;
    // The remainder is carried, so that a count-down does not drift; missed calls are not made up for.
    m_waited = m_interval > 0 ? std::fmod(m_waited, m_interval) : 0;
    m_stopped = m_once;
    const auto callback = m_callback;
    (*callback)(std::exchange(m_sinceCall, 0));
}

void Timer::start(float interval, TickCallback callback) {
    if (!isRunning())
        Scheduler::addTimer(m_task = make<TimerTask>(nullptr, ""));
    m_task->set(interval, std::move(callback), false);
}

void Timer::stop() {
    if (const auto task = std::exchange(m_task, nullptr))
        task->stop();
}

void Scheduler::addAction(Ptr<Task> task) {
    queues().actions.push_back(std::move(task));
}

void Scheduler::addTimer(Ptr<Task> task) {
    queues().timers.push_back(std::move(task));
}

void Scheduler::step(float seconds) {
    for (const auto& [tasks, count] :
         {std::pair(&queues().actions, queues().actions.size()), std::pair(&queues().timers, queues().timers.size())}) {
        for (size_t i = 0; i < count; ++i) {
            Task& task = *(*tasks)[i];
            if (!task.m_stopped && (!task.m_node || task.m_node->isRunning()))
                holdingAncestry(task.m_node, [&] { task.step(seconds); });
        }
        dropStopped(*tasks);
    }
}

void Scheduler::stopAll() {
    for (Tasks* tasks : {&queues().actions, &queues().timers}) {
        for (const auto& task : *tasks)
            task->stop();
        dropStopped(*tasks);
    }
}

} // namespace engine
