#include "engine/input/Touch.h"

#include "engine/scene/Layer.h"

namespace engine {

namespace {

Touch g_touch;

// In the order they are asked. Never destroyed: static objects may hold nodes.
std::vector<TouchNode*>& registered() {
    static auto& nodes = *new std::vector<TouchNode*>;
    return nodes;
}

// A callback usually belongs to a panel further up, which must outlive it even when the callback closes that panel.
std::vector<Ptr<Node>> withAncestors(const std::vector<TouchNode*>& nodes) {
    std::vector<Ptr<Node>> held;
    for (Node* node : nodes)
        for (; node; node = node->parent())
            held.emplace_back(node);
    return held;
}

void moveFinger(Vec2 location) {
    g_touch.previous = std::exchange(g_touch.location, location);
}

// When the last modal window went, of any.
std::optional<Clock::Duration> g_lastUncovered;

const Node& rootOf(const Node& node) {
    const Node* root = &node;
    while (root->parent())
        root = root->parent();
    return *root;
}

// A window of one scene lies over nothing of another, such as the scene that a transition brings in before the
// outgoing one leaves; a window of the global layers lies over every scene.
bool liesOver(const Node& window, const Node& node) {
    const Node& windowRoot = rootOf(window);
    return &windowRoot == &rootOf(node) || !dynamic_cast<const Scene*>(&windowRoot);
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

void TouchNode::takeTouches(int priority, Claims claims) {
    m_claims = claims;
    setTouchPriority(priority);
    setTouchEnabled(true);
}

bool TouchNode::isUncovered(Clock::Duration now) const {
    return !m_atOnce && m_uncoveredAt && now - *m_uncoveredAt < kDoubleTapTime;
}

bool TouchNode::claimsBegan(const Touch& touch) {
    if (m_claims == Claims::Own)
        return onTouchBegan(touch);
    if (!isShown())
        return false;
    onTouchBegan(touch);
    return true;
}

void TouchNode::stageChanged() {
    auto& nodes = registered();
    const bool wasAsked = std::ranges::find(nodes, this) != nodes.end();
    const bool staysAsked = m_touchEnabled && isRunning();
    if (wasAsked && !staysAsked && coversWhenGone())
        TouchDispatcher::uncoverBeneath(*this);
    std::erase(nodes, this);
    if (staysAsked) {
        nodes.insert(std::ranges::lower_bound(nodes, m_touchPriority, {}, &TouchNode::m_touchPriority), this);
        m_seenShown = isShown();
    } else {
        m_claimsTouch = m_seenShown = false;
    }
}

void TouchDispatcher::uncoverBeneath(const TouchNode& window) {
    const Clock::Duration now = Clock::now();
    g_lastUncovered = now;
    const auto& nodes = registered();
    for (auto beneath = std::ranges::find(nodes, &window); beneath != nodes.end(); ++beneath)
        if (*beneath != &window && liesOver(window, **beneath))
            (*beneath)->m_uncoveredAt = now;
}

void TouchDispatcher::watch() {
    for (TouchNode* node : registered()) {
        if (node->m_claims != Claims::Every)
            continue;
        if (node->m_seenShown && !node->isShown())
            uncoverBeneath(*node);
        node->m_seenShown = node->isShown();
    }
}

bool TouchDispatcher::isSettling() {
    return g_lastUncovered && Clock::now() - *g_lastUncovered < kDoubleTapTime;
}

void TouchDispatcher::begin(Vec2 location) {
    cancel();
    watch();
    g_touch = {location, location, location};
    const Clock::Duration now = Clock::now();
    const auto held = withAncestors(registered());
    for (TouchNode* node : std::vector(registered())) {
        if (node->isUncovered(now) || !node->claimsBegan(g_touch))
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
    std::vector<TouchNode*> claimants;
    for (TouchNode* node : registered()) {
        if (node->m_claimsTouch)
            claimants.emplace_back(node);
        node->m_claimsTouch &= !last;
    }
    const auto held = withAncestors(claimants);
    for (TouchNode* node : claimants)
        (node->*phase)(g_touch);
}

} // namespace engine
