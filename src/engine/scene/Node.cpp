/*
 * Keeps a tree of nodes in z order, draws it depth first, and passes stage changes and clean-up
 * from parents to children. A parent owns its children through Ptr, while m_parent is a plain
 * pointer that has to be reset when the link ends. Actions and timers are listed both here and in
 * the scheduler, which advances them only while their node is on stage. Callbacks may remove nodes
 * or edit these lists, so the code holds references to itself, walks copies and checks the phase
 * again afterwards.
 */
#include "engine/scene/Node.h"

namespace engine {

// Advances one action and takes itself off the node's list once it has ended or been stopped
// during the step. The scheduler's queue still holds a reference, so the erase does not destroy
// the task while it runs.
class Node::ActionTask : public Task {
public:
    ActionTask(Node& node, Action action, int tag) : Task(&node), m_action(std::move(action)), m_tag(tag) {}

    int tag() const { return m_tag; }

private:
    void step(float seconds) override {
        if (m_action.advance(*m_node, seconds, m_stopped))
            stop();
        if (isStopped())
            std::erase(m_node->m_actions, this);
    }

    Action m_action;
    int m_tag;
};

Node::Node() = default;

// The scheduler's queues may keep the tasks a little longer than the node lives; stopped ones are
// skipped there before their node is looked at. Children held elsewhere must not keep a pointer to
// a dead parent.
Node::~Node() {
    m_stageSubscriptions.clear();
    m_subscriptions.clear();
    stopAllActions();
    unscheduleAll();
    for (const auto& child : m_children)
        child->m_parent = nullptr;
}

void Node::setPosition(Vec2 position) {
    m_position = position;
    m_transformStale = true;
}

void Node::setScale(Vec2 scale) {
    m_scale = scale;
    m_transformStale = true;
}

void Node::setRotation(float degrees) {
    m_rotation = degrees;
    m_transformStale = true;
}

void Node::setAnchorPoint(Vec2 anchor) {
    m_anchor = anchor;
    m_transformStale = true;
}

void Node::setAnchorIgnored(bool ignored) {
    m_anchorIgnored = ignored;
    m_transformStale = true;
}

void Node::setContentSize(Size size) {
    m_size = size;
    m_transformStale = true;
}

bool Node::isShown() const {
    return m_visible && (!m_parent || m_parent->isShown());
}

void Node::setZOrder(int zOrder) {
    // An unchanged z returns early, so the node keeps its place among its equals.
    if (std::exchange(m_zOrder, zOrder) == zOrder || !m_parent)
        return;
    // The parent's list may hold the only reference, which the erase below drops.
    Ptr<Node> self = this;
    std::erase(m_parent->m_children, self);
    m_parent->insertSorted(std::move(self));
}

void Node::reorderChildren(int (*zOrderOf)(const Node& child)) {
    for (const auto& child : m_children)
        child->m_zOrder = zOrderOf(*child);
    if (!std::ranges::is_sorted(m_children, {}, &Node::m_zOrder))
        std::ranges::stable_sort(m_children, {}, &Node::m_zOrder);
}

const Transform& Node::transform() const {
    if (std::exchange(m_transformStale, false)) {
        // For a size of 100 by 50 and an anchor of (0.5, 0.5), the pivot is (50, 25). At position
        // (10, 10), unscaled and unrotated, the bottom-left corner lands on (-40, -15), or on (10,
        // 10) when the anchor is ignored.
        const Vec2 pivot = m_size.at(m_anchor);
        m_transform = Transform::of(m_anchorIgnored ? m_position + pivot : m_position, m_rotation, m_scale) *
                      Transform::of(-pivot);
    }
    return m_transform;
}

Transform Node::worldTransform() const {
    return m_parent ? m_parent->worldTransform() * transform() : transform();
}

Node* Node::findChild(int tag) const {
    const auto found = std::ranges::find(m_children, tag, &Node::m_tag);
    return found != m_children.end() ? found->get() : nullptr;
}

void Node::adopt(Node* child, std::optional<Vec2> position, std::optional<int> zOrder, std::optional<int> tag) {
    if (!child)
        return;
    const Ptr<Node> self = this;
    // Without clean-up, so a child that changes parents keeps its actions and timers. If it was on
    // stage, it still exits first.
    child->removeFromParent(Cleanup::No);
    child->setPosition(position.value_or(child->m_position));
    child->m_zOrder = zOrder.value_or(child->m_zOrder);
    child->m_tag = tag.value_or(child->m_tag);
    child->m_parent = this;
    insertSorted(child);
    // The child catches up with this node's phase. If this node has only entered, the child's
    // finishEntering() comes later, along with its parent's.
    if (isRunning())
        child->enter();
    if (m_phase == Phase::Settled)
        child->finishEntering();
}

void Node::insertSorted(Ptr<Node> child) {
    // The upper bound puts a newcomer behind its equals: adding z 0 to 0, 0, 1 inserts it at index
    // 2.
    const auto after = std::ranges::upper_bound(m_children, child->m_zOrder, {}, &Node::m_zOrder);
    m_children.insert(after, std::move(child));
}

void Node::removeFromParent(Cleanup cleanup) {
    if (!m_parent)
        return;
    const Ptr<Node> self = this;
    // Runs while m_parent is still set, so the exit callbacks can reach the parent.
    exit();
    if (cleanup == Cleanup::Yes)
        cleanUp();
    // One of the callbacks above may have removed it already.
    if (Node* parent = std::exchange(m_parent, nullptr))
        std::erase(parent->m_children, self);
}

void Node::removeChildByTag(int tag, Cleanup cleanup) {
    if (Node* child = findChild(tag))
        child->removeFromParent(cleanup);
}

void Node::removeAllChildren(Cleanup cleanup) {
    const Ptr<Node> self = this;
    // Each removal edits m_children, hence the copy; the check passes over children that a
    // callback has already moved or removed.
    for (const auto& child : std::vector(m_children))
        if (child->m_parent == this)
            child->removeFromParent(cleanup);
}

void Node::runAction(Action action, int tag) {
    // A repeated tag does not replace the earlier action; stopAction() ends every one that carries
    // it. An action started during a scheduler step first advances in the next step, which counts
    // its tasks afresh.
    m_actions.push_back(make<ActionTask>(*this, std::move(action), tag));
    Scheduler::addAction(m_actions.back());
}

bool Node::hasAction(int tag) const {
    return std::ranges::find(m_actions, tag, &ActionTask::tag) != m_actions.end();
}

bool Node::hasActions() const {
    return !m_actions.empty();
}

void Node::stopAction(int tag) {
    for (const auto& task : m_actions)
        if (task->tag() == tag)
            task->stop();
    std::erase_if(m_actions, std::mem_fn(&Task::isStopped));
}

void Node::stopAllActions() {
    // The member list is emptied first, so that whatever releasing a task sets off cannot change
    // the list being walked.
    for (const auto& task : std::exchange(m_actions, {}))
        task->stop();
}

void Node::schedule(std::string_view name, float interval, TickCallback callback) {
    addTimer(name, interval, std::move(callback), false);
}

void Node::scheduleOnce(std::string_view name, float delay, TickCallback callback) {
    addTimer(name, delay, std::move(callback), true);
}

void Node::addTimer(std::string_view name, float interval, TickCallback callback, bool once) {
    // A one-shot timer is marked as stopped before its callback runs, so scheduling the same name
    // from inside that callback makes a new task instead of reusing the finished one.
    std::erase_if(m_timers, std::mem_fn(&Task::isStopped));
    TimerTask* timer = findTimer(name);
    if (!timer) {
        timer = m_timers.emplace_back(make<TimerTask>(this, name)).get();
        Scheduler::addTimer(timer);
    }
    timer->set(interval, std::move(callback), once);
}

TimerTask* Node::findTimer(std::string_view name) const {
    for (const auto& timer : m_timers)
        if (!timer->isStopped() && timer->name() == name)
            return timer.get();
    return nullptr;
}

bool Node::isScheduled(std::string_view name) const {
    return findTimer(name) != nullptr;
}

void Node::unschedule(std::string_view name) {
    if (TimerTask* timer = findTimer(name))
        timer->stop();
    std::erase_if(m_timers, std::mem_fn(&Task::isStopped));
}

void Node::unscheduleAll() {
    for (const auto& timer : std::exchange(m_timers, {}))
        timer->stop();
}

Subscription Node::observe(std::string_view name, Observer observer) {
    return engine::observe(name, std::move(observer), this);
}

void Node::listen(std::string_view name, Observer observer) {
    m_subscriptions.push_back(observe(name, std::move(observer)));
}

void Node::listenOnStage(std::string_view name, Observer observer) {
    if (isRunning()) {
        m_stageSubscriptions.push_back(observe(name, std::move(observer)));
        return;
    }
    // Notifications that arrive off stage are dropped, not kept for later. Capturing this is sound
    // because the subscription is a member and ends with the node.
    listen(name, [this, observer = std::move(observer)](const Payload* payload) {
        if (isRunning())
            observer(payload);
    });
}

void Node::visit(Renderer& renderer, const Transform& parentWorld) {
    if (!m_visible)
        return;
    const Transform world = parentWorld * transform();
    // The list is sorted by z, so one iterator serves both loops: with children at -1, 0 and 2,
    // the order is -1, this node, 0, 2.
    auto child = m_children.begin();
    for (; child != m_children.end() && (*child)->m_zOrder < 0; ++child)
        (*child)->visit(renderer, world);
    draw(renderer, world);
    for (; child != m_children.end(); ++child)
        (*child)->visit(renderer, world);
}

// Any callback may reshape the tree or take this node off stage, so the list is a copy and each child is checked.
void Node::forEachChild(void (Node::*operation)()) {
    const Phase phase = m_phase;
    for (const auto& child : std::vector(m_children))
        if (child->m_parent == this && m_phase == phase)
            (*child.*operation)();
}

void Node::enter() {
    if (isRunning())
        return;
    // Set before the children are visited, so that a child added by one of their callbacks enters
    // through adopt(). A callback may also take this node off stage, in which case onEnter() is
    // skipped.
    m_phase = Phase::Entered;
    stageChanged();
    forEachChild(&Node::enter);
    if (isRunning())
        onEnter();
}

void Node::finishEntering() {
    if (m_phase != Phase::Entered)
        return;
    m_phase = Phase::Settled;
    forEachChild(&Node::finishEntering);
    if (isRunning())
        onEnterTransitionFinished();
}

void Node::exit() {
    if (!isRunning())
        return;
    m_phase = Phase::OffStage;
    // Cleared before the callbacks, so that what a leaving child posts no longer reaches these
    // observers.
    m_stageSubscriptions.clear();
    stageChanged();
    forEachChild(&Node::exit);
    onExit();
}

// Observers made with listen() are left alone; they last until the destructor.
void Node::cleanUp() {
    stopAllActions();
    unscheduleAll();
    forEachChild(&Node::cleanUp);
}

} // namespace engine
