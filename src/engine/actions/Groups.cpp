/*
 * Combines actions into one that runs them in turn, together or over and over. Time links them:
 * advance() takes the frame's seconds and returns nothing while the action still runs, or else the
 * part it did not use, which the group hands on or reports. A group resets its own state as it
 * ends, so an enclosing repeat can run it again. Once `stopped` is true, no further child is
 * advanced.
 */
#include "engine/actions/Action.h"

#include <limits>

namespace engine {

// The fallback for a behaviour without a reverse of its own: a copy that does the same again.
Action Action::Behaviour::reversed() const {
    return Action(clone());
}

namespace action {

namespace {

constexpr int kForever = std::numeric_limits<int>::max();

class Sequence : public Action::Behaviour {
public:
    explicit Sequence(std::vector<Action> steps) : m_steps(std::move(steps)) {}

    // The copy takes the position in the run along, so one made midway goes on from there.
    std::unique_ptr<Behaviour> clone() const override { return std::make_unique<Sequence>(*this); }

    float duration() const override {
        float sum = 0;
        for (const Action& step : m_steps)
            sum += step.duration();
        return sum;
    }

    Action reversed() const override {
        std::vector<Action> steps;
        for (auto step = m_steps.rbegin(); step != m_steps.rend(); ++step)
            steps.push_back(step->reversed());
        return sequence(std::move(steps));
    }

    std::optional<float> advance(Node& node, float seconds, const bool& stopped) override {
        // Several steps can end within one frame. With steps of 1 s and 2 s, a first advance of
        // 1.5 s ends the first and gives the second the remaining 0.5 s.
        for (; m_current < m_steps.size(); ++m_current) {
            const auto leftOver = m_steps[m_current].advance(node, seconds, stopped);
            if (!leftOver || stopped)
                return std::nullopt;
            seconds = *leftOver;
        }
        m_current = 0;
        return seconds;
    }

private:
    std::vector<Action> m_steps;
    size_t m_current = 0;
};

class Spawn : public Action::Behaviour {
public:
    explicit Spawn(std::vector<Action> parts) : m_parts(std::move(parts)), m_ended(m_parts.size()) {}

    std::unique_ptr<Behaviour> clone() const override { return std::make_unique<Spawn>(*this); }

    float duration() const override {
        float longest = 0;
        for (const Action& part : m_parts)
            longest = std::max(longest, part.duration());
        return longest;
    }

    Action reversed() const override {
        std::vector<Action> parts;
        parts.reserve(m_parts.size());
        // A part that ends early must start late in reverse, so a delay fills the gap: beside a
        // part of 3 s, one of 1 s waits 2 s first.
        for (const Action& part : m_parts)
            parts.push_back(sequence({delay(duration() - part.duration()), part.reversed()}));
        return spawn(std::move(parts));
    }

    std::optional<float> advance(Node& node, float seconds, const bool& stopped) override {
        float leftOver = seconds;
        for (size_t i = 0; i < m_parts.size() && !stopped; ++i) {
            if (m_ended[i])
                continue;
            const auto rest = m_parts[i].advance(node, seconds, stopped);
            m_ended[i] = rest.has_value();
            // The smallest rest belongs to the part that ended last: rests of 0.3 s and 0.1 s give
            // 0.1 s.
            leftOver = std::min(leftOver, rest.value_or(0));
        }
        if (std::find(m_ended.begin(), m_ended.end(), false) != m_ended.end())
            return std::nullopt;
        // All flags are true here, so flipping them clears them for the next run.
        m_ended.flip();
        return leftOver;
    }

private:
    std::vector<Action> m_parts;
    std::vector<bool> m_ended;
};

class Repeat : public Action::Behaviour {
public:
    Repeat(Action body, int times) : m_body(std::move(body)), m_times(times) {}

    std::unique_ptr<Behaviour> clone() const override { return std::make_unique<Repeat>(*this); }
    float duration() const override { return m_body.duration() * static_cast<float>(m_times); }
    Action reversed() const override { return repeat(m_body.reversed(), m_times); }

    std::optional<float> advance(Node& node, float seconds, const bool& stopped) override {
        // With `times` at 0 or below, the body never runs and all the time is passed on.
        while (m_laps < m_times) {
            const auto leftOver = m_body.advance(node, seconds, stopped);
            if (!leftOver || stopped)
                return std::nullopt;
            // An endless run keeps its count at 0, so the loop condition holds for good.
            if (m_times != kForever)
                ++m_laps;
            else if (*leftOver >= seconds) // An endless run of laps that take no time gets one lap a frame.
                return std::nullopt;
            seconds = *leftOver;
        }
        m_laps = 0;
        return seconds;
    }

private:
    Action m_body;
    int m_times, m_laps = 0;
};

} // namespace

Action sequence(std::vector<Action> steps) {
    return Action(std::make_unique<Sequence>(std::move(steps)));
}

Action spawn(std::vector<Action> parts) {
    return Action(std::make_unique<Spawn>(std::move(parts)));
}

Action repeat(Action body, int times) {
    return Action(std::make_unique<Repeat>(std::move(body), times));
}

Action repeatForever(Action body) {
    return repeat(std::move(body), kForever);
}

} // namespace action
} // namespace engine
