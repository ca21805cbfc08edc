// Named notifications: posted synchronously on the GL thread, heard for as long as a Subscription is kept.
#pragma once

#include "engine/base/Object.h"

#include <functional>
#include <string_view>

namespace engine {

/// What a notification carries. It lives only for the post; observers copy what they need.
struct Payload {
    virtual ~Payload() = default;
};

struct IntPayload : Payload {
    explicit IntPayload(int value_) : value(value_) {}
    int value;
};

/// A callback for a notification, made from a function of one of three shapes:
/// `()` hears every post, `(const Payload*)` too and gets null when there is no payload, and
/// `(const SomePayload&)` hears only the posts that carry one of that type.
class Observer {
public:
    template <class F>
    Observer(F function) : m_call(adapt(std::move(function))) {}

    void operator()(const Payload* payload) const { m_call(payload); }

private:
    template <class F, class R, class P>
    static P* payloadOf(R (F::*)(const P&) const);

    template <class F>
    static std::function<void(const Payload*)> adapt(F function) {
        if constexpr (std::invocable<F>)
            return [function](const Payload*) { function(); };
        else if constexpr (std::invocable<F, const Payload*>)
            return function;
        else
            return [function](const Payload* payload) {
                using Wanted = std::remove_pointer_t<decltype(payloadOf(&F::operator()))>;
                if (const auto* wanted = dynamic_cast<const Wanted*>(payload))
                    function(*wanted);
            };
    }

    std::function<void(const Payload*)> m_call;
};

/// Keeps an observer listening. It may be dropped at any time, also during a post.
class [[nodiscard]] Subscription {
public:
    struct Entry;

    Subscription() = default;
    explicit Subscription(std::shared_ptr<Entry> entry) : m_entry(std::move(entry)) {}
    Subscription(Subscription&&) = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { reset(); }

    void reset();
    explicit operator bool() const { return m_entry != nullptr; }

private:
    std::shared_ptr<Entry> m_entry;
};

/// Observers are called in the order they subscribed. `owner` is held during each call, and is not called once it
/// has started to die.
Subscription observe(std::string_view name, Observer observer, Object* owner = nullptr);

/// How many observers a post of the name would call now, so that a test can tell that each is heard once.
size_t observerCount(std::string_view name);

/// Posts nest. An observer added during a post hears only later ones.
void post(std::string_view name, const Payload* payload = nullptr);
void post(std::string_view name, const Payload& payload);

} // namespace engine
