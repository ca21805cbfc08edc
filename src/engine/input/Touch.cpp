#include "engine/input/Touch.h"

#include "engine/base/Clock.h"

#include <algorithm>
#include <optional>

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

// Every touch that begins is counted, so that a node can tell whether it was offered the last one.
uint64_t g_touches = 0;

struct Lift {
    Vec2 location;
    Clock::Duration time;
};
std::optional<Lift> g_lastLift;

// What the last touch that began was offered to while they were shown, in the order asked, whether the last of them
// kept it from the rest, and what was shown beyond that one, also in the order asked.
struct Offer {
    Clock::Duration time{};
    std::vector<Weak<TouchNode>> nodes, passedOver;
    bool swallowed = false;
};
Offer g_lastOffer;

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
    std::erase(nodes, this);
    if (m_touchEnabled && isRunning())
        nodes.insert(std::ranges::lower_bound(nodes, m_touchPriority, {}, &TouchNode::m_touchPriority), this);
    else
        m_claimsTouch = false;
}

bool TouchDispatcher::isSecondTap(Vec2 location) {
    return g_lastLift && Clock::now() - g_lastLift->time < kDoubleTapTime &&
           (location - g_lastLift->location).length() <= kDoubleTapReach;
}

void TouchDispatcher::forgetLastTouch() {
    g_lastLift.reset();
    g_lastOffer = {};
}

bool TouchDispatcher::standsAsOffered(const Weak<TouchNode>& node) {
    return node && node->m_touchEnabled && node->isRunning() && node->isShown() && node->standsAsAt(g_lastOffer.time);
}

bool TouchDispatcher::lastOfferStands() {
    return g_lastOffer.swallowed && std::ranges::all_of(g_lastOffer.nodes, standsAsOffered);
}

std::vector<Weak<TouchNode>> TouchDispatcher::passedOverStanding() {
    const auto& passedOver = g_lastOffer.passedOver;
    return {passedOver.begin(), std::ranges::find_if_not(passedOver, standsAsOffered)};
}

void TouchDispatcher::begin(Vec2 location) {
    cancel();
    const bool second = isSecondTap(location);
    const uint64_t first = g_touches++;
    // Beyond the node that kept the first tap from the rest, only as far as all it passed over stands: one that has
    // gone or changed may have lain over what comes after it.
    const auto beyond = second && lastOfferStands() ? passedOverStanding() : std::vector<Weak<TouchNode>>{};
    const auto reachesSecond = [&](const TouchNode& node) {
        return node.m_atOnce || node.m_offeredTouch == first ||
               std::ranges::find(beyond, &node, &Weak<TouchNode>::get) != beyond.end();
    };
    g_touch = {location, location, location, second};
    const auto held = withAncestors(registered());
    Offer offer{.time = Clock::now()};
    for (TouchNode* node : std::vector(registered())) {
        const bool shown = node->isShown();
        if (offer.swallowed) {
            if (shown)
                offer.passedOver.emplace_back(node);
            continue;
        }
        if (second && shown && !reachesSecond(*node))
            break;
        if (shown) {
            node->m_offeredTouch = g_touches;
            offer.nodes.emplace_back(node);
        }
        if (!node->claimsBegan(g_touch))
            continue;
        node->m_claimsTouch = node->m_touchEnabled && node->isRunning();
        offer.swallowed = node->m_swallowsTouches;
    }
    g_lastOffer = std::move(offer);
}

void TouchDispatcher::move(Vec2 location) {
    moveFinger(location);
    deliver(&TouchNode::onTouchMoved, false);
}

void TouchDispatcher::end(Vec2 location) {
    moveFinger(location);
    // A drag is no tap, so a press after it is a tap of its own, however near it ends.
    if ((location - g_touch.start).length() <= kDoubleTapReach)
        g_lastLift = {location, Clock::now()};
    else
        g_lastLift.reset();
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
