// The hints that the server puts on every player's banner from time to time.
#include "devserver/core/Realm.h"
#include "protocol/community/FriendMessages.h"

namespace devserver {
namespace {

constexpr std::chrono::minutes kInterval{10};
constexpr std::array kHints{"Vim returns every half hour, even while you are away.",
                            "Lost? The quest log can find the way for you.",
                            "Tap a name in the chat to whisper to that traveller."};

const Feature kFeature("broadcasts", [](Realm& installed) {
    installed.onTick.push_back([last = engine::Clock::now(), count = size_t{0}](Realm& realm) mutable {
        if (engine::Clock::now() - last < kInterval)
            return;
        last = engine::Clock::now();
        realm.broadcast(encode(SystemAnnouncementNotice{kHints[count++ % kHints.size()]}));
    });
});

} // namespace
} // namespace devserver
