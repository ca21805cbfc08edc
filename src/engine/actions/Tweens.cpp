/*
 * Builds the single actions, nearly all of them on one template that turns elapsed time into a
 * progress. A factory supplies up to three functions: one reads the start state from the node, one
 * applies a progress to it, and one makes the reverse. The "to" actions head for a fixed value and
 * have no reverse function, so reversing them gives a copy; the "by" actions work from the start
 * state and reverse by negating or inverting their amount. Instant actions are tweens of no
 * duration.
 */
#include "engine/actions/Action.h"
#include "engine/scene/Sprite.h"

namespace engine::action {

namespace {

/// Reads what it needs of the node when it starts, then applies a progress from 0 to 1.
template <class State>
class Tween : public Action::Behaviour {
public:
    using Read = std::function<State(Node&)>;
    using Apply = std::function<void(Node&, State& start, float progress)>;

    Tween(float seconds, Read read, Apply apply, std::function<Action()> reverse)
        : m_duration(std::max(seconds, 0.f)), m_read(std::move(read)), m_apply(std::move(apply)),
          m_reverse(std::move(reverse)) {}

    std::unique_ptr<Behaviour> clone() const override { return std::make_unique<Tween>(*this); }
    float duration() const override { return m_duration; }
    Action reversed() const override { return m_reverse ? m_reverse() : Behaviour::reversed(); }

    std::optional<float> advance(Node& node, float seconds, const bool&) override {
        // The node is read at the first advance and not when the action is made, so a late step of
        // a sequence starts from where the earlier ones left the node.
        if (!std::exchange(m_started, true)) {
            m_start = m_read(node);
            m_elapsed = 0;
        }
        m_elapsed += seconds;
        // With a duration of 0, time that is not negative skips this branch: nothing is divided by
        // zero, and the work is done once with a progress of 1.
        if (m_elapsed < m_duration) {
            m_apply(node, m_start, m_elapsed / m_duration);
            return std::nullopt;
        }
        // Makes the next advance() read the node afresh, which is what lets a repeat run the tween
        // again.
        m_started = false;
        m_apply(node, m_start, 1);
        return m_elapsed - m_duration;
    }

private:
    float m_duration, m_elapsed = 0;
    bool m_started = false;
    State m_start{};
    Read m_read;
    Apply m_apply;
    std::function<Action()> m_reverse;
};

template <class State>
Action tweenOf(float seconds, typename Tween<State>::Read read, typename Tween<State>::Apply apply,
               std::function<Action()> reverse = nullptr) {
    return Action(std::make_unique<Tween<State>>(seconds, std::move(read), std::move(apply), std::move(reverse)));
}

// For work that needs nothing from the node's start; the bool merely fills the place of a state.
Action stateless(float seconds, std::function<void(Node&, float)> apply, std::function<Action()> reverse = nullptr) {
    return tweenOf<bool>(
        seconds, [](Node&) { return false; },
        [apply = std::move(apply)](Node& node, bool, float progress) { apply(node, progress); }, std::move(reverse));
}

/// Moves along a path from the start to a fixed place.
Action travelTo(float seconds, Vec2 end, std::function<Vec2(Vec2 start, float progress)> path) {
    return tweenOf<Vec2>(seconds, &Node::position, [=](Node& node, Vec2 start, float progress) {
        // The last step sets `end` itself, so rounding along the path cannot leave the node
        // slightly off.
        node.setPosition(progress < 1 ? path(start, progress) : end);
    });
}

/// Moves along a path of offsets. Whatever else moves the node meanwhile adds to it.
Action travelBy(float seconds, std::function<Vec2(float progress)> path, std::function<Action()> reverse) {
    struct Places {
        Vec2 start, last;
    };
    return tweenOf<Places>(
        seconds,
        [](Node& node) {
            return Places{node.position(), node.position()};
        },
        [=](Node& node, Places& places, float progress) {
            // Takes in what others did since the last step. If this tween left x at 10 and it is
            // now 13, the start shifts by 3 and the rest of the path with it.
            places.start += node.position() - places.last;
            node.setPosition(places.last = places.start + path(progress));
        },
        std::move(reverse));
}

Vec2 hop(float height, int jumps, float progress) {
    const float phase = std::fmod(progress * jumps, 1.f);
    return {0, height * 4 * phase * (1 - phase)};
}

// A cubic Bézier curve: it starts at p0 and ends at p3, while p1 and p2 only pull it their way.
Vec2 cubic(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    const float s = 1 - t;
    return p0 * (s * s * s) + p1 * (3 * s * s * t) + p2 * (3 * s * t * t) + p3 * (t * t * t);
}

// Rounds to the nearest value, as a plain cast would cut off: halfway from 0 to 255 is 127.5,
// which gives 128.
uint8_t mix(uint8_t from, uint8_t to, float progress) {
    return static_cast<uint8_t>(std::lround(std::lerp(float(from), float(to), progress)));
}

// Does not look at the node's own opacity, so the reverse is simply the same fade with its ends
// swapped.
Action fadeBetween(float seconds, uint8_t from, uint8_t to) {
    return stateless(
        seconds, [=](Node& node, float progress) { node.setOpacity(mix(from, to, progress)); },
        [=] { return fadeBetween(seconds, to, from); });
}

Action setVisible(bool visible) {
    return stateless(
        0, [=](Node& node, float) { node.setVisible(visible); }, [=] { return setVisible(!visible); });
}

} // namespace

Action moveTo(float seconds, Vec2 position) {
    return travelTo(seconds, position, [=](Vec2 start, float progress) { return lerp(start, position, progress); });
}

Action moveBy(float seconds, Vec2 distance) {
    return travelBy(
        seconds, [=](float progress) { return distance * progress; }, [=] { return moveBy(seconds, -distance); });
}

Action jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return travelTo(seconds, position, [=](Vec2 start, float progress) {
        return lerp(start, position, progress) + hop(height, jumps, progress);
    });
}

