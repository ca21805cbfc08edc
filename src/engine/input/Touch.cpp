#include "engine/input/Touch.h"

namespace engine {

namespace {

Touch g_touch;

// In the order they are asked. Never destroyed: static objects may hold nodes.
std::vector<TouchNode*>& registered() {
    static auto& nodes = *new std::vector<TouchNode*>;
    return nodes;
}

void moveFinger(Vec2 location) {
    g_touch.previous = std::exchange(g_touch.location, location);
}

} // namespace

TouchNode::~TouchNode() {
    std::erase(registered(), this);
}

void TouchNode::setTouchEnabled(bool enabled) {
    if (std::exchange(m_touchEnabled, enabled) != enabled)
        stageChanged();
}

void TouchNode::setTouchPriority(int priority) {
    if (std::exchange(m_touchPriority, priority) != priority)
        stageChanged();
}

void TouchNode::takeTouches(int priority) {
    setTouchPriority(priority);
    setTouchEnabled(true);
}

void TouchNode::stageChanged() {
    auto& nodes = registered();
    std::erase(nodes, this);
    if (m_touchEnabled && isRunning())
        nodes.insert(std::ranges::lower_bound(nodes, m_touchPriority, {}, &TouchNode::m_touchPriority), this);
    else
        m_claimsTouch = false;
}

void TouchDispatcher::begin(Vec2 location) {
    cancel();
    g_touch = {location, location, location};
    for (const auto& node : std::vector<Ptr<TouchNode>>(registered().begin(), registered().end())) {
        if (!node->onTouchBegan(g_touch))
            continue;
        node->m_claimsTouch = node->m_touchEnabled && node->isRunning();
        if (node->m_swallowsTouches)
            return;
    }
}

void TouchDispatcher::move(Vec2 location) {
    moveFinger(location);
    deliver(&TouchNode::onTouchMoved, false);
}

void TouchDispatcher::end(Vec2 location) {
    moveFinger(location);
    deliver(&TouchNode::onTouchEnded, true);
}

void TouchDispatcher::cancel() {
    deliver(&TouchNode::onTouchCancelled, true);
}

void TouchDispatcher::deliver(void (TouchNode::*phase)(const Touch&), bool last) {
    std::vector<Ptr<TouchNode>> claimants;
    for (TouchNode* node : registered()) {
        if (node->m_claimsTouch)
            claimants.emplace_back(node);
        node->m_claimsTouch &= !last;
    }
    for (const auto& node : claimants)
        (*node.*phase)(g_touch);
}

} // namespace engine
