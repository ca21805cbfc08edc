// Changes to a node over time. An Action is a value: keep it, copy it, and run it on any number of nodes.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Node;
struct SpriteFrame;

class Action {
public:
    /// What an action does, with the state of one run.
    struct Behaviour {
        virtual ~Behaviour() = default;
        virtual std::unique_ptr<Behaviour> clone() const = 0;
        /// Gives the part of `seconds` that was left over once it has ended, and is then ready to run again.
        virtual std::optional<float> advance(Node& node, float seconds, const bool& stopped) = 0;
        virtual float duration() const = 0;
        virtual Action reversed() const;
    };

    explicit Action(std::unique_ptr<Behaviour> behaviour) : m_behaviour(std::move(behaviour)) {}
    Action(const Action& other) : m_behaviour(other.m_behaviour->clone()) {}
    Action(Action&&) = default;
    Action& operator=(Action other) noexcept {
        m_behaviour.swap(other.m_behaviour);
        return *this;
    }

    float duration() const { return m_behaviour->duration(); }
    /// Undoes a relative action or a group of them. An absolute action is its own reverse.
    Action reversed() const { return m_behaviour->reversed(); }
    /// `stopped` turns true when a callback stops the run; nothing more of it may happen then.
    std::optional<float> advance(Node& node, float seconds, const bool& stopped) {
        return m_behaviour->advance(node, seconds, stopped);
    }

private:
    std::unique_ptr<Behaviour> m_behaviour;
};

namespace action {

Action moveTo(float seconds, Vec2 position);
Action moveBy(float seconds, Vec2 distance);
Action jumpTo(float seconds, Vec2 position, float height, int jumps);
Action jumpBy(float seconds, Vec2 distance, float height, int jumps);
Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 position);
/// The three points are relative to where the node starts.
Action bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 distance);

Action scaleTo(float seconds, float scale);
Action scaleBy(float seconds, float factor);
Action rotateBy(float seconds, float degrees);

/// From fully transparent, whatever the opacity was; fadeOut() likewise starts from fully opaque.
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action fadeTo(float seconds, uint8_t opacity);
/// Leaves the node as visible as it was.
Action blink(float seconds, int blinks);
Action show();
Action hide();

/// Shows each frame on a sprite for `secondsPerFrame`. With `restore`, it ends on the frame that the sprite began with.
Action animate(std::vector<SpriteFrame> frames, float secondsPerFrame, bool restore = false);

Action delay(float seconds);
Action call(std::function<void()> callback);
Action removeSelf();
/// Calls `apply` with a progress that ends on exactly 1.
Action tween(float seconds, std::function<void(float progress)> apply);

Action sequence(std::vector<Action> steps);
/// Runs its parts together and ends with the longest.
Action spawn(std::vector<Action> parts);
Action repeat(Action body, int times);
Action repeatForever(Action body);

} // namespace action
} // namespace engine