Action jumpBy(float seconds, Vec2 distance, float height, int jumps) {
    return travelBy(
        seconds, [=](float progress) { return distance * progress + hop(height, jumps, progress); },
        [=] { return jumpBy(seconds, -distance, height, jumps); });
}

Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 position) {
    return travelTo(seconds, position,
                    [=](Vec2 start, float progress) { return cubic(start, control1, control2, position, progress); });
}

// The reverse starts at the far end, so its points are measured from there and the controls change
// places. In one dimension, controls 10 and 30 with distance 40 become -10 and -30 with distance
// -40.
Action bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 distance) {
    return travelBy(
        seconds, [=](float progress) { return cubic({}, control1, control2, distance, progress); },
        [=] { return bezierBy(seconds, control2 - distance, control1 - distance, -distance); });
}

Action scaleTo(float seconds, float scale) {
    const Vec2 end(scale, scale);
    return tweenOf<Vec2>(seconds, &Node::scale, [=](Node& node, Vec2 start, float progress) {
        node.setScale(progress < 1 ? lerp(start, end, progress) : end);
    });
}

// Multiplies the scale found at the start, so a factor of 2 is undone by one of 0.5. A factor of 0
// has no such inverse.
Action scaleBy(float seconds, float factor) {
    return tweenOf<Vec2>(
        seconds, &Node::scale,
        [=](Node& node, Vec2 start, float progress) { node.setScale(start * std::lerp(1.f, factor, progress)); },
        [=] { return scaleBy(seconds, 1 / factor); });
}

// Counts from the angle read at the start, so unlike a move by a distance it overwrites a rotation
// that something else sets meanwhile.
Action rotateBy(float seconds, float degrees) {
    return tweenOf<float>(
        seconds, &Node::rotation,
        [=](Node& node, float start, float progress) { node.setRotation(start + degrees * progress); },
        [=] { return rotateBy(seconds, -degrees); });
}

Action fadeIn(float seconds) {
    return fadeBetween(seconds, 0, 255);
}

Action fadeOut(float seconds) {
    return fadeBetween(seconds, 255, 0);
}

Action fadeTo(float seconds, uint8_t opacity) {
    return tweenOf<uint8_t>(seconds, &Node::opacity, [=](Node& node, uint8_t start, float progress) {
        node.setOpacity(mix(start, opacity, progress));
    });
}

// Each blink is hidden for its first half and visible for its second. With 2 blinks, a progress of
// 0.1 is phase 0.2 and hidden, and 0.3 is phase 0.6 and visible.
Action blink(float seconds, int blinks) {
    return tweenOf<bool>(seconds, &Node::isVisible, [=](Node& node, bool wasVisible, float progress) {
        node.setVisible(progress < 1 ? std::fmod(progress * blinks, 1.f) >= 0.5f : wasVisible);
    });
}

Action show() {
    return setVisible(true);
}

Action hide() {
    return setVisible(false);
}

Action animate(std::vector<SpriteFrame> frames, float secondsPerFrame, bool restore) {
    // The index below needs at least one frame, since size() - 1 would wrap around for an empty
    // list.
    if (frames.empty())
        return delay(0);
    // One list serves the action, its copies and the sprites that show a frame of it.
    const auto shared = std::make_shared<const std::vector<SpriteFrame>>(std::move(frames));
    return tweenOf<Sprite::SharedFrame>(
        secondsPerFrame * shared->size(),
        [](Node& node) {
            const auto* sprite = dynamic_cast<Sprite*>(&node);
            return sprite ? sprite->sharedFrame() : nullptr;
        },
        [=](Node& node, const Sprite::SharedFrame& first, float progress) {
            // Each frame gets an equal share: of 4 frames, a progress of 0.5 shows index 2. At 1
            // the product is 4, which the limit brings back to 3.
            const size_t index = std::min(static_cast<size_t>(progress * shared->size()), shared->size() - 1);
            // A non-null `first` proves that the node is a sprite, so the static cast holds; other
            // nodes are left alone. The new frame pointer shares ownership of the whole list,
            // which therefore lives on while a sprite shows one of its frames.
            if (first)
                static_cast<Sprite&>(node).setSharedFrame(
                    restore && progress == 1 ? first : Sprite::SharedFrame(shared, &(*shared)[index]));
        },
        [=] {
            return animate({shared->rbegin(), shared->rend()}, secondsPerFrame, restore);
        });
}

Action delay(float seconds) {
    return stateless(seconds, [](Node&, float) {});
}

// Takes no time, so a sequence goes on to its next step in the same frame unless the callback
// stops the run. The reverse calls the callback too.
Action call(std::function<void()> callback) {
    return stateless(0, [callback = std::move(callback)](Node&, float) { callback(); });
}

Action removeSelf() {
    return stateless(0, [](Node& node, float) { node.removeFromParent(); });
}

// Without a reverse function, reversed() gives a tween whose progress again runs up to 1.
Action tween(float seconds, std::function<void(float)> apply) {
    return stateless(seconds, [apply = std::move(apply)](Node&, float progress) { apply(progress); });
}

} // namespace engine::action
