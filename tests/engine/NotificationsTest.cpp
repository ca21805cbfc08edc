/*
 * Checks who hears a post and in what order: callbacks append letters to a string, which is then
 * compared whole. A callback's parameter type filters the posts it gets, and resetting a
 * Subscription ends its calls.
 */
#include "engine/base/Notifications.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

TEST(Notifications, ThePayloadsTypeChoosesTheObservers) {
    std::string heard;
    const Subscription always = observe("n", [&] { heard += "a"; });
    const Subscription raw = observe("n", [&](const Payload* payload) { heard += payload ? "p" : "-"; });
    const Subscription typed = observe("n", [&](const IntPayload& payload) { heard += std::to_string(payload.value); });

    post("n");
    post("n", Payload());
    post("n", IntPayload(7));
    post("other", IntPayload(8));
    EXPECT_EQ(heard, "a-apap7");
}

TEST(Notifications, PostsNestAndObserversComeAndGoDuringOne) {
    std::string heard;
    Subscription first, dropped, added;
    const Subscription inner = observe("inner", [&] { heard += "i"; });
    first = observe("outer", [&] {
        // The callback drops its own subscription yet still uses its captures below, so it has to
        // outlive the reset.
        first.reset();
        dropped.reset();
        added = observe("outer", [&] { heard += "a"; });
        post("inner");
        heard += "f";
    });
    dropped = observe("outer", [&] { heard += "d"; });
    const Subscription last = observe("outer", [&] { heard += "l"; });

    post("outer");
    EXPECT_EQ(heard, "ifl");
    // The observer added during the first post is heard only now, after "l", as it was registered
    // later.
    post("outer");
    EXPECT_EQ(heard, "iflla");
}

TEST(Notifications, AnOwnerOutlivesItsCallbackAndIsDeafWhileDying) {
    struct Listener : Object {
        ~Listener() override { post("n"); }
        Subscription subscription;
    };
    auto listener = make<Listener>();
    const Weak<Listener> weak = listener;
    int calls = 0;
    const auto dropOwner = [&] {
        ++calls;
        listener = nullptr;
        // The owner stays alive until the callback returns. The post from its destructor must not
        // call back, so calls stays at 1.
        EXPECT_TRUE(weak);
    };
    listener->subscription = observe("n", dropOwner, listener.get());

    post("n");
    EXPECT_FALSE(weak);
    EXPECT_EQ(calls, 1);
}
