// What journeys do with the city's HUD.
#pragma once

#include "devserver/features/PlayerSync.h"
#include "journeys/Journey.h"
#include "screens/city/hud/HudIcon.h"

namespace support {

inline Finder hudIcon(FunctionId id) {
    return node<HudIcon>([id](const HudIcon& icon) { return icon.tag() == static_cast<int>(id); });
}

/// Unfolds the base bar, or folds it, and waits for the slide to end.
inline void switchBaseBar(Journey& journey) {
    journey.tap(picture("main_base_function_switcher.png"));
    journey.run(0.3f);
}

/// Grants the first player who is logged on just enough experience for one level.
inline void levelUp(devserver::DevServer& server) {
    server.withRealm([](devserver::Realm& realm) {
        devserver::Session& session = *realm.sessions(devserver::Service::Community).front();
        const uint32_t level = session.player().level;
        for (uint32_t amount = 1; session.player().level == level; amount += amount / 4 + 1)
            devserver::grantExperience(session, amount);
    });
}

} // namespace support
